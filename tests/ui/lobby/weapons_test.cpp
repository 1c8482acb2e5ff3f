/*
 * Raises weapons on the lobby's weapon page and follows the result through the wallet, the cached
 * skills, the saved files and the next battle. A test usually fills the wallet, opens the page and
 * a weapon's card, and taps "Break", which trades coins and blueprints for a level. Saves run in
 * the background, so game time has to pass before their outcome is checked. One fixture rewrites
 * the upgrade table before play, to reach steps with empty or odd cells.
 */
#include <fstream>

#include "config/excel_utility.h"
#include "config/game_control.h"
#include "config/game_currency.h"
#include "config/progress_cells.h"
#include "engine/core/color.h"
#include "engine/data/json.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "engine/storage/workbook.h"
#include "engine/tasks/background.h"
#include "engine/ui/text.h"
#include "framework/event_center.h"
#include "framework/events/lobby_events.h"
#include "support/battle_test.h"
#include "support/save_tools.h"
#include "ui/lobby/lobby_widgets.h"
#include "ui/lobby/weapon_levels.h"

namespace {

constexpr int kMusket = 1;
constexpr int kBottle = 2;
constexpr int kGel = 3;
constexpr int kDrone = 4;
constexpr int kBlueprint = 51;
constexpr char kNotSaved[] = "保存失败，已退还";

class WeaponsTest : public BattleTest {
 protected:
  static GameCurrency& Wallet() { return GameCurrency::Live(); }
  static int Blueprints() { return Wallet().GetPropCount(kBlueprint); }
  // Hands out the cached skill itself, not a copy: a test that writes to it changes what the page
  // shows when it is next built.
  static std::shared_ptr<Skill> Cached(int id) { return GlobalCacheData::GetAllBasicSkillData().At(id); }
  static int Grade(int id) { return Cached(id)->FoundationGrade; }
  static Amounts NextPrice(int id) {
    // Needs a weapon below its top level, since NextOf has no row to give after the last one.
    return Lobby::PriceOf(*WeaponLevels::NextOf(WeaponLevels::RowsOf(id), Grade(id)));
  }

  /// Leaves the wallet with exactly this many coins and blueprints.
  void SetWallet(int coins, int blueprints) {
    // Pays out the new amounts and takes the current ones as the price in the same call. From 40
    // coins to 100, it adds 100 and takes 40; other items stay as they are.
    Await(Wallet().Grant({.coins = coins, .items = {{kBlueprint, blueprints}}},
                         {.coins = Wallet().Coin, .items = {{kBlueprint, Blueprints()}}}));
  }
  void SetWallet(const Amounts& price) { SetWallet(price.coins, price.items.ValueOr(kBlueprint)); }

  void OpenWeapons() {
    Tap("EquipmentTab");
    Tap("WeaponTab");
  }
  /// Opens the weapons' page again, from the chips.
  void ReopenWeapons() {
    Tap("ChipTab");
    Tap("WeaponTab");
  }
  void OpenCard(int id) { Tap(fmt::format("Weapon{}", id)); }
  void CloseInfo() { Tap("SkillInfo/Panel/Close"); }

  /// The commander's musket in a battle of stage 1, then back in the lobby.
  SkillPtr MusketInBattle() {
    StartStage(1);
    RunSeconds(0.5f);
    SkillPtr musket;
    for (const SkillPtr& weapon : GlobalData::PlayerData->BaseSkills) {
      if (weapon->ID == kMusket) musket = weapon;
    }
    EXPECT_TRUE(musket);
    // Read while the battle still runs and kept for the caller, who gets the musket back only
    // after the return to the lobby.
    hasPassive_ = !GameControl::GetAllPassiveSkill(kMusket).empty();
    EndBattle();
    hands.WaitFor("EquipmentTab");
    return musket;
  }

  /// The musket as "Skill.json" holds it.
  static int SavedGrade() {
    // The file is written in the background; reading it sooner could find the previous level.
    Background::WaitForAll();
    for (const Skill& skill : FromJsonFile<std::vector<Skill>>(Folders::Data() / "Skill.json")) {
      if (skill.ID == kMusket) return skill.FoundationGrade;
    }
    return 0;
  }

