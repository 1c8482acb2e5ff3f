/*
 * Follows the game from the title into level select and back out, and checks what each way leaves
 * in the save folder. Several tests enter once, restart and then compare a snapshot of the files
 * or reread a value, so that only what was stored can pass. Other tests damage a file or withdraw
 * a permission and read the message with which the game refuses. The remote text is fetched from a
 * local server in place of a real one.
 */
#include <fstream>
#include <thread>

#include "app/global_scene_data.h"
#include "app/login_ui.h"
#include "config/game_control.h"
#include "config/global_base_data.h"
#include "engine/core/game_time.h"
#include "engine/device/application.h"
#include "engine/device/permissions.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/events/lobby_events.h"
#include "framework/events/state_events.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/save_tools.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class StartUpTest : public TitleTest {
 protected:
  auto SaveFiles() const { return SavedFiles(dataFolder.Path()); }

  /// The message with which the game refuses to be entered.
  std::string Refusal() {
    // A start that succeeds has no failure and gives an empty string, which then fails the
    // caller's search for a name. The Canvas check makes sure that the refusal came before the
    // game scene appeared.
    ShowTitle();
    PressStart();
    FinishEntry();
    EXPECT_FALSE(SceneObject::Find("Canvas"));
    return Application::Failure().value_or("");
  }
};

TEST_F(StartUpTest, TheIntroPlaysToItsEndAndStartLeadsToLevelSelectWithAWholeSave) {
  ShowTitle();
  RunSeconds(2);
  EXPECT_TRUE(IsShown("Intro"));
  RunUntil([] { return IsShown("StartButton"); });
  EXPECT_FALSE(IsShown("Intro"));
  EXPECT_FALSE(SceneObject::Find("Canvas"));

  std::vector<std::string> heard;
  EventCenter::StartListenToEvent<EnterGameSceneEvent>(
      [&] { heard.emplace_back(SceneObject::Find("Canvas") && IsShown("Loading") ? "screens run unseen" : "wrong"); });
  EventCenter::StartListenToEvent<OpenLevelUIEvent>([&](const OpenLevelUIEvent& event) {
    heard.push_back(std::string(event.Ison ? "shown" : "hidden") + (IsShown("Loading") ? " unseen" : ""));
  });
  Tap("StartButton");
  EXPECT_TRUE(IsShown("Loading"));
  // A second start while the first is still loading; the single scene entry in the list below
  // shows that it has no effect.
  SceneObject::FindComponent<LoginUI>()->StartGame();
  FinishEntry();
  RunSeconds(3);

  // Level select is shown behind the overlay first, so that its pictures are ready by the reveal.
  EXPECT_THAT(heard, ElementsAre("screens run unseen", "hidden unseen", "shown unseen", "hidden", "shown"));
  EXPECT_EQ(StateName(), "LevelState");
  EXPECT_TRUE(IsShown("Canvas"));
  EXPECT_FALSE(IsShown("Loading"));
  // Quits before the folder is read, because some data is written only on the way out.
  Quit();
  const auto files = SaveFiles();
  EXPECT_EQ(std::ranges::count_if(files, [](const auto& file) { return file.first.ends_with(".xlsx"); }), 23);
  for (const char* list : {"Skill.json", "AdvancedSkill.json", "PlayData.json", "AssistantRisingStar.json"}) {
    EXPECT_TRUE(files.contains(list)) << list;
  }
}

TEST_F(StartUpTest, AStartBeforeTheGameSceneHasLoadedWaitsForIt) {
  ShowTitle();
  ASSERT_FALSE(GlobalSceneData::NetworkDisconnection);
  // Calls the method directly instead of waiting for the intro to end and the button to appear.
  SceneObject::FindComponent<LoginUI>()->StartGame();
  FinishEntry();
  EXPECT_FALSE(Application::Failure());
  EXPECT_TRUE(IsShown("Canvas"));
}

TEST_F(StartUpTest, AQuitFromTheTitleChangesNothing) {
  // Entering once produces a complete save, so the snapshot has real files to compare.
  Enter();
  Restart();
  const auto before = SaveFiles();
  ShowTitle();
  RunSeconds(5);
  Quit();
  EXPECT_TRUE(SaveFiles() == before);
}

