// A real battle that is kept at a number of live enemies, under the fire of five weapons with all their upgrades; and
// the first seconds of each weapon that joins one, in its first form or its last.
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <set>

#include "app/game.h"
#include "battle/ai_basics.h"
#include "battle/ai_create_manager.h"
#include "battle/battle_state.h"
#include "battle/player.h"
#include "battle/pools.h"
#include "battle/targeting.h"
#include "battle/wall.h"
#include "bench/bench_engine.h"
#include "config/game_control.h"
#include "config/global_cache_data.h"
#include "driver/pilot.h"
#include "engine/audio/audio_device.h"
#include "engine/core/random.h"
#include "engine/render/screenshot.h"
#include "engine/storage/preferences.h"
#include "framework/events/state_events.h"
#include "skills/advanced_skill.h"
#include "skills/basics_skill.h"
#include "skills/offer.h"
#include "ui/lobby/weapon_levels.h"

namespace {

/// Beside the musket: the fire bottle and the gel bomb, which carry status effects, the drone and the vortex.
constexpr int kWeapons[] = {2, 3, 4, 15};
constexpr int kEnemyKinds = 3;
constexpr float kWarmUpSeconds = 20;
constexpr int kHighLevel = 100;

void TakeEveryUpgrade(BasicsSkill& weapon) {
  for (int level = 0; level < 10; ++level) {
    for (const UpgradePtr& upgrade : std::vector(weapon.advanSkills)) upgrade->SetData(false);
  }
}

/// Every weapon at its last lobby level, each level applied and saved as the weapon page does once it is paid: the
/// battle then starts them with the passives and upgrades that those levels open.
void RaiseEveryLevel(Hands& lobby) {
  for (const auto& [id, weapon] : GlobalCacheData::GetAllBasicSkillData()) {
    const std::vector<SkillUpgrading> rows = WeaponLevels::RowsOf(id);
    while (const auto next = WeaponLevels::NextOf(rows, weapon->FoundationGrade)) {
      const Task<> saved = GameControl::SetSkillDataInExcel(*next);
      lobby.WaitUntil("a level is saved", [&] { return saved.IsDone(); });
      saved.Result();
    }
  }
}

/// What a battle's player has.
enum class Arms {
  /// Five weapons with all their upgrades.
  kFive,
  /// The same, each at its last lobby level.
  kFiveAtTopLevels,
  /// The musket alone, at a commander's level to whom every weapon is on offer.
  kMusket,
  /// The same, with every weapon at its last lobby level.
  kMusketAtTopLevels,
};

class Battle {
 public:
  /// One that is `drawn` has a window before the game starts, so that its pictures are decoded ahead as they load; the
  /// others would hold the pixels of every picture the battle loads, since nothing takes them.
  Battle(std::int64_t enemies, bool drawn, Arms arms = Arms::kFive) : enemies_(enemies) {
    if (drawn) TakeScreenshot(Vec2{1});
    StartGame();
    Hands lobby([this] { bench_.engine.RunFrame(); });
    Pilot::Enter(lobby);
    const bool unarmed = arms == Arms::kMusket || arms == Arms::kMusketAtTopLevels;
    // A commander of a high level, to whom every weapon is on offer, and so loaded as the battle opens.
    if (unarmed) Preferences::SetInt("RoleLevel", kHighLevel);
    if (arms == Arms::kMusketAtTopLevels || arms == Arms::kFiveAtTopLevels) RaiseEveryLevel(lobby);
    // Without waves there are no level-ups, and while the spawner seems busy there is no victory.
    GlobalData::SetWavePicks({}, 1, "");
    EventCenter::TriggerEvent<EnterBattleStateEvent>();
    GlobalData::AiCreate->OpenCreat = true;
    if (!unarmed) {
      // Four more beside the commander's own; the counter "weapons" tells how many fire.
      for (const int id : kWeapons) Arm(id);
      for (const SkillPtr& weapon : GlobalData::PlayerData->BaseSkills) TakeEveryUpgrade(*weapon);
    }
    Hands([this] { RunFrame(); }).Wait(kWarmUpSeconds);
  }

  void RunFrame() {
    for (auto live = std::ranges::count_if(GlobalData::AiPool, IsLive); live < enemies_; ++live) Spawn();
    Wall::Instance().HP = Wall::Instance().MaxHP = std::numeric_limits<int>::max();
    bench_.engine.RunFrame();
  }

