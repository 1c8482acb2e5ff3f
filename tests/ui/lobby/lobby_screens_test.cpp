/*
 * Checks the lobby around level select: the reward pop-up, stamina payments, the tab bar, chapters
 * and stages, sweeps, star rewards and the endless run's milestones. A test first sets a known
 * balance or progress through awaited saves, then taps or raises an event, lets time pass and
 * compares labels with the live wallet. The level select fixture builds on the general lobby one
 * and adds the means to fake victories. Time matters throughout, because pop-ups, rebuilds and
 * locks need their seconds before the next tap or check.
 */
#include "config/game_currency.h"
#include "config/grants.h"
#include "config/progress_cells.h"
#include "config/wallet_row.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui.h"
#include "framework/events/state_events.h"
#include "framework/resources.h"
#include "support/game_test.h"
#include "ui/lobby/level_ui.h"
#include "ui/lobby/over_rewards.h"
#include "ui/lobby/user_info_ui.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr int kBlueprint = 51;
constexpr int kCannonPart = 52;

class LobbyScreensTest : public GameTest {
 protected:
  static GameCurrency& Wallet() { return GameCurrency::Live(); }

  /// As the callers do: through the one pop-up, then long enough for its saves.
  void Grant(int coins, int diamonds, int stamina, const ItemCounts& items) {
    GlobalData::RewardsUI(coins, diamonds, stamina, items);
    RunSeconds(1);
  }

  // Follows the order of the child objects, so the tests also fix the order in which rewards are
  // listed.
  static std::vector<std::string> CellNames() {
    std::vector<std::string> names;
    const SceneObject& cells = Screen::Require("Well/Cells");
    for (int i = 0; i < cells.ChildCount(); ++i) names.push_back(Screen::TextOf(cells.Child(i).RequireChild("Name")));
    return names;
  }
};

TEST_F(LobbyScreensTest, TheRewardPopUpShowsAndCreditsOnlyWhatIsThere) {
  // A known start, so that the totals below can be exact: 100 + 10 coins, 5 + 1 diamonds and 30 +
  // 2 stamina.
  Await(Wallet().SetPlayerData(0, 0, 30));
  Grant(100, 5, 2, {{kBlueprint, 1}, {kCannonPart, 1}});
  EXPECT_THAT(CellNames(), ElementsAre("金币", "钻石", "体力", "武器图纸", "主炮零件"));
  Tap("Rewards/Panel/Close");

  // No stamina, an item id of -100 and an item with a count of 0: none of the three may get a cell
  // or change the wallet, while the two blueprints join the one held and make 3.
  Grant(10, 1, 0, {{-100, 3}, {kBlueprint, 2}, {kCannonPart, 0}});
  EXPECT_THAT(CellNames(), ElementsAre("金币", "钻石", "武器图纸"));
  EXPECT_EQ(Wallet().Coin, 110);
  EXPECT_EQ(Wallet().Diamond, 6);
  EXPECT_EQ(Wallet().Ap, 32);
  EXPECT_EQ(Wallet().GetPropCount(kBlueprint), 3);
  EXPECT_EQ(Wallet().GetPropCount(kCannonPart), 1);
  EXPECT_EQ(Wallet().GetPropCount(-100), 0);
  Tap("Rewards/Panel/Close");

  // A payment alone, as a sweep's stamina.
  Grant(0, 0, -5, {});
  // The payment is taken, 32 - 5 = 27, but a negative amount is no reward and gets no cell.
  EXPECT_EQ(Wallet().Ap, 27);
  EXPECT_EQ(Screen::Require("Well/Cells").ChildCount(), 0);
}

TEST_F(LobbyScreensTest, AStartPaysItsStaminaOrShowsTheShortPageAndThenTheShop) {
  struct Case {
    int stamina;
    bool isPaid;
    int left;
  };
  // The price is 5: a balance of exactly 5 pays and leaves 0, 4 is refused and stays whole, and 30
  // leaves 25.
  for (const Case& start : {Case{5, true, 0}, {4, false, 4}, {30, true, 25}}) {
    Await(Wallet().SetStamina(start.stamina));
    RunFrames();
    EXPECT_EQ(UserInfoUI::instance->UseActionPoint(5), start.isPaid) << start.stamina;
    RunFrames();
    EXPECT_EQ(Wallet().Ap, start.left) << start.stamina;
    if (start.isPaid) {
      // A bare number until the next refresh.
      EXPECT_EQ(TextOf("Header/Stamina/Text"), std::to_string(start.left));
      UserInfoUI::instance->UpdateUserInfo();
      RunFrames();
      EXPECT_EQ(TextOf("Header/Stamina/Text"), fmt::format("{}/{}", start.left, Wallet().MaxAp));
      continue;
    }
    // The short page comes first and alone; after about a second it gives way to the shop without
    // a tap.
    EXPECT_TRUE(IsShown("ShortOfStamina"));
    EXPECT_FALSE(IsShown("BuyAP"));
    RunSeconds(1.1f);
    EXPECT_FALSE(IsShown("ShortOfStamina"));
    EXPECT_TRUE(IsShown("BuyAP"));
    // Closed here, so that the next case does not start with the shop still open.
    Tap("BuyAP/Panel/Close");
  }
}