TEST_F(StartUpTest, ADamagedFileIsNamedAndNothingIsChangedUntilItIsMovedAway) {
  Enter();
  Restart();
  const std::pair<std::string, std::function<std::string(std::string)>> cases[] = {
      {"ExcelFiles/GoldCoin/Diamond.xlsx", [](const std::string& whole) { return whole.substr(0, whole.size() / 2); }},
      {"ExcelFiles/Play/Sign.xlsx", [](const std::string&) { return ""; }},
      {"Skill.json", [](const std::string& whole) { return whole.substr(0, whole.size() / 2); }},
      {"PlayData.json", [](const std::string&) { return "rubbish"; }},
      {"AdvancedSkill.json", [](const std::string&) { return R"([{"ID": "rubbish"}])"; }},
      {"AssistantRisingStar.json", [](const std::string&) { return R"([{"RoleID": "rubbish"}])"; }},
  };
  for (const auto& [name, damage] : cases) {
    const std::filesystem::path file = dataFolder.Path() / name;
    // Reads the file before the stream below opens it, since opening truncates it. That stream is
    // a temporary and closes at the end of its statement, so the snapshot sees the damaged
    // content.
    const std::string damaged = damage(ReadFile(file));
    std::ofstream(file) << damaged;
    const auto before = SaveFiles();
    EXPECT_THAT(Refusal(), AllOf(HasSubstr(name), HasSubstr("moving it away")));
    Restart();
    EXPECT_TRUE(SaveFiles() == before) << name;
    // Takes the place of moving the file away; PrepareSave and the restart then set up the next
    // case, so the damages don't add up.
    std::filesystem::remove(file);
    PrepareSave();
    Restart();
  }
  Enter();
}

TEST_F(StartUpTest, AMissingPermissionIsNamed) {
  Permissions::SetGranted(Permissions::kReadStorage, false);
  EXPECT_THAT(Refusal(), HasSubstr(std::string(Permissions::kReadStorage)));
  Permissions::Reset();
}

TEST_F(StartUpTest, TheCommandersProgressIsStoredAsItChanges) {
  Preferences::SetInt("RoleExp", 40);
  Enter();
  EXPECT_EQ(GlobalBaseData::RoleLevel, 1);
  // Experience is added while the level is replaced: 40 + 15 gives 55, and level 1 becomes 2, not
  // 3.
  EventCenter::TriggerEvent(RoleExpUpgradEvent{15});
  EventCenter::TriggerEvent(RoleLevelEvent{2});
  // Clears the values in memory, so that after the restart they can only come from storage.
  GlobalBaseData::RoleExp = GlobalBaseData::RoleLevel = 0;
  RestartAndEnter();
  EXPECT_EQ(GlobalBaseData::RoleExp, 55);
  EXPECT_EQ(GlobalBaseData::RoleLevel, 2);
}

TEST_F(StartUpTest, TheRemoteTextCallsBackOnlyWithANumberAboveZero) {
  LoopbackServer server([](const std::string& request) -> LoopbackServer::Answer {
    // The space after the path ends it, so a longer path with the same beginning doesn't match.
    if (request.starts_with("GET /three ")) return {200, "3"};
    if (request.starts_with("GET /zero ")) return {200, "0"};
    return {404, ""};
  });
  ShowTitle();
  LoginUI& title = *SceneObject::FindComponent<LoginUI>();
  const LogSpy log;
  int calls = 0;
  for (const char* path : {"/three", "/zero", "/missing"}) {
    title.txtFileUrl = server.Url(path);
    const RoutineHandle download = title.StartRoutine(title.DownloadTxtFile([&](bool isOn) { calls += isOn; }));
    // The comma operator sleeps for one real millisecond and then yields the check, which gives
    // the download wall-clock time between frames.
    RunUntil([&] { return std::this_thread::sleep_for(std::chrono::milliseconds(1)), !download.IsRunning(); });
  }
  EXPECT_EQ(calls, 1);
  // Both /three and /zero count as downloaded, though only the 3 leads to a call; the 404 is the
  // one failure.
  EXPECT_EQ(log.Count("Downloaded txt file content: "), 2);
  EXPECT_EQ(log.Count("Failed to download txt file: "), 1);
}

class SeededGameTest : public GameTest {
 protected:
  // Writes the list after PrepareSave, so that the file holds just this one entry when the game
  // reads it.
  void Seed() override {
    PrepareSave();
    std::ofstream(dataFolder.Path() / "AssistantRisingStar.json") << R"([{"RoleID": 101, "CurrDebrisCount": 3}])";
  }
};

TEST_F(SeededGameTest, WhatChangesInTheLastFrameIsSavedAtTheQuit) {
  EXPECT_EQ(GameControl::GetAssistantStar(101)->CurrDebrisCount, 3);
  // No frame runs between this change and the quit, so only the saving at the quit can store the
  // 4.
  GameControl::GetAssistantStar(101)->CurrDebrisCount = 4;
  const LogSpy log;
  Quit();
  EXPECT_EQ(log.Count("在这里执行程序退出时需要进行的操作"), 1);
  EXPECT_EQ(log.Count("游戏退出的。"), 1);
  RestartAndEnter();
  EXPECT_EQ(GameControl::GetAssistantStar(101)->CurrDebrisCount, 4);
}

TEST_F(StartUpTest, AFirstStartEntersLevelSelect) {
  Enter();
  EXPECT_EQ(StateName(), "LevelState");
}

}  // namespace
