/*
 * Checks that pictures decoded ahead match ones filled in directly, and that a failed one can be
 * told from a finished one. Start takes a filling function and a size and gives back a handle,
 * WaitForLarge lets the large ones finish, and Take hands over the result once. The decoder's
 * switches are static, so they carry over from one test to the next.
 */
#include "engine/render/picture_decoder.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"

namespace {

void FillWithPattern(Pixels& pixels) {
  // The second term shifts the pattern every 4099 bytes, so misplaced stretches do not match by
  // chance.
  for (size_t i = 0; i < pixels.bytes.size(); ++i) pixels.bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 4099);
}

TEST(PictureDecoderTest, ALargePictureComesHalvedOnceWhileTheWindowDrawsItHalved) {
  struct Case {
    int width;
    int height;
    bool isHalvingLarge;
    bool isHalved;
  };
  PictureDecoder::TurnOn();
  // The limit goes by pixel count, not by side: 1024 × 1024 is halved, while 1025 × 1023, one
  // pixel fewer, is not.
  for (const auto& [width, height, isHalvingLarge, isHalved] :
       {Case{1025, 1025, true, true}, Case{1024, 1024, true, true}, Case{1025, 1023, true, false},
        Case{1025, 1025, false, false}, Case{64, 48, true, false}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height << (isHalvingLarge ? " halving" : ""));
    PictureDecoder::SetHalvingLarge(isHalvingLarge);
    const auto ahead = PictureDecoder::Start(FillWithPattern, width, height);
    ASSERT_TRUE(ahead);
    PictureDecoder::WaitForLarge();
    std::optional<PictureDecoder::Decoded> decoded = PictureDecoder::Take(*ahead);
    ASSERT_TRUE(decoded);

    Pixels expected(width, height);
    FillWithPattern(expected);
    EXPECT_EQ(decoded->pixels.bytes, expected.bytes);
    ASSERT_EQ(decoded->halved.has_value(), isHalved);
    if (isHalved) {
      // An odd side rounds up: 1025 becomes 513.
      EXPECT_EQ(decoded->halved->width, (width + 1) / 2);
      EXPECT_EQ(decoded->halved->bytes, expected.Halved().bytes);
    }
    // The first Take gave the result away.
    EXPECT_FALSE(PictureDecoder::Take(*ahead));
  }
  PictureDecoder::SetHalvingLarge(false);
}

TEST(PictureDecoderTest, APictureThatFailedToDecodeIsToldApartFromOneDone) {
  constexpr int kLarge = 1025;
  PictureDecoder::TurnOn();
  const auto good = PictureDecoder::Start(FillWithPattern, kLarge, kLarge);
  const auto bad = PictureDecoder::Start([](Pixels&) { throw FileError("a damaged picture"); }, kLarge, kLarge);
  ASSERT_TRUE(good && bad);
  PictureDecoder::WaitForLarge();
  // A frame may make a copy of one that is done, and must not try one that failed before it is drawn.
  EXPECT_EQ(PictureDecoder::ProgressOf(*good), PictureDecoder::Progress::Done);
  EXPECT_EQ(PictureDecoder::ProgressOf(*bad), PictureDecoder::Progress::Failed);
  EXPECT_TRUE(PictureDecoder::Take(*good));
  // The error from the filling function is kept and comes out here, not from Start or
  // WaitForLarge.
  EXPECT_THROW(PictureDecoder::Take(*bad), FileError);
}

}  // namespace
