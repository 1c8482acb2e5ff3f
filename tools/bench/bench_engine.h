#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "driver/temp_folder.h"
#include "engine/core/faults.h"
#include "engine/engine.h"
#include "engine/storage/folders.h"

/// A headless engine on the game's own assets and a fresh data folder.
struct BenchEngine {
  TempFolder data;
  Engine engine{{.assetFolder = Folders::OfProgram() / "assets",
                 .dataFolder = data.Path(),
                 .seed = 1,
                 .virtualStart = ParseLocalTime("2026-01-31T12:00:00")}};
};

/// The wall-clock time that `work` takes, in milliseconds: what the benches time a frame with.
inline double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A bench during which the game faulted measured something else than it meant to: it fails, naming the last fault.
inline void SkipIfFaulted(benchmark::State& state) {
  if (Faults::Count() > 0) state.SkipWithError(Faults::Latest().c_str());
}
