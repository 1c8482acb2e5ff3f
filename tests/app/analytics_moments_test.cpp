// The analytics events that a player's taps reach, read back from the file.

#include <fmt/ranges.h>

#include "battle/wall.h"
#include "config/game_currency.h"
#include "driver/pilot.h"
#include "engine/core/string_tools.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/battle_test.h"
#include "ui/lobby/level_ui.h"
#include "ui/lobby/level_widgets.h"

namespace {

class AnalyticsMomentsTest : public GameTest {
 protected:
  void Seed() override { Preferences::SetInt("GreateSkillId", 1001); }

  void SelectFirstStage() {
    const LevelUI& levels = *SceneObject::FindComponent<LevelUI>();
    hands.Tap(levels.miniContent->Child(0).Require<MiniLevelUI>().btn_select->Object());
  }
  void ConfirmRewards() {
    // The panel is not up as soon as the sweep is tapped, so the button is awaited first.
    hands.WaitFor("Rewards/Panel/Body/Confirm");
    Tap("Rewards/Panel/Body/Confirm");
  }
};

TEST_F(AnalyticsMomentsTest, EachReachableEventIsWrittenAtItsMomentWithItsPayload) {
  ASSERT_EQ(Pilot::Play(hands, 1).result, "win");

  SelectFirstStage();
  Tap("Sweep");
  ConfirmRewards();

  Tap("SetOut");
  // The battle has to be running before its buttons are tapped.
  RunUntil([] { return GlobalData::GameStatus; });
  Tap("MasterStroke");
  // A hit for all of the wall's HP loses the battle at once, without playing it out.
  GlobalData::PlayerData->PlayerBeWounded(Wall::Instance().HP);
  hands.TapWhenReady("Revive/Panel/Body/Decline");
  hands.TapWhenReady("Defeat/Return");
  RunUntil([] { return StateName() == "LevelState"; });

  // Uses up today's free draw, so that the tap below buys one with diamonds instead of asking for
  // a video.
  Preferences::SetInt(GameCurrency::DailyKey("EquipmentOrdinaryCout"), -1);
  Await(GameCurrency::Live().SetDiamond(50));
  Tap("TavernTab");
  Tap("ChipEntry");
  Tap("ChipChest/Panel/Body/Normal/One");
  // The draw is recorded only after its saves are done, so they get a second to finish.
  RunSeconds(1);

  // Each after the one before it.
  const std::vector<std::string> lines = Split(ReadFile(dataFolder.Path() / "analytics.jsonl"), '\n');
  auto line = lines.begin();
  // "LevelNum" is wanted twice, once for each battle. The last label names the other tier's
  // counter although the Normal button was tapped, because a single draw is recorded under that
  // name.
  for (const std::string_view wanted :
       {R"("id":"LevelNum",)", R"("id":"HigProgress","label":"1",)", R"("id":"SwingCount",)", R"("id":"LevelNum",)",
        R"("id":"MainCannon",)", R"("id":"FailLevel","attributes":{"Level":"1"},)", R"("id":"Fail",)",
        R"("id":"DrawCard","label":"EquipmentSeniorCount",)"}) {
    // The search goes on from the line after the last match, so other events may lie between, but
    // the order must hold.
    line = std::find_if(line, lines.end(),
                        [&](const std::string& each) { return each.find(wanted) != std::string::npos; });
    // Ends the test here, since the end iterator must not be moved on below.
    ASSERT_NE(line, lines.end()) << wanted << " is missing, or came too early, in\n"
                                 << fmt::format("{}", fmt::join(lines, "\n"));
    ++line;
  }
}

}  // namespace
