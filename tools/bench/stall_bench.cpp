// The worst frame of the moments that may stall the lobby: the start up to it, the opening of each screen, the first
// time and again, the saves of a purchase, a workbook and the preferences, and the quit's; and in a battle, the pages
// that stop it and stage 1 played through. A frame is the logic and a drawing at 540x960, as a window of half the
// screen's size shows it, and the clock is the real one, as in the game: background work is not waited for. Two frames
// at 60 a second are 33 ms; "typical_ms", the middle frame, tells what drawing alone costs on the machine.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>

#include "app/game.h"
#include "app/global_scene_data.h"
#include "battle/battle_state.h"
#include "battle/player.h"
#include "battle/wall.h"
#include "bench/bench_engine.h"
#include "config/progress_cells.h"
#include "driver/pilot.h"
#include "driver/temp_folder.h"
#include "engine/engine.h"
#include "engine/render/screenshot.h"
#include "engine/storage/folders.h"
#include "engine/tasks/background.h"

namespace {

/// Long enough for a screen to load, lay out and settle.
constexpr float kSettleSeconds = 1;

/// A screen, opened by `open` once the taps of `way` have led to it, and left by the taps of `back`, each once its
/// button is there.
struct Screen {
  std::string name;
  std::vector<std::string> way;
  std::string open;
  std::vector<std::string> back;
};

const std::vector<Screen> kScreens = {
    {"tavern", {}, "TavernTab", {"BattleTab"}},
    {"chip_chest", {"TavernTab"}, "ChipEntry", {"ChipChest/Panel/Close", "BattleTab"}},
    // The first draw is free, and the second takes 50 of the 100 diamonds that a first start has.
    {"chest_draw", {"TavernTab", "ChipEntry"}, "Normal/One", {"Reveal", "ChipChest/Panel/Close", "BattleTab"}},
    {"equipment", {}, "EquipmentTab", {"BattleTab"}},
    {"weapons", {"EquipmentTab"}, "WeaponTab", {"BattleTab"}},
    {"weapon", {"EquipmentTab", "WeaponTab"}, "Weapon1", {"SkillInfo/Panel/Close", "BattleTab"}},
    {"develop", {"EquipmentTab"}, "DevelopTab", {"BattleTab"}},
    {"team", {"EquipmentTab"}, "TeamTab", {"BattleTab"}},
    {"assistant", {"EquipmentTab", "TeamTab"}, "Assistant101", {"AssistantDetails/Panel/Close", "BattleTab"}},
    {"campsite", {}, "CampsiteTab", {"BattleTab"}},
    {"explore", {}, "ExploreTab", {"BattleTab"}},
    {"sign_in", {}, "SignBtn", {"SignIn/Panel/Close"}},
    {"mail", {}, "MailBtn", {"Mail/Panel/Close"}},
    {"gift_code", {}, "GiftBtn", {"GiftCode/Panel/Close"}},
    {"settings", {}, "Settings", {"Set/Panel/Close"}},
    {"stamina", {}, "MoreStamina", {"StaminaPanel/Panel/Close"}},
    {"star_rewards", {}, "Award", {"StarRewards/Panel/Close"}},
};

class TimedLobby {
 public:
  /// `watch`, when given, hears of every frame, from the game's first, with its milliseconds.
  explicit TimedLobby(std::function<void(double)> watch = {}) : watch_(std::move(watch)) {
    // As a window is there before the game starts.
    TakeScreenshot(Vec2{1});
    StartGame();
    Pilot::Enter(hands);
    hands.Wait(kSettleSeconds);
  }

  /// The middle of all the frames so far: what a frame costs when nothing stalls.
  double Typical() const {
    std::vector<double> sorted = all_;
    std::ranges::nth_element(sorted, sorted.begin() + sorted.size() / 2);
    return sorted[sorted.size() / 2];
  }

  size_t FrameCount() const { return all_.size(); }
  /// Of the frames from `first` on, those slower than `milliseconds`.
  std::ptrdiff_t CountSlower(size_t first, double milliseconds) const {
    return std::count_if(all_.begin() + static_cast<std::ptrdiff_t>(first), all_.end(),
                         [&](double frame) { return frame > milliseconds; });
  }

