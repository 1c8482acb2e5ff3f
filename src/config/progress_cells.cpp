/*
 * Maps each kind of progress to fixed cells or rows of a workbook. Single values and JSON tables
 * go through `WriteCell` to an address that their reader repeats, so the two must change together.
 * Chips, stars and whole rows are edited in a callback given to `Write`, which looks for the row
 * first and then changes it. Every change to the number of chips passes through `ChangeChips`,
 * while a lock only rewrites a cell of an existing row.
 */
#include "config/progress_cells.h"

#include "config/excel_utility.h"
#include "engine/core/log.h"

namespace ExcelUtility {
namespace {

using Texts = std::vector<std::string>;

constexpr std::string_view kGlobal = "Global.xlsx";
constexpr std::string_view kLoadouts = "EquipmentMatchingGem.xlsx";
constexpr std::string_view kEndless = "EndLessData.xlsx";
constexpr std::string_view kSign = "Sign.xlsx";
constexpr std::string_view kTeam = kTeamWorkbook;
constexpr std::string_view kStartUpgrades = kStartUpgradesWorkbook;
constexpr std::string_view kStages = "LevelData.xlsx";
constexpr std::string_view kChips = "PlayGemstone.xlsx";
constexpr std::string_view kTime = "Time.xlsx";

// Row 1 of the sheets searched by id is a header, so searches and chip removals stop short of it.
constexpr int kFirstDataRow = 2;
constexpr int kIdColumn = 1;
constexpr int kLoadoutRow = 3;
constexpr int kStarColumn = 18;
constexpr int kLockColumn = 2;
constexpr std::string_view kLocked = "1";

// A blank id cell inside the range stays in the result as an empty text, so positions still match
// rows.
Texts Ids(const Sheet& sheet, int firstRow) {
  Texts ids;
  for (int row = firstRow; row <= sheet.LastRow(); ++row) ids.push_back(sheet.Text(row, kIdColumn));
  return ids;
}

// Gives the topmost match, or none when no data row fits; callers must test the result before
// using it as a row.
template <class Matches>
std::optional<int> FindRow(const Sheet& sheet, Matches matches) {
  for (int row = kFirstDataRow; row <= sheet.LastRow(); ++row) {
    if (matches(row)) return row;
  }
  return std::nullopt;
}

// Any text but "1" counts as unlocked, so a chip just appended, with nothing in this column, is
// unlocked.
bool IsLocked(const auto& chips, int row) { return chips.Text(row, kLockColumn) == kLocked; }

// The empty check keeps an empty id from matching a blank row.
bool IsChip(const auto& chips, int row, const std::string& id, bool isLocked) {
  return !id.empty() && chips.Text(row, kIdColumn) == id && IsLocked(chips, row) == isLocked;
}

// Searches upwards from the bottom and ends at row 1, the header, when no copy fits; that is the
// false result. It reads the book being changed, so asking for the same id twice takes two
// different copies.
bool RemoveUnlocked(Workbook& chips, const std::string& id) {
  int row = chips.LastRow();
  while (row >= kFirstDataRow && !IsChip(chips, row, id, false)) --row;
  if (row >= kFirstDataRow) chips.DeleteRow(row);
  return row >= kFirstDataRow;
}

void Append(Workbook& book, const std::string& id) { book.SetText(book.LastRow() + 1, kIdColumn, id); }

// Without a header, an appended chip could land in row 1, which the chip readers skip, so such a
// sheet is refused before any change.
Task<> ChangeChips(std::function<void(Workbook&)> change) {
  return Write(kChips, [change](const Sheet& before, Workbook& chips) {
    if (before.IsEmpty()) throw DataError("the header row is missing");
    change(chips);
    return true;
  });
}

}  // namespace

Task<> SaveGlobalData(std::string value) { return WriteCell(kGlobal, kLoadoutRow, 1, std::move(value)); }

// Flattens the rows from row 3 down into one list, row after row; the first entry is the cell that
// `SaveGlobalData` writes.
Texts GetGlobalDataInExcel() {
  Texts texts;
  for (const RowText& row : Read(kGlobal).Rows(kLoadoutRow)) {
    for (const auto& cell : row.cells) texts.push_back(*cell);
  }
  return texts;
}

Task<> SetEquipmentMatchingGemInExcel(std::string value) { return WriteCell(kLoadouts, 1, 1, std::move(value)); }

// None means a sheet without cells, which callers can tell apart from a stored text.
std::optional<std::string> GetEquipmentMatchingGemInExcel() {
  const Sheet sheet = Read(kLoadouts);
  if (sheet.IsEmpty()) return std::nullopt;
  return sheet.Text(sheet.LastRow(), sheet.LastColumn());
}

Task<> SetEndLessData(std::string value, int col) { return WriteCell(kEndless, 1, col, std::move(value)); }

std::string GetEndLessInExcel() { return Read(kEndless).Text(1, 1); }

std::string GetExchangeInExcel() { return Read(kEndless).Text(1, 2); }

Task<> SetSignData(std::string value) { return WriteCell(kSign, 1, 1, std::move(value)); }

std::string GetSignInExcel() { return Read(kSign).Text(1, 1); }

Task<> SetAssistantDataData(std::string value) { return WriteCell(kTeam, 1, 1, std::move(value)); }

std::string GetBattleAssistantInExcel() { return Read(kTeam).Text(1, 1); }

// Adds a row below the last one and doesn't look for duplicates, so storing the same text twice
// leaves two rows.
Task<> SetSkillValidationExcelData(std::string_view name, std::string str) {
  return Write(name, [str](const Sheet&, Workbook& book) {
    Append(book, str);
    return true;
  });
}

// The emptiness check comes first because the overload below fails on a sheet without cells.
std::optional<Texts> GetSkillValidationInExcel() {
  if (Read(kStartUpgrades).IsEmpty()) return std::nullopt;
  return GetSkillValidationInExcel(0);
}

// The argument is ignored. Reading starts at row 1, since this sheet is filled from its first row
// and has no header to skip.
Texts GetSkillValidationInExcel(int) { return Ids(Read(kStartUpgrades), 1); }

Task<> SaveLevelStarDataByIdInExcel(int id, std::string value) {
  Log::Info("根据关卡ID修改通关星数:{}  value:{}", id, value);
  // The callback holds its own copies of what it captures, so the shared flag carries its finding
  // back to this coroutine for the log after the save.
  const auto isFound = std::make_shared<bool>();
  co_await Write(kStages, [=](const Sheet& before, Workbook& book) {
    const auto row = FindRow(before, [&](int each) { return before.Int(each, kIdColumn) == id; });
    if (row) book.SetText(*row, kStarColumn, value);
    // An unknown stage changes no cell and yields false; here that is only logged, not thrown.
    return *isFound = row.has_value();
  });
  *isFound ? Log::Info("LevelData保存成功:关卡{}星数{}", id, value) : Log::Info("关卡ID未找到");
}

Task<> SetPlayGemstoneInExcel(std::string value) { return SetPlayInExcel({std::move(value)}); }

// An exchange that consumes nothing, so it appends one unlocked row per id, duplicates included.
Task<> SetPlayInExcel(Texts lis) { return ExchangeChips({}, std::move(lis)); }

Task<> SetPlayGemstoneLockInExcel(std::string value, bool isLock) {
  return Write(kChips, [=](const Sheet& before, Workbook& chips) {
    // Looks for a copy in the opposite state: with one of two copies locked, locking again takes
    // the other. When no copy is left to change, the sheet stays as it is.
    const auto row = FindRow(before, [&](int each) { return IsChip(before, each, value, !isLock); });
    if (row) chips.SetText(*row, kLockColumn, isLock ? kLocked : "");
    return true;
  });
}

// An id without an unlocked copy is passed over, whereas `ExchangeChips` fails on it.
Task<> RemoveValueFromExcel(Texts list) {
  return ChangeChips([list](Workbook& chips) {
    for (const std::string& id : list) RemoveUnlocked(chips, id);
  });
}

Task<> ExchangeChips(Texts consumed, Texts made) {
  return ChangeChips([consumed, made](Workbook& chips) {
    // Removal comes before addition, so a chip made here can't pay for itself: consuming 5 and 5
    // to make 5 needs two unlocked copies beforehand.
    for (const std::string& id : consumed) {
      if (!RemoveUnlocked(chips, id)) throw DataError("there is no unlocked chip {}", id);
    }
    for (const std::string& id : made) Append(chips, id);
  });
}

Texts GetPlayGemstoneInExcel() { return Ids(Read(kChips), kFirstDataRow); }

// Keeps the row order of `GetPlayGemstoneInExcel`: entry 0 of both is row 2.
std::vector<std::pair<std::string, bool>> GetPlayGemstoneLockInExcel() {
  const Sheet chips = Read(kChips);
  std::vector<std::pair<std::string, bool>> locks;
  for (int row = kFirstDataRow; row <= chips.LastRow(); ++row) {
    locks.emplace_back(chips.Text(row, kIdColumn), IsLocked(chips, row));
  }
  return locks;
}

// Shares its sheet with `SetTimeInExcel`, but in row 3 instead of row 1, so neither overwrites the
// other.
Task<> SetTimeToExlce(std::string value) { return WriteCell(kTime, 3, 1, std::move(value)); }

Task<> SetTimeInExcel(std::string value) { return WriteCell(kTime, 1, 1, std::move(value)); }

// The texts are taken by value so that the coroutine still owns them while it waits for the save.
Task<> SaveRowColumnExcelData(std::string name, int row, int column, std::string value) {
  Log::Info("根据行列修改Excel");
  co_await WriteCell(name, row, column, value);
  Log::Info("写入完成");
}

Task<> SaveExcelData(std::string name, Texts str) {
  co_await Write(name, [str](const Sheet& before, Workbook& book) {
    // The row must cover every column of the sheet, as the loop below indexes `str` by column.
    // With four columns, three texts fail, and a fifth would be ignored.
    if (std::ssize(str) < before.LastColumn()) throw DataError("the new row is too short");
    const auto row = FindRow(before, [&](int each) { return before.Text(each, kIdColumn) == str[0]; });
    // `row` is part of the loop condition, so nothing is written when the id isn't found.
    for (int column = 1; row && column <= before.LastColumn(); ++column) book.SetText(*row, column, str[column - 1]);
    return row.has_value();
  });
  Log::Info("写入完成");
}

}  // namespace ExcelUtility
