// The chip page by taps: the grid, the pop-up, the board, locks and synthesis.

#include "config/chip_plan.h"
#include "config/equipment_global_data.h"
#include "config/global_base_data.h"
#include "config/grants.h"
#include "config/progress_cells.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "framework/events/lobby_events.h"
#include "support/battle_test.h"
#include "support/save_tools.h"
#include "ui/lobby/chip_inventory.h"
#include "ui/lobby/synthesis_ui.h"

using testing::ElementsAre, testing::HasSubstr, testing::Not;

namespace {

constexpr int kAll1 = 10101;
constexpr int kAll2 = 10201;
constexpr int kBullet3 = 10302;
constexpr char kGrid[] = "ChipGrid/Viewport/Content";

using Rows = std::vector<std::pair<std::string, bool>>;

// Sets up an exact inventory and loadout, then compares three views of it: the stored rows, the
// buttons of the grid and the chips worn in the current loadout. A worn chip keeps its row but has
// no button.
class ChipsTest : public BattleTest {
 protected:
  void OpenChips() {
    Tap("EquipmentTab");
    RunFrames(3);
  }

  /// Replaces the inventory with these rows, and the current loadout's first places with these chips.
  void SeedChips(const Rows& rows, const std::vector<int>& worn = {}) {
    // Exchanges all chips held for none, which empties the inventory before the new rows go in.
    Await(ExcelUtility::ExchangeChips(ExcelUtility::GetPlayGemstoneInExcel(), {}));
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row.first);
    Await(ExcelUtility::SetPlayInExcel(ids));
    // A lock goes to the topmost unlocked row of its id: give an id's locked rows first.
    for (size_t row = 0; row < rows.size(); ++row) {
      if (!rows[row].second) continue;
      Await(ExcelUtility::SetPlayGemstoneLockInExcel(rows[row].first, true));
    }
    auto& places = EquipmentGlobalData::GetEqUIPmentInIndex().buffs;
    // Clears the places first, so a chip from an earlier seed is not left beyond the new ones.
    std::ranges::fill(places, nullptr);
    for (size_t place = 0; place < worn.size(); ++place) {
      // Each place gets a copy of the record, so a worn chip shares no object with the table's own
      // data.
      places[place] =
          std::make_shared<Equipmentattributes>(*GlobalCacheData::GetIdToEquipData(std::to_string(worn[place])));
    }
    Await(LoadEquiment::SetEquipmentMatchingGemInExcel(EquipmentGlobalData::Loadouts()));
    EquipmentGlobalData::SetCurrentIndex(0);
    RunFrames(3);
  }

  static Rows StoredRows() { return ExcelUtility::GetPlayGemstoneLockInExcel(); }

  static std::vector<GemStoneDataUI*> Buttons() {
    std::vector<GemStoneDataUI*> buttons;
    const SceneObject& grid = SceneObject::Require(kGrid);
    for (int child = 0; child < grid.ChildCount(); ++child) {
      // Inactive children are skipped, so the positions match what a player sees. The list is
      // built at each call, as a rebuild of the grid may change it.
      if (grid.Child(child).IsActive()) buttons.push_back(&grid.Child(child).Require<GemStoneDataUI>());
    }
    return buttons;
  }
  /// Id, index and lock of each button, in grid order.
  static std::vector<std::tuple<int, int, bool>> Grid() {
    std::vector<std::tuple<int, int, bool>> grid;
    for (const GemStoneDataUI* button : Buttons()) {
      // The picture of the lock must agree with the flag; both are checked each time the grid is
      // read.
      EXPECT_EQ(button->Lock->alpha, button->isLock ? 1 : 0);
      EXPECT_TRUE(button->image->sprite) << "the icon comes from the chip's item row";
      grid.emplace_back(button->id, button->index, button->isLock);
    }
    return grid;
  }
  void TapButton(int position) {
    hands.Tap(Buttons().at(position)->Object());
    RunFrames();
  }
  // Places count from 0 and the board's slots from 1, so place 2 is `Slot3`. An empty place gives
  // 0.
  static int WornAt(int place) {
    const auto chip = EquipmentGlobalData::GetChipSlotInIndex(place);
    return chip ? chip->ID : 0;
  }
  void Grant(int id) {
    // The event goes out before the save is awaited, so the page may take up the chip while the
    // save is still under way.
    const Task<> save = GlobalData::GiveChips({id});
    EventCenter::TriggerEvent<EquipMentEvent>();
    Await(save);
  }
  // 7 is the notice on the synthesis button; any other number reads the one on the tab.
  static bool IsLit(int dot) {
    const char* path = dot == 7 ? "SynthesisButton/Notice" : "EquipmentTab/Notice";
    return SceneObject::Require(path).RequireChild("Dot").IsActiveSelf();
  }
  static void ExpectTip(std::string_view text) { EXPECT_EQ(TextOf("Tip/Text"), text); }
  static bool IsFilled(int slot) {
    return SceneObject::Require(fmt::format("Board/Slot{}", slot)).RequireChild("Icon").IsActiveSelf();
  }
  static int SynthesisIcons() {
    return SceneObject::Require("SynthesisPage/Panel/Body/Icons/Viewport/Content").ChildCount();
  }
};