  /// The worst frame of what `act` does and of the settling after it.
  double Worst(const std::function<void()>& act) {
    worst_ = 0;
    act();
    hands.Wait(kSettleSeconds);
    return worst_;
  }

  /// The worst frame of the second after `act` has run at the start of a frame, timed with it, as the game's own
  /// work is: for what no input does.
  double WorstInAFrame(std::function<void()> act) {
    inNextFrame_ = std::move(act);
    return Worst([] {});
  }

  /// How long the quit takes, from the end of the last frame until the engine has saved and shut down, as the window
  /// waits for it. Nothing runs after it.
  double Quit() {
    return MillisecondsOf([this] { engine_.reset(); });
  }

 private:
  void Frame() {
    all_.push_back(MillisecondsOf([this] {
      if (inNextFrame_) std::exchange(inNextFrame_, {})();
      engine_->RunFrame();
      TakeScreenshot(kScreenSize / 2.f, true);
    }));
    worst_ = std::max(worst_, all_.back());
    if (watch_) watch_(all_.back());
  }

  TempFolder data_;
  std::optional<Engine> engine_{
      std::in_place,
      EngineOptions{.assetFolder = Folders::OfProgram() / "assets", .dataFolder = data_.Path(), .seed = 1}};
  std::function<void()> inNextFrame_;
  std::function<void(double)> watch_;
  double worst_ = 0;
  std::vector<double> all_;

