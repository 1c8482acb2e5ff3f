#include "engine/render/pixels.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

/// The mean of each byte over its square, byte by byte, as the halving must work it out.
Pixels HalvedByteByByte(const Pixels& full) {
  Pixels half((full.width + 1) / 2, (full.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, full.width - 1);
      const int top = 2 * y;
      const int bottom = std::min(top + 1, full.height - 1);
      for (int i = 0; i < Pixels::kChannels; ++i) {
        const int sum =
            full.At(left, top)[i] + full.At(right, top)[i] + full.At(left, bottom)[i] + full.At(right, bottom)[i];
        half.At(x, y)[i] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

TEST(PixelsTest, HalvingRoundsEachByteOfItsSquareAndRepeatsAnOddEdge) {
  for (const auto& [width, height] : {std::pair{1, 1}, {2, 2}, {3, 1}, {1, 3}, {5, 4}, {7, 7}, {64, 33}}) {
    Pixels full(width, height);
    // Every byte value, the extremes in each place of a square included.
    for (size_t i = 0; i < full.bytes.size(); ++i) {
      full.bytes[i] = i % 7 == 0 ? 255 : i % 5 == 0 ? 0 : static_cast<std::uint8_t>(i * 2654435761u >> 13);
    }
    const Pixels half = full.Halved();
    const Pixels expected = HalvedByteByByte(full);
    EXPECT_EQ(half.width, expected.width);
    EXPECT_EQ(half.height, expected.height);
    EXPECT_EQ(half.bytes, expected.bytes) << width << "x" << height;
  }
  Pixels white(2, 2);
  std::ranges::fill(white.bytes, 255);
  EXPECT_EQ(white.Halved().bytes, std::vector<std::uint8_t>(4, 255));
}

TEST(PixelsTest, AnyPixelNotWhollyOpaqueMakesAPictureSeeThrough) {
  // Odd sizes leave a pixel after the last whole word; 2100 pixels pass one stretch of words.
  for (const auto& [width, height] : {std::pair{1, 1}, {3, 1}, {2, 2}, {35, 60}, {35, 61}}) {
    Pixels picture(width, height);
    std::ranges::fill(picture.bytes, 255);
    EXPECT_TRUE(picture.IsOpaque()) << width << "x" << height;
    const int last = (width * height) - 1;
    for (const int pixel : {0, last / 2, last}) {
      picture.At(pixel, 0)[3] = 254;
      EXPECT_FALSE(picture.IsOpaque()) << width << "x" << height << " at " << pixel;
      picture.At(pixel, 0)[3] = 255;
    }
    // Colour says nothing of it.
    picture.At(last, 0)[0] = 0;
    EXPECT_TRUE(picture.IsOpaque());
  }
}

}  // namespace
