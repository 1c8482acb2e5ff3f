/*
 * Taps through the equipment screen of the running game and checks the page shown, the loadout in
 * use and the assistants' stars and places. The tests act through tabs and buttons or through game
 * events, let some frames pass, then compare the screen with the global data and with what was
 * stored. Two of them restart the game, to prove that a loadout or an assistant comes back from
 * the saves and not from memory.
 */
#include "config/equipment_global_data.h"
#include "config/global_base_data.h"
#include "config/global_cache_data.h"
#include "config/progress_cells.h"
#include "engine/core/color.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/lobby_events.h"
#include "skills/starting_weapons.h"
#include "support/battle_test.h"
#include "ui/battle/over_pages.h"

namespace {

constexpr int kRecruit = 101;
/// Recruiting assistant 101, of one star, takes the first of the totals of game constant 8.
constexpr int kRecruitShards = 10;
/// And its second star, the next total less the first.
constexpr int kSecondStarShards = 20;
constexpr int kChip = 10101;

class EquipmentTest : public BattleTest {
 protected:
  void OpenEquipment() {
    Tap("EquipmentTab");
    RunFrames(2);
  }

  /// The visible one of the pages that the tabs open.
  static std::vector<std::string> ShownPages() {
    // A list, not a single name, so that two pages open at once fail a test just as a wrong page
    // does. It is empty when the lobby is on another tab.
    std::vector<std::string> shown;
    for (const char* page : {"Team/Roster", "ChipGrid", "SkillList", "DevelopPage/Scroll View"}) {
      if (IsShown(page)) shown.emplace_back(page);
    }
    return shown;
  }

  // Needs both the button's image and its label to be white, so a loadout with only one of them
  // white counts as not chosen.
  static bool IsChosen(std::string_view loadout) {
    const SceneObject& button = SceneObject::Require(loadout);
    return button.Require<Image>().color == kWhite && button.RequireChild("Text").Require<Text>().GetColor() == kWhite;
  }

