/*
 * Checks the cells of progress that ExcelUtility keeps in workbooks: where the files lie, how
 * writes are queued and what a failed save undoes. A write changes the copy in memory at once and
 * returns a task that ends with its save. Reads therefore answer from memory, while OnDisk shows
 * the file itself. Saboteurs and a FullDisk hold up or fail chosen saves, and a restart or quit
 * must first bring the pending writes to an end.
 */
#include "config/progress_cells.h"

#include <atomic>
#include <latch>

#include "config/store_test.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"

using namespace ExcelUtility;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Pair, testing::ThrowsMessage;

namespace {

using ProgressCellsTest = StoreTest;
constexpr const char* kChips = "PlayGemstone.xlsx";

TEST_F(ProgressCellsTest, OnlyTheFolderTableNamesAWorkbook) {
  EXPECT_EQ(GetPath("Property.xlsx"), Folders::Data() / "ExcelFiles/GoldCoin/Property.xlsx");
  // The lookup is exact: a different case, a missing extension, an unlisted name and a path
  // leading upwards all find nothing.
  for (const char* name : {"property.xlsx", "Property", "Skill.xlsx", "../Property.xlsx"}) EXPECT_FALSE(GetPath(name));
  EXPECT_THROW(Read("Skill.xlsx"), FileError);
  EXPECT_THROW(Read("Property.xlsx"), FileError);
  // Writing to a workbook that does not exist fails and creates no file, as the empty folder
  // shows.
  EXPECT_THROW(Await(SetSignData("{}")), FileError);
  EXPECT_THAT(SavedFiles(Folders::Data()), IsEmpty());
}

TEST_F(ProgressCellsTest, WritesOfTheLastFrameAreThereAfterARestart) {
  for (const char* name :
       {"Global", "EquipmentMatchingGem", "EndLessData", "Sign", "BattleAssistant", "SkillValidation"}) {
    Put(name + std::string(".xlsx"), {});
  }
  EXPECT_FALSE(GetEquipmentMatchingGemInExcel());
  EXPECT_FALSE(GetSkillValidationInExcel());
  EXPECT_EQ(GetSignInExcel(), "");
  // With an empty workbook the readers differ: two give no value, the sign cell gives an empty
  // text, and the global data throws.
  EXPECT_THROW(GetGlobalDataInExcel(), DataError);

  SaveGlobalData("2");
  SetEquipmentMatchingGemInExcel("loadouts");
  SetEndLessData("endless", 1);
  SetEndLessData("codes", 2);
  SetSignData("days");
  SetAssistantDataData("team");
  // Each call adds a row, and a repeated id is kept.
  for (const char* id : {"7", "5", "7"}) SetSkillValidationExcelData("SkillValidation.xlsx", id);
  // Nothing was awaited and no frame has run, so the restart itself has to carry all these writes
  // to disk.
  Restart();
  EXPECT_THAT(GetGlobalDataInExcel(), ElementsAre("2"));
  EXPECT_EQ(GetEquipmentMatchingGemInExcel(), "loadouts");
  EXPECT_THAT((Texts{GetEndLessInExcel(), GetExchangeInExcel(), GetSignInExcel(), GetBattleAssistantInExcel()}),
              ElementsAre("endless", "codes", "days", "team"));
  EXPECT_THAT(*GetSkillValidationInExcel(), ElementsAre("7", "5", "7"));
}

TEST_F(ProgressCellsTest, HundredsOfOverlappingWritesArriveInOrder) {
  options.virtualStart.reset();
  Restart();
  Put(kChips, {{"ID"}});
  Put("Sign.xlsx", {});
  Texts chips;
  for (int i = 0; i < 400; ++i) {
    SetPlayGemstoneInExcel(chips.emplace_back(std::to_string(i)));
    SetSignData(chips.back());
    Preferences::SetInt("chips", i);
    ASSERT_EQ(GetPlayGemstoneInExcel(), chips);
    // Running frames only after every third write lets new writes pile up while earlier ones are
    // still being saved.
    if (i % 3 == 0) RunFrames();
  }
  Restart();
  EXPECT_EQ(GetPlayGemstoneInExcel(), chips);
  EXPECT_EQ(GetSignInExcel(), "399");
  EXPECT_EQ(Preferences::GetInt("chips"), 399);
}

TEST_F(ProgressCellsTest, AStuckDiskHoldsUpNoFrameAndNoRead) {
  options.virtualStart.reset();
  Restart();
  Put("Sign.xlsx", {{"old"}});
  std::latch isUnstuck(1);
  // The save blocks on the latch, so the frames below can run only if saving happens away from the
  // test's thread.
  SetSaveSaboteur([&](SaveStep, const std::filesystem::path&) {
    isUnstuck.wait();
    return 0;
  });
  const Task<> save = SetSignData("new");
  Preferences::SetInt("day", 1);
  RunFrames(10);
  EXPECT_EQ(GetSignInExcel(), "new");
  EXPECT_EQ(OnDisk("Sign.xlsx").Text(1, 1), "old");
  EXPECT_FALSE(save.IsDone());
  // Must come before Quit, which sees the save through and could otherwise wait for it without
  // end.
  isUnstuck.count_down();
  Quit();
  SetSaveSaboteur({});
  EXPECT_TRUE(save.IsDone());
}

TEST_F(ProgressCellsTest, ALastSaveThatFailsAtTheQuitIsLoggedByNameAndLeavesTheOldFile) {
  options.virtualStart.reset();
  Restart();
  Put("Sign.xlsx", {{"old"}});
  // The first save is held up, so the second write is still waiting at the quit; every later save fails.
  std::latch isUnstuck(1);
  // Atomic because saves run on another thread. Only the Write step counts, so the first save sees
  // 0 and waits, and later ones see 1 or more and fail.
  std::atomic<int> saves = 0;
  SetSaveSaboteur([&](SaveStep step, const std::filesystem::path&) {
    if (step != SaveStep::Write) return 0;
    if (saves++ > 0) return ENOSPC;
    isUnstuck.wait();
    return 0;
  });
  const LogSpy log;
  const Task<> first = SetSignData("first");
  RunFrames(2);
  const Task<> last = SetSignData("last");
  Preferences::SetInt("day", 1);
  isUnstuck.count_down();
  Quit();
  SetSaveSaboteur({});
  EXPECT_NO_THROW(first.Result());
  // The quit may leave this task unfinished, and Result is asked only if it is done; the log has
  // to name the file in either case.
  if (last.IsDone()) EXPECT_THROW(last.Result(), FileError);
  EXPECT_GE(log.Count("Sign.xlsx: No space"), 1);
  EXPECT_EQ(log.Count("preferences.json: No space"), 1);
  EXPECT_EQ(OnDisk("Sign.xlsx").Text(1, 1), "first");
}

TEST_F(ProgressCellsTest, AFailedSaveTakesBackItsOwnChangeOnly) {
  Put(kChips, {{"ID"}, {"1"}, {"1"}});
  const LogSpy log;
  const FullDisk disk(kChips, 1);
  const Task<> synthesis = ExchangeChips({"1", "1"}, {"2"});
  // Uses the chip 2 that exists only through the unsaved synthesis. When that is undone, this
  // exchange has nothing to give up and fails with a DataError instead of making a 3. The grant
  // depends on neither and stays.
  const Task<> dependent = ExchangeChips({"2"}, {"3"});
  const Task<> grant = SetPlayGemstoneInExcel("9");
  EXPECT_THROW(Await(synthesis), FileError);
  EXPECT_THROW(Await(dependent), DataError);
  Await(grant);
  EXPECT_EQ(log.Count("PlayGemstone.xlsx: No space"), 1);
  EXPECT_THAT(GetPlayGemstoneInExcel(), ElementsAre("1", "1", "9"));
  Restart();
  EXPECT_THAT(GetPlayGemstoneInExcel(), ElementsAre("1", "1", "9"));
}

TEST_F(ProgressCellsTest, LocksGoTopDownAndRemovalsBottomUpPastLockedCopies) {
  Put(kChips, {{"ID"}, {"a", "1"}, {"a"}, {"b"}, {"a"}, {"c"}, {"a", "1"}});
  // Locking takes the first unlocked "a" from the top, row 3, and unlocking the first locked one,
  // row 2. The removal then starts at the bottom, skips the locked row 7 and deletes row 5. An
  // unknown text and the header are left alone.
  SetPlayGemstoneLockInExcel("a", true);
  SetPlayGemstoneLockInExcel("a", false);
  RemoveValueFromExcel({"a", "none", "ID"});
  EXPECT_THAT(GetPlayGemstoneLockInExcel(),
              ElementsAre(Pair("a", false), Pair("a", true), Pair("b", false), Pair("c", false), Pair("a", true)));
  // Only one "a" is unlocked, so the whole exchange is refused and "b" is kept as well.
  EXPECT_THROW(Await(ExchangeChips({"b", "a", "a"}, {"z"})), DataError);
  Await(ExchangeChips({"a", "c"}, {"y", "z"}));
  EXPECT_THAT(GetPlayGemstoneInExcel(), ElementsAre("a", "b", "a", "y", "z"));
}

TEST_F(ProgressCellsTest, StarsGoToTheFirstRowOfTheirStage) {
  Put("LevelData.xlsx", {{"ID"}, {"1"}, {"02"}, {"2"}});
  const LogSpy log;
  const FullDisk disk("LevelData.xlsx", 0);
  // Ids are compared as integers, so "02" in row 3 matches before "2" in row 4. The stars go into
  // column 18.
  Await(SaveLevelStarDataByIdInExcel(2, "3"));
  Await(SaveLevelStarDataByIdInExcel(9, "1"));
  EXPECT_EQ(OnDisk("LevelData.xlsx").Text(3, 18), "3");
  EXPECT_EQ(log.Count("关卡ID未找到"), 1);
  // The unknown stage 9 is logged and causes no save.
  EXPECT_EQ(disk.Attempts(), 1);

  Await(SaveExcelData("LevelData.xlsx", Texts(18, "1")));
  EXPECT_EQ(OnDisk("LevelData.xlsx").Text(2, 18), "1");
  Await(SaveRowColumnExcelData("LevelData.xlsx", 2, 1, "x"));
  // The search reads ids from the top, so the bad one in row 2 stops it before it reaches the
  // match in row 3.
  EXPECT_THAT([&] { Await(SaveLevelStarDataByIdInExcel(2, "1")); },
              ThrowsMessage<DataError>(HasSubstr("LevelData.xlsx: row 2, column 1")));
}

}  // namespace