  static void ExpectTip(std::string_view text) {
    // Tips from earlier rounds may still be in the scene, so the last one found is compared.
    const auto tips = Screen::FindAll("ToastTips(Clone)/Text");
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(Screen::TextOf(*tips.back()), text);
  }

  // Set by MusketInBattle, and holds what its latest call saw.
  bool hasPassive_ = false;
};

TEST_F(WeaponsTest, ABreakAtExactlyThePriceReachesTheNextBattleAndOutlastsARestart) {
  // Level 2 costs 100 coins and 2 blueprints and adds 3 damage; level 3 adds 3 more and the passive.
  SetWallet(100, 2);
  OpenWeapons();
  EXPECT_EQ(TextOf("Weapon1/Progress/Text"), "2/2");
  OpenCard(kMusket);
  EXPECT_EQ(TextOf("Damage/Value"), "20");
  EXPECT_EQ(TextOf("Damage/Gain"), "+3");
  // The two labels read as one fraction when joined, the owned amount first.
  EXPECT_EQ(TextOf("Cost/Coin/Have") + TextOf("Cost/Coin/Need"), "100/100");
  EXPECT_EQ(TextOf("Cost/Prop/Have") + TextOf("Cost/Prop/Need"), "2/2");
  Tap("Break");
  RunSeconds(0.5f);
  EXPECT_EQ(Wallet().Coin, 0);
  EXPECT_EQ(Blueprints(), 0);
  EXPECT_EQ(TextOf("Head/Level"), "LV.2");
  EXPECT_EQ(TextOf("Damage/Value"), "23");
  EXPECT_EQ(TextOf("Cost/Prop/Have") + TextOf("Cost/Prop/Need"), "0/4");
  CloseInfo();
  EXPECT_EQ(TextOf("Weapon1/Level"), "等级2");
  EXPECT_EQ(TextOf("Weapon1/Progress/Text"), "0/4");

  SkillPtr musket = MusketInBattle();
  // Level 2 gives 20 + 3 = 23 damage and does not open the passive yet.
  EXPECT_EQ(std::tuple(musket->DamageValue, musket->FoundationGrade, hasPassive_), std::tuple(23, 2, false));

  SetWallet(300, 4);
  OpenWeapons();
  OpenCard(kMusket);
  Tap("Break");
  RunSeconds(0.5f);
  EXPECT_EQ(std::tuple(Wallet().Coin, Blueprints(), Grade(kMusket)), std::tuple(0, 0, 3));
  musket = MusketInBattle();
  EXPECT_EQ(musket->FoundationGrade, 3);
  EXPECT_TRUE(hasPassive_);
  // 26 * 1.15 = 29.9, which becomes 30.
  EXPECT_EQ(musket->DamageValue, 30) << "26 and its passive's 15 %, rounded up";

  RestartAndEnter();
  // The stored damage stays 26: the passive's share belongs to the battle. If 30 were saved, the
  // next battle would raise it a second time.
  EXPECT_EQ(std::tuple(Wallet().Coin, Blueprints(), Grade(kMusket), Cached(kMusket)->DamageValue),
            std::tuple(0, 0, 3, 26));
  musket = MusketInBattle();
  EXPECT_EQ(std::tuple(musket->DamageValue, hasPassive_), std::tuple(30, true));
}

// Each failure hits a different file of the break: the wallet, the weapon list, and the list of upgrades taken at the
// start of a battle, which is written after the weapon list.
TEST_F(WeaponsTest, AFailedSaveTakesTheLevelAndThePriceBackAndTheButtonWorksAgain) {
  OpenWeapons();
  OpenCard(kMusket);
  for (const std::string file : {"Diamond.xlsx", "SkillValidation.xlsx", "Skill.json"}) {
    SCOPED_TRACE(file);
    // Read anew in each round, because the retry at the end of a round raises the level and with
    // it the next price.
    const int grade = Grade(kMusket);
    const Amounts price = NextPrice(kMusket);
    SetWallet(price);
    {
      FullDisk disk(file);
      Tap("Break");
      // The wait stays inside the block, so the disk is still full when the failing write is
      // tried.
      RunUntil([] { return IsShown("ToastTips(Clone)/Text"); });
      EXPECT_GT(disk.Attempts(), 0) << "the step that fails is reached";
    }
    ExpectTip(kNotSaved);
    RunSeconds(1);
    EXPECT_EQ(std::tuple(Wallet().Coin, Blueprints()), std::tuple(price.coins, price.items.ValueOr(kBlueprint)));
    EXPECT_EQ(Grade(kMusket), grade);
    // In the SkillValidation.xlsx round, Skill.json already holds the raised level when the
    // failure comes, so the old level must have been written back.
    EXPECT_EQ(SavedGrade(), grade);
    EXPECT_EQ(TextOf("Head/Level"), fmt::format("LV.{}", grade));

    Tap("Break");
    RunSeconds(1);
    EXPECT_EQ(std::tuple(Wallet().Coin, Blueprints(), Grade(kMusket)), std::tuple(0, 0, grade + 1));
    EXPECT_EQ(SavedGrade(), grade + 1);
  }
  RestartAndEnter();
  // Three rounds with one paid level each: 1 + 3 = 4.
  EXPECT_EQ(Grade(kMusket), 4);
  // Three failed tries and three paid levels must leave a single entry, without duplicates.
  EXPECT_EQ(ExcelUtility::GetSkillValidationInExcel(), std::optional<std::vector<std::string>>({"1"}));
}

TEST_F(WeaponsTest, TwoPressesInOneFrameBuyOneLevel) {
  // Enough for two levels, which cost 100 + 300 coins and 2 + 4 blueprints, so a lack of funds
  // cannot be what stops the second press.
  SetWallet(1000, 10);
  OpenWeapons();
  OpenCard(kMusket);
  const Button& button = Screen::Require("Break").Require<Button>();
  // Running the handler directly puts both presses before the next frame, when the first break
  // cannot have finished.
  button.onClick.Run();
  button.onClick.Run();
  RunSeconds(1);
  EXPECT_EQ(Grade(kMusket), 2);
  EXPECT_EQ(std::tuple(Wallet().Coin, Blueprints()), std::tuple(900, 8));
}

TEST_F(WeaponsTest, AWeaponOpenedByTheCommandersLevelShowsWhenThePageIsOpenedAgain) {
  // Must be set before the page opens, which draws the lock from the cached skill.
  Cached(kBottle)->UnlockLevel = 3;
  OpenWeapons();
  EXPECT_EQ(TextOf("Weapon2/Level"), "等级3解锁");
  EXPECT_EQ(Screen::Require("Weapon2/Name").Require<Text>().GetColor(), Lobby::kGreyedOut);
  OpenCard(kBottle);
  EXPECT_FALSE(IsShown("Break"));
  EXPECT_EQ(TextOf("SkillInfo/Panel/Body/State"), "队长3级解锁");
  CloseInfo();

  EventCenter::TriggerEvent(RoleLevelEvent{3});
  ASSERT_EQ(Preferences::GetInt("RoleLevel"), 3);
  // The new level shows once the page is built again, hence the detour through the chips.
  ReopenWeapons();
  EXPECT_EQ(TextOf("Weapon2/Level"), "等级1");
  EXPECT_NE(Screen::Require("Weapon2/Name").Require<Text>().GetColor(), Lobby::kGreyedOut);
  OpenCard(kBottle);
  EXPECT_TRUE(IsShown("Break"));
}

/// The fire bottle's level 2 costs no item and has these gains, the drone's raises no damage, and the gel bomb is at
/// its top level.
class WeaponRowsTest : public WeaponsTest {
 protected:
  void Seed() override {
    // The workbook edited below has to exist first.
    PrepareSave();
    const std::filesystem::path file = *ExcelUtility::GetPath("SkillUpgrading.xlsx");
    Workbook book = Workbook::Decode(ReadFile(file));
    for (int row = 2; row <= book.LastRow(); ++row) {
      // Column 7 is the damage and -100 stands for an empty cell, so this step of the drone shows
      // no gain.
      if (book.Text(row, 1) == "402") book.SetText(row, 7, "-100");
      if (book.Text(row, 1) != "202") continue;
      // CostItemTypes, ConsumedNumber, Damage, Cooling, DamageRange, RangeDamageValue.
      for (const auto& [column, text] :
           {std::pair{5, "-100"}, {6, "-100"}, {7, "2"}, {10, "-0.5"}, {11, "-100"}, {12, "0"}}) {
        book.SetText(row, column, text);
      }
    }
    // The workbook is fully in memory by now, so its file can be overwritten; the temporary stream
    // closes at the end of this statement, which completes the file before anything reads it.
    std::ofstream(file, std::ios::binary) << book.Encode();
  }
};

TEST_F(WeaponRowsTest, GainsAndCostsShowOnlyWhatTheNextLevelReallyChanges) {
  // Level 10 is the last, so the card has no next row to take gains or a price from.
  Cached(kGel)->FoundationGrade = 10;
  SetWallet(100, 7);
  OpenWeapons();
  // The expected lists below follow this order: damage, range damage, cooldown, range.
  const std::vector<std::string> gains = {"Damage/Gain", "RangeDamage/Gain", "Cooldown/Gain", "Range/Gain"};
  const auto shown = [&] {
    std::vector<std::string> texts;
    for (const std::string& gain : gains) texts.push_back(TextOf(gain));
    return texts;
  };

  OpenCard(kMusket);
  EXPECT_THAT(shown(), testing::ElementsAre("+3", "", "", ""));
  CloseInfo();
  // A gain of 0, an empty cell and a cut of the cooldown, which is never applied, all show nothing.
  OpenCard(kBottle);
  EXPECT_THAT(shown(), testing::ElementsAre("+2", "", "", ""));
  EXPECT_EQ(TextOf("Cost/Coin/Have") + TextOf("Cost/Coin/Need"), "100/100");
  EXPECT_FALSE(IsShown("Cost/Prop"));
  CloseInfo();
  // An empty damage cell right after a weapon that showed a damage gain.
  OpenCard(kDrone);
  // The card is used again for each weapon, so the bottle's "+2" would still be here if an empty
  // cell left the label alone.
  EXPECT_THAT(shown(), testing::Each(""));
  CloseInfo();
  OpenCard(kGel);
  EXPECT_THAT(shown(), testing::Each(""));
  EXPECT_FALSE(IsShown("Cost"));
  EXPECT_FALSE(IsShown("Break"));
  EXPECT_EQ(TextOf("SkillInfo/Panel/Body/State"), "已满级");
  CloseInfo();
  EXPECT_EQ(TextOf("Weapon3/Progress/Text"), "已满级");

  // A step without an item: a full bar, and it costs only coins, adding no entry to the wallet.
  EXPECT_EQ(TextOf("Weapon2/Progress/Text"), "无需材料");
  EXPECT_EQ(Screen::Require("Weapon2/Progress").Require<Slider>().Value(), 1);
  // The bar is capped: 7 / 2 = 3.5 shows as 1.
  EXPECT_EQ(Screen::Require("Weapon1/Progress").Require<Slider>().Value(), 1) << "7 of 2";
  const ItemCounts before = Wallet().props;
  OpenCard(kBottle);
  Tap("Break");
  RunSeconds(0.5f);
  EXPECT_EQ(Grade(kBottle), 2);
  EXPECT_EQ(Wallet().Coin, 0);
  EXPECT_EQ(Wallet().props, before);
  // Taking the empty cell's -100 for an item's id would leave an entry under that key.
  EXPECT_FALSE(Wallet().props.Contains(-100));
}

}  // namespace
