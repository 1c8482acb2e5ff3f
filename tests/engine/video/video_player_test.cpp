/*
 * Plays a one-second clip through a player built from JSON and judges it by the colour of one
 * corner pixel, the picture's version and the counts of ends and failures. `SetUp` makes a player
 * ahead of each test. `MakePlayer` has to be called again after `Restart`, while `ends` and
 * `failures` belong to the fixture and run on.
 */
#include "engine/video/video_player.h"

#include <fstream>

#include "engine/core/game_time.h"
#include "engine/video/media.h"
#include "support/engine_test.h"

namespace {

/// One second long: red, and blue from half way.
constexpr std::string_view kClip = "Media/flags";

class VideoPlayerTest : public EngineTest {
 protected:
  void SetUp() override { MakePlayer(); }

  void MakePlayer() {
    player = Build(R"({"Image": {}, "VideoPlayer": {"screen": "."}})").Get<VideoPlayer>();
    player->onFinished.Add([this] { ++ends; });
    player->onFailed.Add([this] { ++failures; });
  }

  std::string CornerColor() const {
    const Pixels pixels = player->Object().Require<Image>().sprite->texture->Read();
    const std::uint8_t* corner = pixels.At(pixels.width - 1, pixels.height - 1);
    return corner[3] < 255 ? "clear" : corner[0] > 200 ? "red" : corner[2] > 200 ? "blue" : "other";
  }

  Ref<VideoPlayer> player;
  int ends = 0;
  int failures = 0;
};

TEST_F(VideoPlayerTest, PlaysInRealTimeAndEndsOnce) {
  // Game time stands still from here, yet the clip must advance: after 0.4 + 0.55 seconds it
  // stands at 0.95.
  Time::SetScale(0);
  ASSERT_TRUE(player->Prepare(kClip));
  EXPECT_NEAR(player->Length(), 1, 0.01);
  EXPECT_GE(Media::DecodeSound(player->Clip()->sound.value().file).size(),
            size_t{Media::kSampleRate} * Media::kChannels);
  player->Play();
  RunSeconds(0.4f);
  EXPECT_EQ(CornerColor(), "red");
  const int version = player->Picture()->Version();
  RunSeconds(0.55f);
  EXPECT_NE(player->Picture()->Version(), version);
  EXPECT_EQ(CornerColor(), "blue");
  EXPECT_NEAR(player->Seconds(), 0.95, 0.02);
  EXPECT_EQ(ends, 0);
  RunSeconds(2);
  EXPECT_EQ(CornerColor(), "blue");
  EXPECT_EQ(ends, 1);

  player->Play();
  EXPECT_EQ(CornerColor(), "red");
  // Switching the object off drops the play for good: switching it on again brings no second end.
  player->Object().SetActive(false);
  player->Object().SetActive(true);
  RunSeconds(2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(failures, 0);
}

TEST_F(VideoPlayerTest, MissingOrBrokenClipFailsWithoutAFault) {
  VideoClip clip = *Assets::Require<VideoClip>(kClip);
  const TempFolder assets;
  clip.file = assets.Path() / "broken.mp4";
  std::ofstream(clip.file) << "not a film";
  options.assetFolder = assets.Path();
  Restart();
  MakePlayer();

  EXPECT_FALSE(player->Prepare("missing"));
  EXPECT_FALSE(player->Prepare("broken"));
  player->Play();
  // One each for the two clips that cannot be prepared, and one for `Play` with nothing to play.
  EXPECT_EQ(failures, 3);

  // Damage that only decoding finds.
  player->SetClip(std::make_shared<VideoClip>(clip));
  player->Play();
  CornerColor();
  RunSeconds(2);
  EXPECT_EQ(failures, 4);
  EXPECT_EQ(ends, 0);
  // Quits while `assets` still exists; the folder object ends with this scope, before the fixture
  // is torn down.
  Quit();
}

}  // namespace