  // Reads the workbook, not memory. The first text is the loadout counted from 1, and a workbook
  // without texts gives an empty string.
  static std::string StoredLoadout() {
    const std::vector<std::string> texts = ExcelUtility::GetGlobalDataInExcel();
    return texts.empty() ? "" : texts.front();
  }
};

TEST_F(EquipmentTest, EachTabOpensItsPageAndTheTeamShowsTheShardsHeldNow) {
  OpenEquipment();
  EXPECT_THAT(ShownPages(), testing::ElementsAre("ChipGrid"));
  EXPECT_FALSE(Screen::FindTappable("PlayerTab"));
  EXPECT_FALSE(Screen::FindTappable("ChipTab"));

  Tap("WeaponTab");
  EXPECT_THAT(ShownPages(), testing::ElementsAre("SkillList"));
  Tap("DevelopTab");
  EXPECT_THAT(ShownPages(), testing::ElementsAre("DevelopPage/Scroll View"));
  EXPECT_EQ(TextOf("Culture2/Name"), "芯片镶嵌");

  // Shards that arrive after the team page was built show when its tab is pressed.
  EventCenter::TriggerEvent(AssistantRisingStarEvent{.id = kRecruit, .count = 7});
  Tap("TeamTab");
  EXPECT_THAT(ShownPages(), testing::ElementsAre("Team/Roster"));
  // The event brought 7 shards and the first star takes 10, so the card reads "7/10".
  EXPECT_EQ(TextOf(fmt::format("Assistant{}/Shards/Text", kRecruit)), fmt::format("7/{}", kRecruitShards));

  // No chip is worn, so the status page stays shut; leaving and coming back opens the chips again.
  Tap("PlayerTab");
  EXPECT_THAT(ShownPages(), testing::ElementsAre("DevelopPage/Scroll View"));
  Tap("ChipTab");
  Tap("StatusButton");
  EXPECT_FALSE(IsShown("StatusPage/Panel"));
  EXPECT_EQ(TextOf("Tip/Text"), "请穿戴装备后再次查看");
  Tap("WeaponTab");
  Tap("BattleTab");
  EXPECT_TRUE(ShownPages().empty());
  OpenEquipment();
  EXPECT_THAT(ShownPages(), testing::ElementsAre("ChipGrid"));
}

TEST_F(EquipmentTest, TheChosenLoadoutIsStoredTwiceAndTheNextStartAndBattleUseIt) {
  OpenEquipment();
  EXPECT_TRUE(IsChosen("Loadout1"));
  Tap("Loadout3");
  // The preference counts loadouts from 0 and the workbook from 1: Loadout3 is 2 here and "3"
  // there. The preference is checked right after the tap, the workbook a few frames later.
  EXPECT_EQ(Preferences::GetInt("eq_index"), 2);
  RunFrames(3);
  EXPECT_EQ(StoredLoadout(), "3");
  EXPECT_TRUE(IsChosen("Loadout3"));
  EXPECT_FALSE(IsChosen("Loadout1"));
  EXPECT_FALSE(IsChosen("Loadout2"));

  // A chip in the third loadout alone, and a preference that names another: the workbook decides at start.
  EquipmentGlobalData::Loadouts().EquipmentMatching[2].buffs[0] =
      std::make_shared<Equipmentattributes>(Equipmentattributes{.ID = kChip});
  // Awaited, so that the chip is in the workbook before the restart reads it.
  Await(LoadEquiment::SetEquipmentMatchingGemInExcel(EquipmentGlobalData::Loadouts()));
  // Three sources now disagree: the preference names Loadout2, the index in memory Loadout1 and
  // the workbook Loadout3. The chip lies in the third alone, so it reaches the battle only if the
  // workbook wins.
  Preferences::SetInt("eq_index", 1);
  EquipmentGlobalData::CurrentCenterIndex = 0;
  RestartAndEnter();

  // Without a visit to the tab.
  StartStage(1);
  RunSeconds(0.5f);
  // These two stop the test, as the line after them reads through the first entry.
  ASSERT_FALSE(GlobalData::skillBuffs.empty());
  ASSERT_TRUE(GlobalData::skillBuffs[0]);
  EXPECT_EQ(GlobalData::skillBuffs[0]->ID, kChip);
  EndBattle();
  hands.WaitFor("EquipmentTab");
  EXPECT_TRUE(IsChosen("Loadout3"));
  EXPECT_FALSE(IsChosen("Loadout1"));
}

TEST_F(EquipmentTest, TheWaysOutOfALostBattleOpenTheTabTheyName) {
  struct Case {
    EquipmentTab tab;
    std::string page;
  };
  for (const Case& way : {Case{EquipmentTab::Team, "Team/Roster"}, {EquipmentTab::Skills, "SkillList"}}) {
    StartStage(1);
    RunSeconds(0.5f);
    // The event carries the tab, so the page must open without a tap on any tab of the equipment
    // screen.
    LeaveLostBattle<EnterEquipmentStateEvent>(way.tab);
    RunFrames(2);
    EXPECT_THAT(ShownPages(), testing::ElementsAre(way.page));
  }
}

TEST_F(EquipmentTest, AnAssistantIsRecruitedDeployedAndRaisedByTapsAndKeptAcrossARestart) {
  // Exactly the price of the first star, so a higher price would leave the recruit button without
  // effect.
  EventCenter::TriggerEvent(AssistantRisingStarEvent{.id = kRecruit, .count = kRecruitShards});
  OpenEquipment();
  Tap("TeamTab");
  const std::string card = fmt::format("Assistant{}", kRecruit);
  Tap(card);
  Tap("btn_recruit");
  RunFrames(2);
  EXPECT_EQ(GlobalCacheData::GetAllPlayerBaseData().At(kRecruit)->CurrentStar, 1);
  EXPECT_FALSE(IsShown(card + "/Shards"));
  Tap("btn_up");
  RunSeconds(2);
  // The array maps an assistant to her place counted from 0, which the screen calls Place1. The -1
  // stands for one who has no place.
  EXPECT_EQ(GlobalData::AssistantArray.ValueOr(kRecruit, -1), 0);
  EXPECT_FALSE(IsShown(card));
  // Her second star, from her place.
  EventCenter::TriggerEvent(AssistantRisingStarEvent{.id = kRecruit, .count = kSecondStarShards});
  Tap("Place1");
  Tap("btn_shengxing");
  RunFrames(2);
  EXPECT_EQ(GlobalCacheData::GetAllPlayerBaseData().At(kRecruit)->CurrentStar, 2);
  const std::string events = ReadFile(dataFolder.Path() / "analytics.jsonl");
  // The three events must appear in this sequence, with other text allowed between them; a log
  // that holds them in another order fails.
  EXPECT_THAT(events, testing::ContainsRegex(R"("id":"Recruit",.*"id":"GoBattle",.*"id":"RisingStar",)")) << "in order";

  RestartAndEnter();
  EXPECT_EQ(GlobalData::AssistantArray.ValueOr(kRecruit, -1), 0);
  EXPECT_EQ(GlobalCacheData::GetAllPlayerBaseData().At(kRecruit)->CurrentStar, 2);
  OpenEquipment();
  Tap("TeamTab");
  // A deployed assistant is shown in her place and not among the cards, and that too must hold
  // after the restart.
  EXPECT_FALSE(IsShown(card));
  EXPECT_TRUE(IsShown("Place1/Portrait"));
}

}  // namespace