TEST_F(ChipsTest, TheGridHidesTheWornCopyOnAnUnlockedRowAndALockChangesThePressedCopyOnly) {
  OpenChips();
  // Three copies of one chip: one locked, one worn.
  SeedChips({{"10101", true}, {"10101", false}, {"10101", false}, {"10302", false}}, {kAll1});
  // Four rows give three buttons, since the worn copy hides one unlocked row of 10101. The second
  // number counts the copies of one id from 1, so the spares are 1, locked, and 2, unlocked.
  EXPECT_THAT(Grid(),
              ElementsAre(std::tuple{kBullet3, 1, false}, std::tuple{kAll1, 1, true}, std::tuple{kAll1, 2, false}));
  EXPECT_TRUE(IsFilled(1));
  EXPECT_FALSE(IsFilled(2));
  EXPECT_EQ(Screen::TextOf(Buttons()[0]->Object().RequireChild("Kind/Mark")), "枪");

  // Lock the unlocked spare: its mark at once, one more locked row, and the locked face when it opens again.
  TapButton(2);
  EXPECT_EQ(TextOf("ChipPopup/Panel/Body/ChipName"), "通用芯片");
  EXPECT_EQ(TextOf("ChipPopup/Panel/Body/Quality"), "普通");
  Tap("ChipPopup/Panel/Body/Lock");
  EXPECT_THAT(Grid(),
              ElementsAre(std::tuple{kBullet3, 1, false}, std::tuple{kAll1, 1, true}, std::tuple{kAll1, 2, true}));
  Tap("ChipPopup/Panel/Close");
  RunFrames(3);
  EXPECT_THAT(StoredRows(), ElementsAre(std::pair{"10101", true}, std::pair{"10101", true}, std::pair{"10101", false},
                                        std::pair{"10302", false}));
  // After the rebuild both spares are still locked: the worn copy is the unlocked row.
  EXPECT_THAT(Grid(),
              ElementsAre(std::tuple{kBullet3, 1, false}, std::tuple{kAll1, 1, true}, std::tuple{kAll1, 2, true}));
  TapButton(1);
  EXPECT_TRUE(IsShown("ChipPopup/Panel/Body/Lock/Locked"));
  // Unlocking one shows one unlocked after the rebuild too; the marks follow the rows.
  Tap("ChipPopup/Panel/Body/Lock");
  Tap("ChipPopup/Panel/Close");
  RunFrames(3);
  // The rows of 10101 are now one locked and two unlocked. The worn copy hides one of the
  // unlocked, which leaves one button of each kind, the unlocked first.
  EXPECT_THAT(Grid(),
              ElementsAre(std::tuple{kBullet3, 1, false}, std::tuple{kAll1, 1, false}, std::tuple{kAll1, 2, true}));

  // Opened from the board, the pop-up offers removal and no lock.
  Tap("Board/Slot1");
  EXPECT_TRUE(IsShown("ChipPopup/Panel/Body/Remove"));
  EXPECT_FALSE(IsShown("ChipPopup/Panel/Body/Inlay"));
  EXPECT_FALSE(IsShown("ChipPopup/Panel/Body/Lock"));
  // A press outside closes it, and the removal is forgotten.
  TapAt({540, 400});
  RunFrames(3);
  EXPECT_FALSE(IsShown("ChipPopup/Panel"));
  // -1 is the state with no removal pending, and the chip is still worn.
  EXPECT_EQ(GlobalData::TemporaryIndex, -1);
  EXPECT_EQ(WornAt(0), kAll1);
}