TEST_F(LobbyScreensTest, TheTabBarFollowsTheStateWhoeverEnteredIt) {
  const std::vector<std::string> tabs = {"TavernTab", "EquipmentTab", "BattleTab", "CampsiteTab", "ExploreTab"};
  // The current tab is the one that cannot be pressed. Each of the five is compared, so a second
  // dead tab fails as well as a live current one.
  const auto expectCurrent = [&](std::string_view current) {
    RunSeconds(0.5f);
    for (const std::string& tab : tabs)
      EXPECT_EQ(!Screen::FindTappable(tab), tab == current) << tab << " in " << current;
    // The highlight must stand over the current tab, to within 1 in x. The half second above gives
    // it time to get there.
    const Rect highlight = Ui::ScreenRect(Screen::Require("Navigation/Highlight"));
    EXPECT_NEAR(highlight.Center().x, Ui::ScreenRect(Screen::Require(current)).Center().x, 1) << current;
  };
  expectCurrent("BattleTab");
  // The states are entered by event and not by a tap, so the bar cannot rely on its own buttons to
  // learn which tab is current.
  EventCenter::TriggerEvent<EnterTavernStateEvent>();
  expectCurrent("TavernTab");
  EventCenter::TriggerEvent<EnterEquipmentStateEvent>();
  expectCurrent("EquipmentTab");
  EventCenter::TriggerEvent<EnterExploreStateEvent>();
  expectCurrent("ExploreTab");
  EventCenter::TriggerEvent<EnterLevelStateEvent>();
  expectCurrent("BattleTab");
}

class LevelSelectTest : public LobbyScreensTest {
 protected:
  static constexpr int kStarColumn = 18;
  static constexpr int kChapters = 6;
  static constexpr int kStagesInAChapter = 5;

  // Looked up at each call and dereferenced at once, so it may be used only while the lobby with
  // its level select exists.
  static LevelUI& Level() { return *SceneObject::FindComponent<LevelUI>(); }

  /// Whether a button wears the kit's face of what is out of reach or used up.
  static bool LooksUsedUp(std::string_view path) {
    return Screen::Require(path).Require<Image>().sprite ==
           UIObjectUtility::GetSpriteInTexture("Testure/ui/kit/button_disabled");
  }

  /// Gives stars to stages 1 to `won` and rebuilds the screen as a victory does.
  void WinUpTo(int won) {
    // Stage 1 has its stars in row 2, hence the id + 1. Stars are only added, never taken away, so
    // a later call in the same test needs a higher `won` to mean what it says.
    for (int id = 1; id <= won; ++id) Await(ExcelUtility::SaveDataInExcel("LevelData.xlsx", "3", id + 1, kStarColumn));
    // The stage after the last win is the one to play next. After all 30 wins this is 31, which
    // has no stage, and the screen must cope with it.
    Preferences::SetInt("currLevel", won + 1);
    Level().SetPageStatus();
    // The rebuild is a routine that runs over several frames; the wait lets it end before a test
    // looks at the buttons.
    Level().StartRoutine(Level().OnLevelUIInit());
    RunSeconds(1.5f);
  }

  /// Which of the shown chapter's stage buttons can be pressed.
  static std::vector<bool> OpenStages() {
    std::vector<bool> open;
    // The buttons share one name and are told apart by an index that starts at 1.
    for (int i = 1; i <= Screen::Require("Stages").ChildCount(); ++i)
      open.push_back(Screen::FindTappable(fmt::format("Stages/levels(Clone)[{}]", i)) != nullptr);
    return open;
  }

  static std::string Title() { return TextOf("Chapter/Title"); }
};

TEST_F(LevelSelectTest, StagesOpenInOrderAcrossChaptersAndTheFurthestChapterIsShown) {
  struct Case {
    int won;
    std::string title;
    std::vector<bool> open;
    std::string selected;
  };
  // Five stages make a chapter. With 7 won the next is stage 8, the third of chapter 2, so three
  // buttons are open and 2-3 is selected. With 5 won the next is the first of chapter 2. With 30
  // won there is no next, and the last stage stays selected.
  for (const Case& shown : {Case{0, "第1章", {true, false, false, false, false}, "1-1"},
                            {2, "第1章", {true, true, true, false, false}, "1-3"},
                            {5, "第2章", {true, false, false, false, false}, "2-1"},
                            {7, "第2章", {true, true, true, false, false}, "2-3"},
                            {30, "第6章", {true, true, true, true, true}, "6-5"}}) {
    WinUpTo(shown.won);
    EXPECT_EQ(Title(), shown.title) << shown.won;
    EXPECT_THAT(OpenStages(), ElementsAreArray(shown.open)) << shown.won;
    EXPECT_TRUE(TextOf("StageName").starts_with(shown.selected)) << shown.won << " " << TextOf("StageName");
  }
}