 private:
  static void Arm(int weaponId) {
    if (const SkillPtr weapon = GlobalCacheData::GetBasicsSkillData(weaponId, false)) {
      GlobalData::PlayerData->SetBasicsSkill(weapon);
    }
  }

  static void Spawn() {
    const auto record = GlobalCacheData::GetAIData(1 + Random::Int(0, kEnemyKinds), true);
    record->SetHpUp(20);
    const Vec3 point{Random::Float(-6.5f, 6.5f), -0.6f, Random::Float(0, 17)};
    GlobalData::SetAiPool(AIPoolUtility::Instance().GetPrefabInID(record, point));
  }

  BenchEngine bench_;
  std::int64_t enemies_;
};

/// Also reports the 99th percentile of the frames' times. With WALLWATCH_BENCH_FRAMES=PREFIX set, it writes each frame
/// to PREFIX.<enemies>, a line each: its milliseconds, and the enemies listed after it, dying ones included, of which
/// so many live, and when it began on the steady clock, in nanoseconds. A seeded battle plays the same frames every
/// run, so runs can be compared frame by frame.
void TimeFrames(benchmark::State& state, bool drawn, const std::function<void()>& afterLogic, Arms arms = Arms::kFive) {
  Battle battle(state.range(), drawn, arms);
  std::vector<double> milliseconds;
  std::vector<std::pair<size_t, std::ptrdiff_t>> enemies;
  std::vector<std::int64_t> starts;
  for (auto _ : state) {
    starts.push_back(std::chrono::steady_clock::now().time_since_epoch().count());
    milliseconds.push_back(MillisecondsOf([&] {
      battle.RunFrame();
      afterLogic();
    }));
    enemies.emplace_back(GlobalData::AiPool.size(), std::ranges::count_if(GlobalData::AiPool, IsLive));
  }
  // To look at what was measured: the frame after the last, at the size the bench draws.
  if (const char* file = std::getenv("WALLWATCH_BENCH_SHOT")) SaveScreenshot(file, kScreenSize / 2.f);
  if (const char* prefix = std::getenv("WALLWATCH_BENCH_FRAMES")) {
    std::ofstream out(fmt::format("{}.{}", prefix, state.range()));
    for (size_t i = 0; i < milliseconds.size(); ++i) {
      out << fmt::format("{:.4f} {} {} {}\n", milliseconds[i], enemies[i].first, enemies[i].second, starts[i]);
    }
  }
  // Dying enemies stay listed through their death animation: how many there are tells how fast the weapons kill.
  double dying = 0;
  for (const auto& [listed, living] : enemies) dying += static_cast<double>(listed) - static_cast<double>(living);
  state.counters["dying"] = dying / static_cast<double>(enemies.size());
  std::ranges::sort(milliseconds);
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["weapons"] = static_cast<double>(GlobalData::PlayerData->BaseSkills.size());
  SkipIfFaulted(state);
}

void LogicFrame(benchmark::State& state) {
  TimeFrames(state, false, [] {});
}

/// The same with the weapons at their last lobby level, which kill some three times as fast, so that the crowd kept at
/// that many living enemies holds some three times as many dying ones.
void LogicFrameAtTopLevels(benchmark::State& state) {
  const auto nothingAfter = [] {};
  TimeFrames(state, false, nothingAfter, Arms::kFiveAtTopLevels);
}

/// A frame as a window draws it: its logic, then its picture sent to the renderer, which draws it while the next
/// frame's logic runs.
void DrawnFrame(benchmark::State& state) {
  TimeFrames(state, true, [] { DrawAsAWindow(kScreenSize / 2.f); });
}

/// A battle drawn as a window draws it, which tells the worst frame of each stretch and keeps every frame's time. What
/// joins it runs at the start of a frame, as a card taken in that frame would.
class DrawnBattle {
 public:
  DrawnBattle(std::int64_t enemies, Arms arms) : battle_(enemies, true, arms) {}

  /// The worst frame of the next `seconds`, with `joining` run in the first.
  double WorstOf(float seconds, std::function<void()> joining = {}) {
    joining_ = std::move(joining);
    worst_ = 0;
    hands_.Wait(seconds);
    return worst_;
  }

  const std::vector<double>& Frames() const { return frames_; }

