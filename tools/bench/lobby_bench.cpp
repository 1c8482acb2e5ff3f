// The chip page with an inventory of hundreds of chips: the frames that a visit of the tab and a drag of the grid take.
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "bench/bench_engine.h"
#include "config/equipment_global_data.h"
#include "config/progress_cells.h"
#include "driver/pilot.h"
#include "engine/render/screenshot.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr char kGrid[] = "ChipGrid/Viewport/Content";
/// Longer than any rebuild takes.
constexpr int kSettleFrames = 30;

/// Frame times in milliseconds, drawn as a window of half the screen's size would show them.
class ChipLobby {
 public:
  explicit ChipLobby(std::int64_t chips) {
    StartGame();
    Pilot::Enter(hands_);
    std::vector<std::string> ids;
    for (std::int64_t chip = 0; chip < chips; ++chip) ids.push_back(fmt::format("10{}0{}", 1 + chip % 7, 1 + chip % 2));
    const Task<> seeded = ExcelUtility::SetPlayInExcel(ids);
    while (!seeded.IsDone()) Frame();
    hands_.Tap("EquipmentTab");
    frames.clear();
    Settle();
    firstVisit = frames;
  }

  void Frame() {
    frames.push_back(MillisecondsOf([this] {
      bench_.engine.RunFrame();
      TakeScreenshot(kScreenSize / 2.f);
    }));
  }
  void Settle() {
    for (int frame = 0; frame < kSettleFrames; ++frame) Frame();
  }
  void Revisit() {
    hands_.Tap("BattleTab");
    hands_.Tap("EquipmentTab");
    Settle();
  }
  void Drag() {
    const SceneObject& grid = SceneObject::Require("ChipGrid");
    const Vec2 middle(grid.Position());
    hands_.Drag(middle - Vec2{0, 200}, middle + Vec2{0, 200});
    hands_.Drag(middle + Vec2{0, 200}, middle - Vec2{0, 100});
  }
  static int Buttons() { return SceneObject::Require(kGrid).ChildCount(); }

  std::vector<double> frames;
  std::vector<double> firstVisit;

 private:
  BenchEngine bench_;
  Hands hands_{[this] { Frame(); }};
};

double Worst(const std::vector<double>& frames) { return frames.empty() ? 0 : std::ranges::max(frames); }

double Percentile99(std::vector<double> frames) {
  if (frames.empty()) return 0;
  std::ranges::sort(frames);
  return frames[frames.size() * 99 / 100];
}

void Report(benchmark::State& state, const ChipLobby& lobby) {
  state.counters["worst_ms"] = Worst(lobby.frames);
  state.counters["p99_ms"] = Percentile99(lobby.frames);
  state.counters["first_visit_worst_ms"] = Worst(lobby.firstVisit);
  state.counters["buttons"] = ChipLobby::Buttons();
  SkipIfFaulted(state);
}

/// Leaves the tab and enters it again, which rebuilds the grid; each iteration is one visit and the frames after it.
void VisitChips(benchmark::State& state) {
  ChipLobby lobby(state.range());
  lobby.frames.clear();
  for (auto _ : state) lobby.Revisit();
  Report(state, lobby);
}

/// Drags the grid down and back up.
void DragChips(benchmark::State& state) {
  ChipLobby lobby(state.range());
  lobby.frames.clear();
  for (auto _ : state) lobby.Drag();
  Report(state, lobby);
}

BENCHMARK(VisitChips)
    ->Name("chip_visit")
    ->Arg(50)
    ->Arg(500)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(DragChips)->Name("chip_drag")->Arg(500)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
