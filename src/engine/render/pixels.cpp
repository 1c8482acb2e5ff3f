#include "engine/render/pixels.h"

#include "engine/render/sdl.h"

Pixels Pixels::Load(const std::filesystem::path& file) {
  const Sdl<SDL_Surface> stored(IMG_Load(file.c_str()));
  const Sdl<SDL_Surface> surface(stored ? SDL_ConvertSurfaceFormat(stored.get(), kPixelFormat, 0) : nullptr);
  if (!surface) throw FileError("{}: {}", file.native(), SDL_GetError());
  Pixels pixels(surface->w, surface->h);
  SDL_ConvertPixels(surface->w, surface->h, kPixelFormat, surface->pixels, surface->pitch, kPixelFormat,
                    pixels.bytes.data(), pixels.Pitch());
  return pixels;
}

void Pixels::Save(const std::filesystem::path& file) const {
  if (IMG_SavePNG(ViewAsSurface(*this).get(), file.c_str()) != 0) {
    throw FileError("{}: {}", file.native(), SDL_GetError());
  }
}
