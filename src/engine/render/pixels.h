#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

/// A picture in memory: rows from the top, four bytes a pixel in the order red, green, blue, straight alpha.
struct Pixels {
  static constexpr int kChannels = 4;

  Pixels() = default;
  Pixels(int width, int height) : width(width), height(height), bytes(size_t{kChannels} * width * height) {}

  /// Both throw a `FileError`.
  static Pixels Load(const std::filesystem::path& file);
  void Save(const std::filesystem::path& file) const;

  /// Half as wide and high, rounded up: each pixel the mean of a square of four, the last row and column repeated where
  /// the size is odd. A plain mean is enough, since the asset build spreads colour into transparent pixels.
  Pixels Halved() const;
  /// Whether no pixel lets anything behind it show.
  bool IsOpaque() const;

  int Pitch() const { return width * kChannels; }
  std::uint8_t* At(int x, int y) { return &bytes[y * Pitch() + x * kChannels]; }
  const std::uint8_t* At(int x, int y) const { return &bytes[y * Pitch() + x * kChannels]; }

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};
