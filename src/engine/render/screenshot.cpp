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

}  // namespace

Pixels TakeScreenshot(Vec2 size, bool mayHold) {
  Studio& studio = GetStudio();
  Painter& painter = studio.painter;
  Pixels pixels(TruncateToInt(size.x), TruncateToInt(size.y));
  SDL_SetRenderTarget(painter.Target(), &studio.CanvasOf({pixels.width, pixels.height}));
  painter.Paint(size, DrawGame, mayHold);
  const int status = SDL_RenderReadPixels(painter.Target(), nullptr, kPixelFormat, pixels.bytes.data(), pixels.Pitch());
  SDL_SetRenderTarget(painter.Target(), nullptr);
  if (status != 0) throw Error("cannot take a screenshot: {}", SDL_GetError());
  return pixels;
}

void SaveScreenshot(const std::filesystem::path& file, Vec2 size) { TakeScreenshot(size).Save(file); }
