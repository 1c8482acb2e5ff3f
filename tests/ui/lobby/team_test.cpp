// The team tab's red dots, through taps and grants in several orders.

#include "config/global_base_data.h"
#include "config/global_cache_data.h"
#include "config/progress_cells.h"
#include "framework/events/lobby_events.h"
#include "support/game_test.h"
#include "support/save_tools.h"
#include "ui/lobby/team_ui.h"

namespace {

constexpr int kAssistant = 101;
/// Of game constant 8: recruiting the one-star assistant, and raising it to two stars.
constexpr int kRecruitShards = 10;
constexpr int kSecondStarShards = 20;
constexpr float kLongerThanTheMarks = 2;

class TeamTest : public GameTest {
 protected:
  /// The dots of the equipment tab and of the team tab, which always go together here.
  static bool AreDotsLit() {
    const bool equipment = IsShown("EquipmentTab/Notice/Dot");
    EXPECT_EQ(IsShown("TeamTab/Notice/Dot"), equipment);
    return equipment;
  }
  static void Grant(int shards) {
    EventCenter::TriggerEvent(AssistantRisingStarEvent{.id = kAssistant, .count = shards});
  }
  static int Stars() { return GlobalCacheData::GetAllPlayerBaseData().At(kAssistant)->CurrentStar; }

  void OpenTeam() {
    Tap("EquipmentTab");
    RunFrames(2);
    Tap("TeamTab");
    RunSeconds(kLongerThanTheMarks);
  }
  /// Back to the player page and to the team again, which rebuilds it.
  void ReopenTeam() {
    Tap("PlayerTab");
    Tap("TeamTab");
    RunSeconds(kLongerThanTheMarks);
  }
  void Press(std::string_view button) {
    Tap(button);
    RunSeconds(kLongerThanTheMarks);
  }
};

TEST_F(TeamTest, TheDotsShowWhileAStepOrAPlaceWaitsWhateverTheOrder) {
  OpenTeam();
  EXPECT_FALSE(AreDotsLit());

  Grant(kRecruitShards);
  EXPECT_TRUE(AreDotsLit()) << "shards that pay for recruiting";
  ReopenTeam();
  Press(fmt::format("Assistant{}", kAssistant));
  Press("btn_recruit");
  ASSERT_EQ(Stars(), 1);
  EXPECT_TRUE(AreDotsLit()) << "a recruit who could be deployed";
  EXPECT_TRUE(IsShown("Place1/Mark"));

  Press("btn_up");
  EXPECT_FALSE(AreDotsLit());
  EXPECT_FALSE(IsShown("Place2/Mark"));

  // A deployed assistant whose shards now pay for a star keeps the dots lit, also through a rebuild.
  Grant(kSecondStarShards);
  EXPECT_TRUE(AreDotsLit());
  ReopenTeam();
  EXPECT_TRUE(AreDotsLit());
  Press("Place1");
  Press("btn_shengxing");
  ASSERT_EQ(Stars(), 2);
  EXPECT_FALSE(AreDotsLit());

  Press("btn_down");
  EXPECT_TRUE(AreDotsLit()) << "withdrawn, and free to go back";
  EXPECT_TRUE(IsShown("Place1/Mark"));
  const SceneObject& cards = SceneObject::Require("Roster/Cards/Viewport/Content");
  EXPECT_EQ(cards.Child(cards.ChildCount() - 1).Name(), fmt::format("Assistant{}", kAssistant)) << "its card goes last";
}

TEST_F(TeamTest, AtTheTopStarTheDetailsSaySoAndOfferNoStarUp) {
  constexpr int kPlenty = 1000;
  Grant(kPlenty);
  OpenTeam();
  Press(fmt::format("Assistant{}", kAssistant));
  Press("btn_recruit");
  GlobalCacheData::GetAllPlayerBaseData().At(kAssistant)->CurrentStar = PlayerBase::kMaxStar - 1;
  Press("btn_shengxing");
  ASSERT_EQ(Stars(), PlayerBase::kMaxStar);
  EXPECT_EQ(TextOf("Shards/txt_progress"), "已满星") << "and not the shards over a need of 0";
  EXPECT_FALSE(Screen::FindTappable("btn_shengxing"));
}

TEST_F(TeamTest, ATeamChangeWhoseSaveFailsIsTakenBackOnScreenAndSaysSo) {
  const std::string card = fmt::format("Assistant{}", kAssistant);
  const auto isDeployed = [] { return GlobalData::AssistantArray.Contains(kAssistant); };
  const auto hasCard = [&] { return SceneObject::Require("Roster/Cards/Viewport/Content").FindChild(card) != nullptr; };
  Grant(kRecruitShards);
  OpenTeam();
  Press(card);
  Press("btn_recruit");
  const std::string before = ExcelUtility::GetBattleAssistantInExcel();
  {
    const FullDisk disk("BattleAssistant.xlsx");
    Press("btn_up");
  }
  EXPECT_EQ(TextOf("Tip/Text"), "保存失败，队伍未改变");
  EXPECT_FALSE(isDeployed());
  EXPECT_TRUE(hasCard()) << "its card is back in the roster";
  EXPECT_TRUE(IsShown("Place1/Mark"));
  EXPECT_EQ(ExcelUtility::GetBattleAssistantInExcel(), before);

  // The card now stands last, out of sight, so it is deployed as its button would.
  SceneObject::FindComponent<TeamUI>()->AssistantAction(GlobalCacheData::GetPlayerBaseTypeData(kAssistant), nullptr,
                                                        true);
  RunSeconds(kLongerThanTheMarks);
  ASSERT_TRUE(isDeployed());
  const std::string deployed = ExcelUtility::GetBattleAssistantInExcel();
  {
    const FullDisk disk("BattleAssistant.xlsx");
    Press("Place1");
    Press("btn_down");
  }
  EXPECT_EQ(TextOf("Tip/Text"), "保存失败，队伍未改变");
  EXPECT_TRUE(isDeployed());
  EXPECT_FALSE(hasCard());
  EXPECT_EQ(ExcelUtility::GetBattleAssistantInExcel(), deployed);
  RestartAndEnter();
  OpenTeam();
  EXPECT_TRUE(isDeployed()) << "the files hold what the screen showed";
}

}  // namespace
