/*
 * Drives the cannon panel of the campsite by taps and checks it against what is stored and what
 * the next battle offers. The panel keeps two choices apart: the cannon it opens on, set by
 * `Select`, and the id in `GreateSkillId`, which decides the ultimate and follows the unlocked
 * cannon being shown. Slot upgrades take coins and parts together, and the notices depend on
 * whether a cannon has been chosen. Some tests restart the game to see what lasts.
 */
#include "config/game_currency.h"
#include "config/progress_cells.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "support/battle_test.h"
#include "support/save_tools.h"

namespace {

constexpr int kSalvo = 1001;
constexpr int kGel = 1002;
constexpr int kCannonPart = 52;
/// The first step of cannon 1001's core: 200 coins and 2 parts.
constexpr int kCoreCoins = 200;
constexpr int kCoreParts = 2;

class CampsiteTest : public BattleTest {
 protected:
  static GameCurrency& Wallet() { return GameCurrency::Live(); }
  static int Parts() { return Wallet().GetPropCount(kCannonPart); }
  static int SlotLevel(int cannon, int slot) { return GameCurrency::GetPrimaryCannonLocationLevel(cannon, slot); }

  /// Also within a hidden panel.
  static bool IsLit(std::string_view parent, std::string_view dot) {
    return SceneObject::Require(parent).RequireChild(dot).IsActiveSelf();
  }
  // The same notice at its three places: the lobby tab, the building and the select button. They
  // are expected to light and go out together.
  static std::array<bool, 3> CannonDots() {
    return {IsLit("CampsiteTab/Notice", "Dot"), IsLit("CannonWorks", "CannonDot"),
            IsLit("Campsite/Area", "PanelPrimaryCannon/Panel/Body/Select/SelectDot")};
  }

  void OpenPanel() {
    Tap("CampsiteTab");
    Tap("CannonWorks");
  }

  /// Leaves the wallet with exactly this many coins and parts.
  void SetWallet(int coins, int parts) {
    // Adds the wanted amounts and takes the present ones in one call: from 400 coins to 399 it
    // grants 399 and takes 400.
    Await(Wallet().Grant({.coins = coins, .items = {{kCannonPart, parts}}},
                         {.coins = Wallet().Coin, .items = {{kCannonPart, Parts()}}}));
  }

  /// The ultimate button of a battle of stage 1, empty when it has none.
  std::string UltimateInBattle() {
    // Starts and ends a battle and returns once the lobby shows again, so the caller can go on
    // tapping there.
    StartStage(1);
    RunSeconds(1);
    const std::string name = IsShown("MasterStroke") ? TextOf("MasterStroke/Name") : "";
    EndBattle();
    hands.WaitFor("CampsiteTab");
    return name;
  }

