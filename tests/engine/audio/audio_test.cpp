/*
 * Checks how long sources count as playing, what decoding yields and when it happens, and how loud
 * a mix of many sounds gets. The environment picks SDL's audio driver and has to be set before the
 * AudioDevice is made. With the "disk" driver the mix goes to a file in the test's data folder,
 * which can then be read back as samples.
 */
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/tasks/background.h"
#include "engine/video/media.h"
#include "support/engine_test.h"

namespace {

class AudioTest : public EngineTest {
 protected:
  // The environment belongs to the whole process, so the driver would otherwise carry over into
  // the next test.
  ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

  /// Its clip lasts half a second.
  static AudioSource& MakeSource(std::string_view fields = "") {
    // `fields` is spliced in right after the clip, so it has to begin with a comma.
    return Build(fmt::format(R"({{"components": {{"AudioSource": {{"clip": "Media/tone"{}}}}}}})", fields))
        .Require<AudioSource>();
  }
};

TEST_F(AudioTest, PlaysForTheClipsLengthInRealTimeEvenWithoutADevice) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  const AudioDevice device;
  Time::SetScale(0);
  AudioSource& source = MakeSource();
  EXPECT_EQ(source.Clip()->name, "tone");
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  // Play time adds up across the pause: 0.25 and 0.2 seconds are still within the clip's 0.5, and
  // another 0.1 goes past it. The time scale of 0 has no say in it.
  RunSeconds(0.25f);
  source.Pause();
  RunSeconds(1);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  RunSeconds(0.2f);
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.1f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, LoopLastsUntilItsObjectOrClipGoes) {
  AudioSource& source = MakeSource(R"(, "loop": true, "playOnEnable": true)");
  const auto clip = source.Clip();
  RunSeconds(2);
  source.SetClip(clip);
  EXPECT_TRUE(source.IsPlaying());
  source.Object().SetActive(false);
  // Play does nothing on an inactive object; it is "playOnEnable" that starts the sound again
  // afterwards.
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  source.Object().SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  source.SetClip(nullptr);
  EXPECT_FALSE(source.IsPlaying());
  source.PlayOneShot(clip);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, DecodesExactlyTheSamplesThatWereMadeSoThatLoopsAreSeamless) {
  const auto samples = Media::DecodeSound(Assets::Require<AudioClip>("Media/tone")->file);
  // Half a second in two channels makes as many samples as one second has frames. Padding left in
  // by a codec would show here and would be heard as a gap in a loop.
  ASSERT_EQ(samples.size(), size_t{Media::kSampleRate});
  // A crest of the 441 Hz wave.
  EXPECT_NEAR(samples[1025 * Media::kChannels], 0.5f, 0.03f);
}

TEST_F(AudioTest, WithADeviceAClipDecodesOnAWorkerAsItLoadsAndOnlyAClipLoadedBeforeDecodesOnItsFirstPlay) {
  // Loaded while there is no device, so this clip is not decoded ahead of its first play. The
  // other source needs a different clip, one that is loaded only once the device exists.
  AudioSource& early = MakeSource();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (dataFolder.Path() / "mix.raw").c_str(), 1);
  const AudioDevice device;
  const size_t before = AudioDevice::DecodedOnPlay();
  AudioSource& late = Build(R"({"components": {"AudioSource": {"clip": "Media/click"}}})").Require<AudioSource>();
  // A frame of the virtual clock does not wait for the decoding, but the end of the work does.
  Background::Finish();
  late.Play();
  EXPECT_EQ(AudioDevice::DecodedOnPlay(), before);
  early.Play();
  late.Play();
  EXPECT_EQ(AudioDevice::DecodedOnPlay(), before + 1);
}

TEST_F(AudioTest, ThirtySoundsAtOnceDoNotClip) {
  constexpr size_t kHeardSamples = 16384;
  const auto file = dataFolder.Path() / "mix.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  std::vector<float> mix;
  {
    const AudioDevice device;
    for (int i = 0; i < 30; ++i) MakeSource(R"(, "loop": true)").Play();
    // The file has to grow by this many samples after the last Play, so that its end holds all
    // thirty sounds together.
    mix.resize(std::filesystem::file_size(file) / sizeof(float) + kHeardSamples);
    while (std::filesystem::file_size(file) < mix.size() * sizeof(float))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(mix.data()), mix.size() * sizeof(float));
  const auto [lowest, highest] = std::ranges::minmax(mix);
  // Louder than a single tone, whose crest is about 0.5, while thirty crests simply added up could
  // reach 15.
  EXPECT_GT(highest, 0.5f);
  EXPECT_LT(std::max(highest, -lowest), 1);
  // A wave that was clipped and then turned down would be flat on top.
  const auto atTheTop = std::ranges::count_if(std::span(mix).last(kHeardSamples / 4),
                                              [top = highest](float sample) { return sample > top * 0.99f; });
  // The limit is a tenth of the samples looked at. A pure sine spends about 4.5 percent of its
  // time within 1 percent of its top, a flattened one far more.
  EXPECT_LT(static_cast<size_t>(atTheTop), kHeardSamples / 40);
}

}  // namespace