TEST_F(LevelSelectTest, ALockedChapterKeepsTheSelectionAndTheEndsDoNotRebuild) {
  WinUpTo(3);
  // The reference turns false once its button is destroyed. It thus shows a rebuild that would end
  // in the same title and the same number of buttons.
  const Ref<SceneObject> firstButton = Screen::Require("Stages").Child(0);
  Tap("PreviousChapter");
  RunSeconds(1.5f);
  EXPECT_EQ(Title(), "第1章");
  EXPECT_TRUE(firstButton) << "chapter 1 was rebuilt";

  Tap("NextChapter");
  RunSeconds(1.5f);
  EXPECT_EQ(Title(), "第2章");
  // With 3 stages won, chapter 2 can be looked at but none of its stages opened, and the selection
  // stays on 1-4 in chapter 1.
  EXPECT_THAT(OpenStages(), ElementsAre(false, false, false, false, false));
  EXPECT_TRUE(TextOf("StageName").starts_with("1-4"));

  // Four taps, from chapter 2 to chapter 6, with no wait for the rebuilds between them.
  for (int chapter = 3; chapter <= kChapters; ++chapter) Tap("NextChapter");
  RunSeconds(1.5f);
  const Ref<SceneObject> lastButton = Screen::Require("Stages").Child(0);
  Tap("NextChapter");
  RunSeconds(1.5f);
  EXPECT_EQ(Title(), fmt::format("第{}章", kChapters));
  EXPECT_TRUE(lastButton) << "the last chapter was rebuilt";
}

TEST_F(LevelSelectTest, TwoRebuildsInOneFrameLeaveOneSetAndTheMarkerOnTheSelectedStage) {
  Preferences::SetInt("currLevel", 1);
  // Both routines start before a frame has passed, so each could add its own buttons. Two sets
  // would give 10 stages and 12 covers in place of 5 and 6.
  for (int i = 0; i < 2; ++i) {
    Level().SetPageStatus();
    Level().StartRoutine(Level().OnLevelUIInit());
  }
  RunFrames(3);
  EXPECT_EQ(Screen::Require("Stages").ChildCount(), kStagesInAChapter);
  EXPECT_EQ(Screen::Require("Covers").ChildCount(), kChapters);
  // Still hidden after three frames. It may appear only later, and then exactly where the selected
  // stage's button is.
  EXPECT_FALSE(IsShown("Marker"));
  RunSeconds(1.2f);
  ASSERT_TRUE(IsShown("Marker"));
  EXPECT_EQ(Screen::Require("Marker").Position(), Screen::Require("Stages/levels(Clone)[1]").Position());
}

}  // namespace