  /// The latest toast.
  static void ExpectTip(std::string_view text) {
    const auto tips = Screen::FindAll("ToastTips(Clone)/Text");
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(Screen::TextOf(*tips.back()), text);
  }
};

TEST_F(CampsiteTest, ShowingAnUnlockedCannonMakesItTheUltimateOfTheNextBattle) {
  EXPECT_EQ(UltimateInBattle(), "");
  OpenPanel();
  EXPECT_EQ(TextOf("CannonName"), "主炮齐射");
  EXPECT_TRUE(IsShown("Slots/SlotCore") && IsShown("Slot3") && !IsShown("Slot4"));
  Tap("Select");
  EXPECT_EQ(GameCurrency::GetCurrentPrimaryCannon(), kSalvo);
  EXPECT_EQ(Preferences::GetInt("GreateSkillId"), kSalvo);
  EXPECT_FALSE(IsShown("Select"));
  Tap("PanelPrimaryCannon/Panel/Close");
  EXPECT_EQ(UltimateInBattle(), "主炮齐射");
}

TEST_F(CampsiteTest, ALockedCannonMayBeChosenButNeverBecomesTheUltimate) {
  Preferences::SetInt("GreateSkillId", kSalvo);
  OpenPanel();
  Tap("SwitchR");
  EXPECT_EQ(TextOf("CannonName"), "凝胶炼狱");
  EXPECT_EQ(TextOf("Condition"), "队长5级\n1-5通关");
  EXPECT_FALSE(IsShown("Slots"));
  Tap("Select");
  // The locked cannon is stored as the chosen one, while the ultimate stays with the unlocked one
  // set at the start.
  EXPECT_EQ(GameCurrency::GetCurrentPrimaryCannon(), kGel);
  EXPECT_EQ(Preferences::GetInt("GreateSkillId"), kSalvo);
  Tap("PanelPrimaryCannon/Panel/Close");
  EXPECT_EQ(UltimateInBattle(), "主炮齐射");
}

TEST_F(CampsiteTest, ACannonOpensWithTheCommandersLevelAndAStarOnItsStage) {
  Preferences::SetInt("RoleLevel", 7);
  OpenPanel();
  Tap("Select");
  Tap("SwitchR");
  EXPECT_TRUE(IsShown("UnlockInfo"));
  // Level 7 meets the condition of level 5, but stage 5 had no star until now. Switching away and
  // back shows the cannon anew, with the condition checked again.
  Await(ExcelUtility::SaveLevelStarDataByIdInExcel(5, "1"));
  Tap("SwitchL");
  Tap("SwitchR");
  EXPECT_TRUE(IsShown("Slot4") && !IsShown("Slot5") && !IsShown("UnlockInfo"));
  // Browsing changes the ultimate, and not the cannon that the panel opens on.
  EXPECT_EQ(Preferences::GetInt("GreateSkillId"), kGel);
  EXPECT_EQ(GameCurrency::GetCurrentPrimaryCannon(), kSalvo);
  // One level short of 5, so the star alone does not keep the cannon open.
  Preferences::SetInt("RoleLevel", 4);
  Tap("SwitchL");
  Tap("SwitchR");
  EXPECT_EQ(TextOf("Condition"), "队长5级\n1-5通关");
}

TEST_F(CampsiteTest, ASlotUpgradePaysOnceAndIsKeptAcrossARestart) {
  SetWallet(kCoreCoins, kCoreParts);
  OpenPanel();
  Tap("SlotCore");
  EXPECT_EQ(TextOf("SkillInfo/Card/Title"), "核心升级");
  EXPECT_EQ(TextOf("CurrentEffect"), "当前效果：无");
  EXPECT_EQ(TextOf("CostItemCount"), "2/2");
  EXPECT_EQ(TextOf("CostCoinCount"), "200/200");
  Tap("Upgrade");
  RunFrames();
  EXPECT_EQ(Wallet().Coin, 0);
  EXPECT_EQ(Parts(), 0);
  EXPECT_EQ(SlotLevel(kSalvo, 0), 1);
  EXPECT_EQ(TextOf("SlotCore/TxtLevel"), "Lv1");
  EXPECT_EQ(TextOf("CurrentEffect"), "当前效果：加装锅炉");

  // The next step costs 400 coins and 3 parts.
  SetWallet(399, 3);
  Tap("Upgrade");
  ExpectTip("升级材料不足");
  SetWallet(400, 2);
  Tap("Upgrade");
  ExpectTip("升级材料不足");
  EXPECT_EQ(Wallet().Coin, 400);
  EXPECT_EQ(Parts(), 2);
  EXPECT_EQ(SlotLevel(kSalvo, 0), 1);

  RestartAndEnter();
  EXPECT_EQ(Wallet().Coin, 400);
  EXPECT_EQ(SlotLevel(kSalvo, 0), 1);
}

TEST_F(CampsiteTest, AFailedSaveRefundsTheUpgradeAndLeavesTheButtonWorking) {
  SetWallet(kCoreCoins, kCoreParts);
  OpenPanel();
  Tap("Slot1");
  {
    // The save fails inside this block only. Afterwards coins, parts and level are back as they
    // were, and the same button succeeds.
    FullDisk disk("Diamond.xlsx");
    Tap("Upgrade");
    RunSeconds(1);
  }
  EXPECT_EQ(Wallet().Coin, kCoreCoins);
  EXPECT_EQ(Parts(), kCoreParts);
  EXPECT_EQ(SlotLevel(kSalvo, 1), 0);
  Tap("Upgrade");
  RunFrames();
  EXPECT_EQ(SlotLevel(kSalvo, 1), 1);
  EXPECT_EQ(Wallet().Coin, kCoreCoins - 100);
}

TEST_F(CampsiteTest, ASlotAtItsMaximumSaysSoAndKeepsItsLastPart) {
  Preferences::SetInt("RoleLevel", 10);
  GameCurrency::SetPrimaryCannonLocationLevel(1003, 4, 5);
  Await(ExcelUtility::SaveLevelStarDataByIdInExcel(10, "2"));
  Await(ExcelUtility::SaveLevelStarDataByIdInExcel(5, "1"));
  OpenPanel();
  Tap("SwitchR");
  Tap("SwitchR");
  EXPECT_EQ(TextOf("Slot4/TxtLevel"), "Lv5");
  const auto& atMaximum = SceneObject::Require("Slot4/ImgIcon").Require<Image>().sprite;
  EXPECT_TRUE(atMaximum);
  EXPECT_EQ(atMaximum, SceneObject::Require("Slot3/ImgIcon").Require<Image>().sprite);
  Tap("Slot4");
  // A tap on a full slot gives a toast instead of the detail, where an upgrade could be bought.
  ExpectTip("已满级");
  EXPECT_FALSE(IsShown("SkillInfo"));
  Tap("Slot5");
  EXPECT_EQ(TextOf("SkillInfo/Card/Title"), "栏位Ⅴ升级");
}

TEST_F(CampsiteTest, TheArrowsStayInFrontOfASlotDetailAndASwitchClosesIt) {
  SetWallet(kCoreCoins, kCoreParts);
  OpenPanel();
  Tap("SlotCore");
  EXPECT_TRUE(IsShown("SkillInfo"));
  Tap("SwitchR");
  EXPECT_EQ(TextOf("CannonName"), "凝胶炼狱");
  EXPECT_FALSE(IsShown("SkillInfo")) << "its upgrade button would buy a slot of the cannon now shown";
  Tap("SwitchL");
  Tap("SlotCore");
  Tap("CloseSkillInfo");
  EXPECT_FALSE(IsShown("SkillInfo"));
}

TEST_F(CampsiteTest, TheCannonNoticesLightUntilACannonIsChosen) {
  RunSeconds(2);
  EXPECT_THAT(CannonDots(), testing::Each(true));
  OpenPanel();
  Tap("Select");
  EXPECT_THAT(CannonDots(), testing::Each(false));

  // The choice is stored, so the notices stay off after a restart too.
  RestartAndEnter();
  RunSeconds(2);
  EXPECT_THAT(CannonDots(), testing::Each(false));
}

TEST_F(CampsiteTest, TheNoticesStayOffWhileTheFirstCannonIsLocked) {
  // Level 0 locks the first cannon as well, so there is nothing to choose and no notice.
  Preferences::SetInt("RoleLevel", 0);
  RestartAndEnter();
  RunSeconds(2);
  EXPECT_THAT(CannonDots(), testing::Each(false));
}

}  // namespace