 private:
  void Frame() {
    frames_.push_back(MillisecondsOf([&] {
      if (joining_) std::exchange(joining_, {})();
      battle_.RunFrame();
      TakeScreenshot(kScreenSize / 2.f);
    }));
    worst_ = std::max(worst_, frames_.back());
  }

  Battle battle_;
  std::function<void()> joining_;
  double worst_ = 0;
  std::vector<double> frames_;
  Hands hands_{[this] { Frame(); }};
};

/// The weapons on offer, in order; with `isOwnFirst`, the commander's own before them, which are there already.
std::vector<SkillPtr> JoiningWeapons(bool isOwnFirst) {
  std::vector<SkillPtr> weapons = GlobalData::GlobalSkill;
  const std::vector<SkillPtr>& own = GlobalData::PlayerData->BaseSkills;
  if (isOwnFirst) weapons.insert(weapons.begin(), own.begin(), own.end());
  return weapons;
}

/// The worst drawn frame of the battle's first second on screen ("battle_open_ms"), and then of the seconds after each
/// weapon on offer joins it, one after another, as if its card were taken ("weaponNN_ms"): the first shots, hits and
/// effects of a weapon must not stall. "worst_ms" is the worst of the weapons, and "typical_ms" their middle frame.
/// With a second argument of 1 the sounds are heard, through SDL's driver that writes them to a file.
///
/// With a third of 1 the weapons are fully upgraded: each at its last lobby level, and given every upgrade as it joins,
/// so that its first shot is its last form's. A weapon takes 19 to 31 cards to reach that, and a battle has at most 20
/// level-ups, so each joins a battle of its own beside the musket in its first form; the musket itself, there from the
/// start, takes its upgrades in the first of them ("weapon01_ms").
void FirstShots(benchmark::State& state) {
  constexpr float kSecondsEach = 3;
  const TempFolder heard;
  std::optional<AudioDevice> device;
  if (state.range(1) == 1) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (heard.Path() / "heard.raw").c_str(), 1);
    device.emplace();
  }
  const bool upgraded = state.range(2) == 1;
  std::map<std::string, double> worst;
  std::vector<double> frames;
  std::set<int> fired;
  for (auto _ : state) {
    for (size_t turn = 0, battles = 1; turn < battles; ++turn) {
      DrawnBattle battle(state.range(0), upgraded ? Arms::kMusketAtTopLevels : Arms::kMusket);
      double& open = worst["battle_open"];
      open = std::max(open, battle.WorstOf(1));
      std::vector<SkillPtr> weapons = JoiningWeapons(upgraded);
      if (upgraded) {
        battles = weapons.size();
        weapons = {weapons[turn]};
      }
      for (const SkillPtr& weapon : weapons) {
        double& shots = worst[fmt::format("weapon{:02}", weapon->ID)];
        shots = std::max(shots, battle.WorstOf(kSecondsEach, [&] {
          if (!GlobalData::GetBaseSkill(weapon->ID)) GlobalData::PlayerData->SetBasicsSkill(weapon);
          if (upgraded) TakeEveryUpgrade(*weapon);
        }));
        worst["worst"] = std::max(worst["worst"], shots);
      }
      for (const SkillPtr& weapon : GlobalData::PlayerData->BaseSkills) fired.insert(weapon->ID);
      frames.insert(frames.end(), battle.Frames().begin(), battle.Frames().end());
    }
  }
  for (const auto& [name, milliseconds] : worst) state.counters[name + "_ms"] = milliseconds;
  std::ranges::nth_element(frames, frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2));
  state.counters["typical_ms"] = frames[frames.size() / 2];
  state.counters["weapons"] = static_cast<double>(fired.size());
  SkipIfFaulted(state);
  unsetenv("SDL_AUDIODRIVER");
}

// A fixed minute of game time, so that every size sees the same number of volleys.
BENCHMARK(LogicFrame)->Name("battle")->Arg(100)->Arg(300)->Arg(1000)->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK(LogicFrameAtTopLevels)->Name("battle_top_levels")->Arg(300)->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawnFrame)->Name("drawn")->Arg(300)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FirstShots)
    ->Name("stall/weapons")
    ->Args({30, 0, 0})
    ->Args({30, 1, 0})
    ->Args({30, 0, 1})
    ->Args({30, 1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