namespace {

TEST_F(LevelSelectTest, ASweepPaysItsStaminaOnceAndGrantsTheDropWithItsChip) {
  WinUpTo(1);
  // The win has moved the selection on to stage 2, so stage 1 must be chosen again before it can
  // be swept.
  Tap("Stages/levels(Clone)[1]");
  const int coins = Wallet().Coin, stamina = Wallet().Ap;
  const size_t chips = ExcelUtility::GetPlayGemstoneInExcel().size();
  Tap("Sweep");
  Tap("Rewards/Panel/Body/Confirm");
  Tap("Sweep");  // Within the lock: nothing.
  RunSeconds(1);
  // Two presses of the button but one payment: the second fell within the lock and may neither
  // charge nor grant.
  EXPECT_EQ(Wallet().Ap, stamina - 1) << "stage 1 costs 1";
  EXPECT_EQ(Wallet().Coin, coins + 120);
  EXPECT_EQ(ExcelUtility::GetPlayGemstoneInExcel().size(), chips + 1) << "the chip reaches the inventory";

  // An exact balance pays; nothing left opens the shop and pays nothing.
  Await(Wallet().SetStamina(1));
  // Long enough for the lock of the sweep before to run out; a tap within it would do nothing and
  // the balance of 1 would remain.
  RunSeconds(3);
  Tap("Sweep");
  Tap("Rewards/Panel/Body/Confirm");
  EXPECT_EQ(Wallet().Ap, 0);
  RunSeconds(3);
  // Taken after the second sweep has been paid out, so that only the refused third one could
  // change it.
  const int before = Wallet().Coin;
  Tap("Sweep");
  RunSeconds(0.5f);
  EXPECT_TRUE(IsShown("BuyAP"));
  EXPECT_EQ(Wallet().Coin, before);
}

TEST_F(LevelSelectTest, StarTiersAreClaimedOnceAlsoAfterARestart) {
  WinUpTo(1);
  const int coins = Wallet().Coin, diamonds = Wallet().Diamond;
  // The win selects the next stage, and the page shows the stage selected, which has no star yet.
  Tap("Award");
  EXPECT_EQ(TextOf("StarRewards/Panel/Ribbon/Title"), "废料坡 · 星级奖励");
  EXPECT_TRUE(LooksUsedUp("StarRewards/Panel/Body/Receive"));
  EXPECT_EQ(TextOf("StarRewards/Panel/Body/Receive/Text"), "领取");
  Tap("StarRewards/Panel/Body/Receive");
  EXPECT_EQ(Wallet().Coin, coins);

  Tap("Stages/levels(Clone)[1]");
  Tap("Award");
  EXPECT_EQ(TextOf("StarRewards/Panel/Ribbon/Title"), "城门外 · 星级奖励");
  EXPECT_FALSE(LooksUsedUp("StarRewards/Panel/Body/Receive"));
  Tap("StarRewards/Panel/Body/Receive");
  // One press claims all three tiers together: 180 coins and 60 diamonds.
  EXPECT_EQ(Wallet().Coin, coins + 30 + 60 + 90);
  EXPECT_EQ(Wallet().Diamond, diamonds + 10 + 20 + 30);
  Tap("Rewards/Panel/Body/Confirm");
  // Asks for the three tiers again without going through the button, so it is the claim itself
  // that must refuse them and not merely the look of the page.
  GlobalData::OverRewards->selreceive(true, true, true);
  EXPECT_EQ(Wallet().Coin, coins + 180) << "a claim marks its tiers at once";
  Tap("Award");
  EXPECT_TRUE(IsShown("Tier1/Stamp") && IsShown("Tier2/Stamp") && IsShown("Tier3/Stamp"));
  // Claimed, it looks so; a press only closes the page.
  EXPECT_TRUE(LooksUsedUp("StarRewards/Panel/Body/Receive"));
  EXPECT_EQ(TextOf("StarRewards/Panel/Body/Receive/Text"), "已领取");
  Tap("StarRewards/Panel/Body/Receive");
  EXPECT_EQ(Wallet().Coin, coins + 180);

  RestartAndEnter();
  // The restart has to bring back the claimed tiers from the saves; the same button on the same
  // stage must still pay nothing.
  Tap("Stages/levels(Clone)[1]");
  Tap("Award");
  Tap("StarRewards/Panel/Body/Receive");
  EXPECT_EQ(Wallet().Coin, coins + 180);
}

TEST_F(LobbyScreensTest, TheEndlessRunPaysFiveStaminaOnceBeforeItStarts) {
  Tap("ExploreTab");
  // One short of the price: the run must not start, the 4 stay and the shop opens.
  Await(Wallet().SetStamina(4));
  RunFrames();
  Tap("Endless");
  RunSeconds(1.5f);
  EXPECT_EQ(Wallet().Ap, 4);
  EXPECT_EQ(StateName(), "ExploreState");
  Tap("BuyAP/Panel/Close");

  Await(Wallet().SetStamina(30));
  RunFrames();
  Tap("Endless");
  RunSeconds(1);
  EXPECT_EQ(Wallet().Ap, 25);
  EXPECT_EQ(StateName(), "BattleState");
}

TEST_F(LobbyScreensTest, TheEndlessRewardsAlreadyEarnedSaySoAcrossARestart) {
  // Ends on the battle tab, so that it can be called again from the same place, also after a
  // restart.
  const auto earned = [this] {
    Tap("ExploreTab");
    std::vector<bool> marks;
    for (int place = 1; place <= 4; ++place)
      marks.push_back(IsShown(fmt::format("Milestones/Milestone[{}]/Earned", place)));
    Tap("BattleTab");
    return marks;
  };
  EXPECT_THAT(earned(), ElementsAre(false, false, false, false));

  // As a run that ends in its 60th wave pays.
  GlobalData::IsEndLess = true;
  GlobalData::EndLessCount = 60;
  Await(GlobalData::SetEndLessDataInPlayer());
  GlobalData::IsEndLess = false;
  RunSeconds(1);
  // One run can bring more than one pop-up, one after another. All are closed first, as the tabs
  // have to be pressed next.
  while (IsShown("Rewards/Panel/Body/Confirm")) {
    Tap("Rewards/Panel/Body/Confirm");
    RunSeconds(1);
  }
  // Wave 60 is far enough for the first two of the four milestones and not for the third.
  EXPECT_THAT(earned(), ElementsAre(true, true, false, false));
  RestartAndEnter();
  EXPECT_THAT(earned(), ElementsAre(true, true, false, false));
}

}  // namespace