 public:
  Hands hands{[this] { Frame(); }};
};

void Report(benchmark::State& state, const std::string& name, double milliseconds, double& worstOfAll) {
  state.counters[name + "_ms"] = milliseconds;
  worstOfAll = std::max(worstOfAll, milliseconds);
}

/// Each screen opened and closed twice: counters "NAME_ms" for the first opening, "NAME_again_ms" for the second.
void OpenScreens(benchmark::State& state) {
  TimedLobby lobby;
  double worst = 0;
  for (auto _ : state) {
    for (const auto& [name, way, open, back] : kScreens) {
      for (const std::string round : {"", "_again"}) {
        for (const std::string& tap : way) lobby.Worst([&] { lobby.hands.Tap(tap); });
        Report(state, name + round, lobby.Worst([&] { lobby.hands.Tap(open); }), worst);
        for (const std::string& tap : back) lobby.Worst([&] { lobby.hands.TapWhenReady(tap); });
      }
    }
  }
  state.counters["worst_ms"] = worst;
  state.counters["typical_ms"] = lobby.Typical();
  SkipIfFaulted(state);
}

/// A purchase (stamina for diamonds), a workbook of hundreds of chips, a switch of the settings, and the quit, which
/// saves the assistants' shards, the characters and the preferences as the engine shuts down.
void Saves(benchmark::State& state) {
  constexpr int kChips = 500;
  TimedLobby lobby;
  double worst = 0;
  std::vector<std::string> chips;
  chips.reserve(kChips);
  for (int chip = 0; chip < kChips; ++chip) chips.push_back(fmt::format("10{}0{}", 1 + chip % 7, 1 + chip % 2));
  for (auto _ : state) {
    lobby.hands.Tap("MoreStamina");
    lobby.hands.Wait(kSettleSeconds);
    Report(state, "purchase", lobby.Worst([&] { lobby.hands.Tap("BuyStamina"); }), worst);
    lobby.hands.Tap("StaminaPanel/Panel/Close");
    Report(state, "workbook", lobby.Worst([&] {
      const Task<> saved = ExcelUtility::SetPlayInExcel(chips);
      lobby.hands.WaitUntil("the chips are saved", [&] { return saved.IsDone(); });
    }),
           worst);
    lobby.hands.Tap("Settings");
    lobby.hands.Wait(kSettleSeconds);
    Report(state, "preferences", lobby.Worst([&] { lobby.hands.Tap("tog1"); }), worst);
    lobby.hands.Tap("Set/Panel/Close");
  }
  Background::Finish();
  state.counters["typical_ms"] = lobby.Typical();
  Report(state, "quit", lobby.Quit(), worst);
  state.counters["worst_ms"] = worst;
  SkipIfFaulted(state);
}

/// The pages that stop a battle of stage 1, each opened in a battle of its own and again in the next: the pause page
/// ("pause_ms") and the way back from it ("resume_ms"); the revive offer, as the wall falls ("revive_ms"); and, the
/// offer declined, the defeat page ("defeat_ms") and the way back from it to level select ("return_ms").
void BattlePages(benchmark::State& state) {
  TimedLobby lobby;
  double worst = 0;
  for (auto _ : state) {
    for (const std::string round : {"", "_again"}) {
      lobby.Worst([&] { Pilot::Start(lobby.hands, 1); });
      Report(state, "pause" + round, lobby.Worst([&] { lobby.hands.Tap("btn_give"); }), worst);
      Report(state, "resume" + round, lobby.Worst([&] { lobby.hands.Tap("PausePage/Panel/Body/Continue"); }), worst);
      // As an enemy's last blow takes it.
      const auto fall = [] { GlobalData::PlayerData->PlayerBeWounded(Wall::Instance().HP); };
      Report(state, "revive" + round, lobby.WorstInAFrame(fall), worst);
      Report(state, "defeat" + round, lobby.Worst([&] { lobby.hands.TapWhenReady("Revive/Panel/Body/Decline"); }),
             worst);
      Report(state, "return" + round, lobby.Worst([&] {
        lobby.hands.TapWhenReady("Defeat/Return");
        lobby.hands.WaitUntil("the battle has been left", [] { return !GlobalData::PlayerData; });
      }),
             worst);
    }
  }
  state.counters["worst_ms"] = worst;
  state.counters["typical_ms"] = lobby.Typical();
  SkipIfFaulted(state);
}

/// Stage 1 played through as the driver plays it, double speed on: the battle's opening, each level-up's cards, the end
/// page, the save of the victory and the way back to level select. "slow_frames" counts those over two frames.
void PlayedBattle(benchmark::State& state) {
  constexpr double kTwoFrames = 1000.0 / 30;
  TimedLobby lobby;
  const size_t first = lobby.FrameCount();
  double worst = 0;
  for (auto _ : state) {
    worst = lobby.Worst([&] { state.counters["won"] = Pilot::Play(lobby.hands, 1).result == "win" ? 1 : 0; });
  }
  state.counters["worst_ms"] = worst;
  state.counters["slow_frames"] = static_cast<double>(lobby.CountSlower(first, kTwoFrames));
  state.counters["frames"] = static_cast<double>(lobby.FrameCount() - first);
  state.counters["typical_ms"] = lobby.Typical();
  SkipIfFaulted(state);
}

/// What the start shows once a frame has run: the first frame, the consent, the title, the loading overlay, and then
/// the lobby.
std::string StageOfStart(size_t frame) {
  if (frame == 0) return "first";
  if (SceneObject::Find("Consent")) return "consent";
  if (GlobalSceneData::login && GlobalSceneData::login->IsActive()) return "loading";
  if (SceneObject::Find("LoginCanvas")) return "title";
  return "lobby";
}

/// A first start on a fresh data folder, through the consent, the title and the loading overlay as the driver passes
/// them, and a second of the lobby after the sign-in week is closed: counters "STAGE_ms" for the worst frame of each
/// stage, "slow_frames" for those over two frames.
void Start(benchmark::State& state) {
  constexpr double kTwoFrames = 1000.0 / 30;
  for (auto _ : state) {
    std::map<std::string, double> worst;
    size_t frames = 0;
    const TimedLobby lobby([&](double milliseconds) {
      double& stage = worst[StageOfStart(frames++)];
      stage = std::max(stage, milliseconds);
    });
    double worstOfAll = 0;
    for (const auto& [stage, milliseconds] : worst) Report(state, stage, milliseconds, worstOfAll);
    state.counters["worst_ms"] = worstOfAll;
    state.counters["slow_frames"] = static_cast<double>(lobby.CountSlower(0, kTwoFrames));
    state.counters["frames"] = static_cast<double>(lobby.FrameCount());
    state.counters["typical_ms"] = lobby.Typical();
  }
  SkipIfFaulted(state);
}

BENCHMARK(Start)->Name("stall/start")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenScreens)->Name("stall/screens")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Saves)->Name("stall/saves")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BattlePages)->Name("stall/battle_pages")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlayedBattle)->Name("stall/battle")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
