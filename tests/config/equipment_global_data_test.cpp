/*
 * Checks the chip loadouts, which are kept as JSON in one workbook cell, and the board that shows
 * the chosen one. CurrentCenterIndex selects the loadout that the slot functions read and write;
 * it and the board are globals, so the fixture sets the index back to 0 for each test. Chips are
 * put on, taken off or switched, and a Restart shows what was saved.
 */
#include "config/equipment_global_data.h"

#include "config/progress_cells.h"
#include "engine/storage/preferences.h"
#include "framework/dispatchers.h"
#include "framework/events/lobby_events.h"
#include "support/config_test.h"

namespace {

using namespace EquipmentGlobalData;
using testing::ElementsAre;
using testing::HasSubstr;

std::shared_ptr<Equipmentattributes> Chip(int id) {
  const auto chip = std::make_shared<Equipmentattributes>();
  chip->ID = id;
  return chip;
}

struct FakeView : Component, ChipSlotView {
  // The position among the siblings is the slot index, so the order of the board's children must
  // match the places.
  void Init() override { chip = GetChipSlotInIndex(Object().SiblingIndex()); }
  bool BuffIsNull() const override { return !chip; }
  void SetAdvancedSkill(std::shared_ptr<Equipmentattributes> shown) override { chip = shown; }
  void UnloadData() override { chip = nullptr; }

  std::shared_ptr<Equipmentattributes> chip;
};

class LoadoutTest : public ConfigTest {
 protected:
  LoadoutTest() { CurrentCenterIndex = 0; }

  static void MakeBoard() {
    GemStonePrefab = SceneObject::Create("Board");
    for (int i = 0; i < 8; ++i) SceneObject::Create("Place", GemStonePrefab)->Add<FakeView>();
  }
  static std::string Cell() { return ExcelUtility::GetEquipmentMatchingGemInExcel().value_or(""); }
};

TEST_F(LoadoutTest, WornChipsAreThereAfterARestart) {
  MakeBoard();
  for (int id = 1; id <= 8; ++id) EXPECT_TRUE(GlobalData::SetChipInEquipment(Chip(id)));
  EXPECT_FALSE(GlobalData::SetChipInEquipment(Chip(9)));
  // Chips 1 to 8 fill the places and 9 is refused. The call without a chip empties place 2, which
  // held chip 3, so 9 goes there; place 7 then loses chip 8. The ids come back sorted and not in
  // the order of places.
  GlobalData::TemporaryIndex = 2;
  GlobalData::SetChipInEquipment();
  EXPECT_TRUE(GlobalData::SetChipInEquipment(Chip(9)));
  UnloadAdvancedSkillInExcel(7);
  Restart();

  EXPECT_THAT(arrangeId(), ElementsAre(1, 2, 4, 5, 6, 7, 9));
  EXPECT_EQ(GetChipSlotInIndex(2)->ID, 9);
  EXPECT_FALSE(GetChipSlotInIndex(7));
  EXPECT_THAT(Cell(), testing::StartsWith(R"({"EquipmentMatching":{"0":{"buffs":[{"ID":1,"Subtype":0,)"));
  EXPECT_THAT(Cell(), HasSubstr(R"("4":{"buffs":[null,null,)"));
}

TEST_F(LoadoutTest, ShortLoadoutsAreFilledUpAndBadKeysAndPlacesAreHarmless) {
  SetSheet("EquipmentMatchingGem.xlsx", {R"({"EquipmentMatching":{"0":{"buffs":[null,{"ID":7}]}}})"});
  // Index 9 has no loadout and falls back to loadout 0, whose place 1 holds chip 7. Loadouts have
  // 20 places: 19 is saved, while -1 and 20 are ignored.
  CurrentCenterIndex = 9;
  EXPECT_EQ(GetChipSlotInIndex(1)->ID, 7);
  EXPECT_EQ(Loadouts().EquipmentMatching.size(), 5);
  for (const int place : {-1, 19, 20}) SaveAdvancedSkillInExcel(place, Chip(place));
  EXPECT_EQ(GetChipSlotInIndex(20), nullptr);
  EXPECT_THAT(arrangeId(), ElementsAre(7, 19));
}

TEST_F(LoadoutTest, TypeNamesInTheCellChooseNoClass) {
  // The type names must be skipped as plain data. One of them sits among the loadout keys, where
  // it must not count as a sixth loadout.
  SetSheet("EquipmentMatchingGem.xlsx",
           {R"({"$type":"X.Loadouts, X","EquipmentMatching":{"$type":"X.Map, X","1":{"$type":"X.Slot, X",)"
            R"("buffs":[{"$type":"X.Chip, X","ID":7,"ComposeID":2}]}}})"});
  CurrentCenterIndex = 1;
  const auto chip = GetChipSlotInIndex(0);
  ASSERT_TRUE(chip);
  EXPECT_EQ(std::tuple(chip->ID, chip->ComposeID), std::tuple(7, 2));
  EXPECT_EQ(Loadouts().EquipmentMatching.size(), 5);
}

TEST_F(LoadoutTest, ADamagedCellIsNeverSavedOver) {
  SetSheet("EquipmentMatchingGem.xlsx", {R"({"EquipmentMatching":{"0":)"});
  // The change holds in memory for this run, but the unreadable cell stays as it was.
  SaveAdvancedSkillInExcel(0, Chip(3));
  EXPECT_THAT(arrangeId(), ElementsAre(3));
  Restart();
  EXPECT_EQ(Cell(), R"({"EquipmentMatching":{"0":)");
}

TEST_F(LoadoutTest, SwitchingRedrawsTheBoardAndSavesTheLatestKey) {
  CoroutineManager::CreateInstance();
  ThreadManager::CreateInstance();
  MakeBoard();
  TextPrefab = Build(R"({"children": [{"name": "Fixed"}, {"name": "Line"}, {"name": "Line"}]})");
  Loadouts().EquipmentMatching[2].buffs[3] = Chip(5);
  const auto refreshes = Listen<GemRefreshEvent>();
  // Two switches without a frame in between: the later one has to win on the board and in both
  // saved places. The sheet counts from 1, so index 2 is stored as \"3\".
  SetCurrentIndex(1);
  SetCurrentIndex(2);
  EXPECT_EQ(Preferences::GetInt("eq_index"), 2);

  RunUntil([&] { return !refreshes->empty(); });
  EXPECT_EQ(ExcelUtility::GetGlobalDataInExcel()[0], "3");
  EXPECT_FALSE(GemStonePrefab->Child(3).Require<FakeView>().BuffIsNull());
  EXPECT_EQ(TextPrefab->ChildCount(), 1);
}

TEST(MergeLists, KeepsEachIdAsOftenAsTheListThatHoldsItMost) {
  EXPECT_THAT(MergeLists({3, 5}, {5, 5}), ElementsAre(3, 5, 5));
  EXPECT_THAT(MergeLists({5, 3}, {3}), ElementsAre(3, 5));
  EXPECT_THAT(MergeLists({7, 5}, {5, 7}), ElementsAre(5, 7));
  // 2 is held once and twice, so it stays twice; 5 comes twice from the first list and 4 once from
  // the second. The result is sorted.
  EXPECT_THAT(MergeLists({5, 2, 5}, {2, 2, 4}), ElementsAre(2, 2, 4, 5, 5));
  EXPECT_THAT(MergeLists({}, {4}), ElementsAre(4));
}

}  // namespace
