// A first start, from the title to level select on a fresh data folder: the copy of the data files, the loading of the
// caches and the screens that level select shows. Processor time of the whole process, workers included, on the
// virtual clock; the goal is under a second.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/game.h"
#include "bench/bench_engine.h"
#include "driver/pilot.h"
#include "engine/core/faults.h"

namespace {

void FirstStart(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto bench = std::make_unique<BenchEngine>();
    state.ResumeTiming();
    StartGame();
    Hands hands([&] { bench->engine.RunFrame(); });
    Pilot::Enter(hands);
    state.PauseTiming();
    if (Faults::Count() > 0) state.SkipWithError(Faults::Latest().c_str());
    bench.reset();
    state.ResumeTiming();
  }
}

BENCHMARK(FirstStart)
    ->Name("start/first")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
