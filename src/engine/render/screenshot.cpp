#include "engine/render/screenshot.h"

#include "engine/render/painter.h"

namespace {

/// A renderer needs a window, though it draws into a texture and the window is on no display.
struct Studio {
  SdlVideo video{"offscreen"};
  Sdl<SDL_Window> window = Own(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN), "draw without a display");
  Painter painter{*window, SDL_RENDERER_TARGETTEXTURE};
  /// What the last screenshot was drawn on, kept for the next of that size: a bench takes one every frame, and making
  /// a texture costs the software renderer more than some frames do.
  Sdl<SDL_Texture> canvas;
  glm::ivec2 canvasSize{0};

  SDL_Texture& CanvasOf(glm::ivec2 size) {
    if (!canvas || size != canvasSize) {
      canvas = nullptr;
      canvas = Own(SDL_CreateTexture(painter.Target(), kPixelFormat, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
                   "take a screenshot");
      canvasSize = size;
      // What a held screenshot shows.
      SDL_SetRenderTarget(painter.Target(), canvas.get());
      SDL_SetRenderDrawColor(painter.Target(), 0, 0, 0, SDL_ALPHA_OPAQUE);
      SDL_RenderClear(painter.Target());
    }
    return *canvas;
  }
};

Studio& GetStudio() {
  // Nothing here reads SDL's events, so it must not turn signals into them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Never destroyed: at exit the graphics driver may have gone first.
  static Studio& studio = *new Studio;
  return studio;
}

/// Paints the game on the canvas of the size, showing what it holds with `show` as `Painter::Paint` does.
void PaintCanvas(Studio& studio, glm::ivec2 size, bool mayHold, const std::function<void()>& show) {
  Painter& painter = studio.painter;
  SDL_SetRenderTarget(painter.Target(), &studio.CanvasOf(size));
  painter.Paint(size, DrawGame, mayHold, show);
  SDL_SetRenderTarget(painter.Target(), nullptr);
}

/// Leaves the renderer drawing where it was.
Pixels ReadCanvas(Studio& studio) {
  Pixels pixels(studio.canvasSize.x, studio.canvasSize.y);
  SDL_Renderer* renderer = studio.painter.Target();
  SDL_Texture* const target = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, studio.canvas.get());
  const int status = SDL_RenderReadPixels(renderer, nullptr, kPixelFormat, pixels.bytes.data(), pixels.Pitch());
  SDL_SetRenderTarget(renderer, target);
  if (status != 0) throw Error("cannot take a screenshot: {}", SDL_GetError());
  return pixels;
}

glm::ivec2 PixelsOf(Vec2 size) { return {TruncateToInt(size.x), TruncateToInt(size.y)}; }

}  // namespace

Pixels TakeScreenshot(Vec2 size, bool mayHold) {
  Studio& studio = GetStudio();
  PaintCanvas(studio, PixelsOf(size), mayHold, {});
  return ReadCanvas(studio);
}

std::optional<Pixels> DrawAsAWindow(Vec2 size) {
  Studio& studio = GetStudio();
  std::optional<Pixels> shown;
  PaintCanvas(studio, PixelsOf(size), true, [&] { shown = ReadCanvas(studio); });
  return shown;
}

void SaveScreenshot(const std::filesystem::path& file, Vec2 size) { TakeScreenshot(size).Save(file); }
