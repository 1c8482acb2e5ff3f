#include "engine/render/pixels.h"

#include <algorithm>
#include <cstring>

#include "engine/render/sdl.h"

namespace {

/// The rounded mean of each byte of two pixels above two others, a pair in each word, four bytes at once: the even
/// bytes and the odd ones are summed in 16-bit lanes, which hold a sum of four bytes with room to spare.
std::uint32_t MeanOfSquare(std::uint64_t upper, std::uint64_t lower) {
  constexpr std::uint64_t kEvenBytes = 0x00FF00FF00FF00FF;
  constexpr std::uint64_t kLanes = 0x00FF00FF;
  constexpr std::uint64_t kHalf = 0x00020002;
  std::uint64_t even = (upper & kEvenBytes) + (lower & kEvenBytes);
  std::uint64_t odd = ((upper >> 8) & kEvenBytes) + ((lower >> 8) & kEvenBytes);
  even = (even & UINT32_MAX) + (even >> 32);
  odd = (odd & UINT32_MAX) + (odd >> 32);
  return static_cast<std::uint32_t>((((even + kHalf) >> 2) & kLanes) | ((((odd + kHalf) >> 2) & kLanes) << 8));
}

/// A pixel twice over, as the two of a pair.
std::uint64_t Twice(const std::uint8_t* pixel) {
  std::uint32_t one = 0;
  std::memcpy(&one, pixel, sizeof one);
  return one | (std::uint64_t{one} << 32);
}

std::uint64_t Pair(const std::uint8_t* pixels) {
  std::uint64_t two = 0;
  std::memcpy(&two, pixels, sizeof two);
  return two;
}

}  // namespace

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

Pixels Pixels::Halved() const {
  static_assert(kChannels == 4, "a pixel is a 32-bit word");
  Pixels half((width + 1) / 2, (height + 1) / 2);
  const int pairs = width / 2;
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t* upper = At(0, 2 * y);
    const std::uint8_t* lower = At(0, std::min((2 * y) + 1, height - 1));
    std::uint8_t* mean = half.At(0, y);
    for (int x = 0; x < pairs; ++x) {
      const std::uint32_t square = MeanOfSquare(Pair(upper + (2 * x * kChannels)), Pair(lower + (2 * x * kChannels)));
      std::memcpy(mean + (x * kChannels), &square, sizeof square);
    }
    if (pairs < half.width) {
      const std::uint32_t edge =
          MeanOfSquare(Twice(upper + (2 * pairs * kChannels)), Twice(lower + (2 * pairs * kChannels)));
      std::memcpy(mean + (pairs * kChannels), &edge, sizeof edge);
    }
  }
  return half;
}

bool Pixels::IsOpaque() const {
  // The alphas of the two pixels in each word, a stretch of words at a time.
  constexpr std::uint64_t kAlphas = 0xFF000000FF000000;
  constexpr size_t kWordsAtOnce = 1024;
  const size_t words = bytes.size() / sizeof(std::uint64_t);
  for (size_t start = 0; start < words; start += kWordsAtOnce) {
    std::uint64_t all = kAlphas;
    for (size_t word = start; word < std::min(words, start + kWordsAtOnce); ++word) {
      std::uint64_t two = 0;
      std::memcpy(&two, &bytes[word * sizeof two], sizeof two);
      all &= two;
    }
    if (all != kAlphas) return false;
  }
  return bytes.size() % sizeof(std::uint64_t) == 0 || bytes.back() == UINT8_MAX;
}
