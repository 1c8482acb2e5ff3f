#include "engine/render/screenshot.h"

#include "engine/render/painter.h"

namespace {

/// A renderer needs a window, though it draws into a texture and the window is on no display.
struct Studio {
  SdlVideo video{"offscreen"};
  Sdl<SDL_Window> window = Own(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN), "draw without a display");
  Painter painter{*window, SDL_RENDERER_TARGETTEXTURE};
};

Painter& GetPainter() {
  // Nothing here reads SDL's events, so it must not turn signals into them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Never destroyed: at exit the graphics driver may have gone first.
  static Studio& studio = *new Studio;
  return studio.painter;
}

}  // namespace

Pixels TakeScreenshot(Vec2 size) {
  Painter& painter = GetPainter();
  Pixels pixels(TruncateToInt(size.x), TruncateToInt(size.y));
  const Sdl<SDL_Texture> canvas =
      Own(SDL_CreateTexture(painter.Target(), kPixelFormat, SDL_TEXTUREACCESS_TARGET, pixels.width, pixels.height),
          "take a screenshot");
  SDL_SetRenderTarget(painter.Target(), canvas.get());
  painter.Paint(size, DrawGame);
  const int status = SDL_RenderReadPixels(painter.Target(), nullptr, kPixelFormat, pixels.bytes.data(), pixels.Pitch());
  SDL_SetRenderTarget(painter.Target(), nullptr);
  if (status != 0) throw Error("cannot take a screenshot: {}", SDL_GetError());
  return pixels;
}

void SaveScreenshot(const std::filesystem::path& file, Vec2 size) { TakeScreenshot(size).Save(file); }
