// The first play of the battle's music, its longest sound: how long the call that plays it takes when the music has
// loaded while a sound device was open and had a moment to decode on a worker ("sound/first_play/1"), against one
// that loaded before the device opened and so is decoded by that call, as every first play was once ("/0").
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/bench_engine.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/tasks/background.h"

namespace {

constexpr std::string_view kMusic = "Audio/music_battle";

void FirstPlay(benchmark::State& state) {
  const bool decodesAhead = state.range() == 1;
  BenchEngine bench;
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (bench.data.Path() / "heard.raw").c_str(), 1);
  for (auto _ : state) {
    Assets::Clear();
    Asset<AudioClip> music;
    if (!decodesAhead) music = Assets::Require<AudioClip>(kMusic);
    const AudioDevice device;
    if (decodesAhead) music = Assets::Require<AudioClip>(kMusic);
    Background::Finish();
    const auto start = std::chrono::steady_clock::now();
    const Playback playback(*music, 1, false);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  unsetenv("SDL_AUDIODRIVER");
}

BENCHMARK(FirstPlay)
    ->Name("sound/first_play")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