TEST_F(ChipsTest, CopiesGrantedDuringPlayGetButtonsOfTheirOwnAndOneLockLocksOne) {
  OpenChips();
  SeedChips({{"10302", false}});
  for (int grant = 0; grant < 3; ++grant) Grant(kAll2);
  RunFrames(2);
  EXPECT_THAT(Grid(), ElementsAre(std::tuple{kBullet3, 1, false}, std::tuple{kAll2, 1, false},
                                  std::tuple{kAll2, 2, false}, std::tuple{kAll2, 3, false}));
  // Position 2 is the second of three equal copies; its mark must change and not its neighbours',
  // though the stored rows of one id cannot be told apart.
  TapButton(2);
  Tap("ChipPopup/Panel/Body/Lock");
  EXPECT_THAT(Grid(), ElementsAre(std::tuple{kBullet3, 1, false}, std::tuple{kAll2, 1, false},
                                  std::tuple{kAll2, 2, true}, std::tuple{kAll2, 3, false}));
  RunFrames(2);
  // Which row carries the lock does not matter, only that one of the three does.
  EXPECT_EQ(std::ranges::count(StoredRows(), std::pair<std::string, bool>{"10201", true}), 1);
}

TEST_F(ChipsTest, ALockOrAGrantWhoseSaveFailsIsTakenBackOnScreenAndSaysSo) {
  OpenChips();
  SeedChips({{"10302", false}, {"10101", false}});
  const auto grid = Grid();
  const Rows rows = StoredRows();
  TapButton(1);
  {
    FullDisk disk("PlayGemstone.xlsx");
    Tap("ChipPopup/Panel/Body/Lock");
    RunFrames(3);
  }
  ExpectTip("保存失败，锁定未改变");
  EXPECT_EQ(Grid(), grid) << "the mark goes with the failed save, with no rebuild";
  EXPECT_TRUE(IsShown("ChipPopup/Panel/Body/Lock/Unlocked"));
  EXPECT_EQ(StoredRows(), rows);
  // The lock works once saves do.
  Tap("ChipPopup/Panel/Body/Lock");
  RunFrames(3);
  EXPECT_TRUE(std::get<2>(Grid()[1]));
  Tap("ChipPopup/Panel/Close");
  RunFrames(3);
  EXPECT_TRUE(std::get<2>(Grid()[1])) << "after the rebuild too";

  // A granted chip whose save fails leaves neither a row nor a button, and its task says so.
  const size_t buttons = Buttons().size();
  {
    FullDisk disk("PlayGemstone.xlsx");
    // The task is held rather than awaited, so its failure can be read from it below.
    const Task<> save = GlobalData::GiveChips({kAll2});
    RunFrames(3);
    ASSERT_TRUE(save.IsDone());
    EXPECT_THROW(save.Result(), FileError);
  }
  RunFrames(3);
  EXPECT_EQ(Buttons().size(), buttons);
  EXPECT_EQ(StoredRows().size(), rows.size());
}

TEST_F(ChipsTest, ChipsInlaidByTapsFillTheBoardInOrderAndRaiseTheNextBattlesWeapon) {
  OpenChips();
  // One more chip than the board has places, so the full board can be tried with the ninth.
  SeedChips(Rows(9, {"10101", false}));
  for (int chip = 0; chip < 8; ++chip) {
    TapButton(0);
    Tap("ChipPopup/Panel/Body/Inlay");
    RunFrames(3);
    EXPECT_EQ(WornAt(chip), kAll1);
    // Each inlaid chip leaves the grid: 8 buttons after the first, 1 after the eighth.
    EXPECT_EQ(Buttons().size(), 8u - chip);
  }
  EXPECT_EQ(SceneObject::Require("Bonuses/Viewport/Content").ChildCount(), 9);

  // All eight places are taken: the pop-up says so, and the chip stays in the grid.
  TapButton(0);
  EXPECT_TRUE(IsShown("ChipPopup/Panel/Body/FullNote"));
  Tap("ChipPopup/Panel/Body/Inlay");
  RunFrames(3);
  EXPECT_EQ(Buttons().size(), 1u);
  EXPECT_EQ(WornAt(8), 0);

  Tap("Board/Slot3");
  Tap("ChipPopup/Panel/Body/Remove");
  RunFrames(3);
  EXPECT_EQ(WornAt(2), 0);
  EXPECT_EQ(Buttons().size(), 2u);
  // Wearing a chip does not take its row: nine rows are stored while seven chips are worn and two
  // are in the grid.
  EXPECT_EQ(StoredRows().size(), 9u);

  RestartAndEnter();
  OpenChips();
  EXPECT_EQ(Buttons().size(), 2u);
  EXPECT_FALSE(IsFilled(3));
  EXPECT_TRUE(IsFilled(8));
  // The weapon's damage before any chip, to compare with the one the battle hands out.
  const int base = GlobalCacheData::GetBasicsSkillData(1, false)->DamageValue;
  Tap("BattleTab");
  StartStage(1);
  RunSeconds(0.5f);
  const auto musket = std::ranges::find(GlobalData::PlayerData->BaseSkills, 1, &BasicsSkill::ID);
  ASSERT_NE(musket, GlobalData::PlayerData->BaseSkills.end());
  EXPECT_GT((*musket)->DamageValue, base);
  EndBattle();
}

