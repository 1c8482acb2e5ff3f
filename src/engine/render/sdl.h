#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/core/errors.h"
#include "engine/render/pixels.h"

/// SDL with owned handles, for the few sources that draw.

struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Sdl = std::unique_ptr<T, SdlDeleter>;

/// Throws SDL's reason when `made` is null.
template <class T>
Sdl<T> Own(T* made, std::string_view action) {
  if (!made) throw Error("cannot {}: {}", action, SDL_GetError());
  return Sdl<T>(made);
}

/// Keeps SDL's video running on the first of the comma-separated `drivers` that works.
class SdlVideo {
 public:
  explicit SdlVideo(const std::string& drivers) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("cannot open the display: {}", SDL_GetError());
  }
  SdlVideo(const SdlVideo&) = delete;
  ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// That of `Pixels`.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

/// Shares the picture's memory, for reading.
inline Sdl<SDL_Surface> ViewAsSurface(const Pixels& pixels) {
  return Own(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.bytes.data()), pixels.width, pixels.height,
                                         SDL_BITSPERPIXEL(kPixelFormat), pixels.Pitch(), kPixelFormat),
      "use a picture");
}