TEST_F(ChipsTest, ASynthesisIsOneSaveThatShowsItsResultOnlyOnceSaved) {
  OpenChips();
  SeedChips(Rows(5, {"10101", false}));
  Grant(kAll1);
  Grant(kAll1);
  // Five copies and two grants make seven, enough for a synthesis of five, so the button and the
  // tab both light up.
  EXPECT_TRUE(IsLit(7));
  EXPECT_TRUE(IsLit(1));
  EXPECT_EQ(GlobalBaseData::UpLevelDic.ValueOr(GlobalBaseData::kSynthesisNotice, {}).size(), 1u);

  Tap("SynthesisButton");
  EXPECT_EQ(SynthesisIcons(), 5);
  {
    FullDisk disk("PlayGemstone.xlsx");
    Tap("SynthesisPage/Panel/Body/Combine");
    RunSeconds(1);
  }
  // The failed save gives back all seven rows, and neither the result nor its confirm button
  // shows.
  EXPECT_EQ(StoredRows(), Rows(7, {"10101", false}));
  EXPECT_NE(TextOf("SynthesisPage/Panel/Ribbon/Title"), "恭喜获得");
  ExpectTip("合成失败，芯片未消耗");
  EXPECT_FALSE(IsShown("SynthesisPage/Panel/Body/Confirm"));

  // A grant while the plan is shown leaves the plan as it is.
  Grant(kAll1);
  RunFrames(2);
  EXPECT_EQ(SynthesisIcons(), 5);
  EXPECT_EQ(SceneObject::FindComponent<Equipsynthesis>()->lis1.size(), 5u);

  Tap("SynthesisPage/Panel/Body/Combine");
  RunFrames(3);
  EXPECT_EQ(TextOf("SynthesisPage/Panel/Ribbon/Title"), "恭喜获得");
  EXPECT_EQ(SynthesisIcons(), 1);
  const Rows rows = StoredRows();
  // Eight rows less the five consumed plus the one made give four: three old chips and the new
  // one, which is stored last.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(std::ranges::count(rows, std::pair<std::string, bool>{"10101", false}), 3);
  EXPECT_EQ(GlobalCacheData::GetIdToEquipData(rows.back().first)->ComposeID, 2);
  // Three equal chips are too few for another synthesis, so both notices go out.
  EXPECT_FALSE(IsLit(7));
  EXPECT_FALSE(IsLit(1));
  EXPECT_FALSE(GlobalBaseData::IsHaveData(GlobalBaseData::kSynthesisNotice));
  EXPECT_THAT(ReadFile(dataFolder.Path() / "analytics.jsonl"), HasSubstr(R"("id":"EquipmentSynthesis",)"));
  Tap("SynthesisPage/Panel/Body/Confirm");
  RunFrames(3);
  EXPECT_FALSE(IsShown("SynthesisPage/Panel"));
  EXPECT_EQ(Buttons().size(), 4u);

  Tap("SynthesisButton");
  ExpectTip("暂无可合成的芯片");
  EXPECT_FALSE(IsShown("SynthesisPage/Panel"));
}

TEST_F(ChipsTest, AChipWornInALoadoutNotShownIsKeptOutOfASynthesis) {
  OpenChips();
  SeedChips(Rows(5, {"10101", false}));
  EXPECT_EQ(ChipStore::PlanSynthesis(false).consumed.size(), 5u);
  // Puts a chip into another loadout without showing it. One of the five copies is then spoken
  // for, and four are too few.
  EquipmentGlobalData::Loadouts().EquipmentMatching[2].buffs[0] =
      std::make_shared<Equipmentattributes>(*GlobalCacheData::GetIdToEquipData(std::to_string(kAll1)));
  EXPECT_TRUE(ChipStore::PlanSynthesis(false).IsEmpty());
  Grant(kAll1);
  // With a sixth copy five are free again, and one stays for the loadout.
  EXPECT_EQ(ChipStore::PlanSynthesis(false).consumed.size(), 5u);
}

}  // namespace
