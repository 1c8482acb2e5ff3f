/*
 * Answers lookups in the configuration workbooks. A typical reader opens a sheet, builds a
 * `RowTest` for its key column and lets `FindFirst` or `AllMatches` scan down from the first data
 * row; the row found goes back as raw text for `ClassFactory` to map. Readers differ in whether
 * the first or the last match wins and whether the key is compared as text or as an integer, which
 * matters when ids repeat or cells are malformed. Nothing is kept here between calls.
 */
#include "config/table_readers.h"

#include "config/progress_cells.h"
#include "config/records/level.h"
#include "config/records/rewards.h"
#include "engine/core/log.h"

namespace ExcelUtility {
namespace {

// Rows and columns count from 1, and row 1 is the header.
constexpr int kFirstRow = 2;
/// Below a header of three rows.
constexpr int kFirstRowOfTallHeader = 4;

// In "WavePick.xlsx" this column holds the stage, not a row id, so one key matches all waves of
// that stage.
constexpr int kId = 1;
// The column numbers follow the order of `FIELDS` in the records: `TexturePath` is the third field
// of `BasicsProperty`, `Type` the sixth, `RewardID` the eighth. A column moved in a sheet has to
// move in both places.
enum PropertyColumn { kItemTexture = 3, kItemType = 6, kItemRewardID = 8 };
constexpr int kChapter = 6;
// Each of the three groups takes four columns (monster, total, lot count, interval), so the
// monsters stand four apart and the boss follows at 16.
constexpr std::array kWaveMonsters = {4, 8, 12};
constexpr int kWaveBoss = 16;
constexpr int kBasicSkill = 2;
constexpr int kBeforeLevel = 3;
constexpr int kRewardCoins = 5;

constexpr std::string_view kProperty = "Property.xlsx";
constexpr std::string_view kLevelData = "LevelData.xlsx";
constexpr std::string_view kWavePick = "WavePick.xlsx";
constexpr std::string_view kSkillUpgrading = "SkillUpgrading.xlsx";

using RowTest = std::function<bool(const Sheet&, int row)>;

/// The cell is the key's decimal text; any other text is just no match.
RowTest TextKey(int column, int key) {
  // The key is turned into text once, not for each row. Key 7 matches "7" but not "07".
  return [column, text = std::to_string(key)](const Sheet& sheet, int row) { return sheet.Text(row, column) == text; };
}

/// A cell that is no integer fails the read.
RowTest IntegerKey(int column, int key) {
  return [=](const Sheet& sheet, int row) { return sheet.Int(row, column) == key; };
}

// Stops at the first match, so rows below it are never tested; with `IntegerKey`, a bad cell down
// there goes unnoticed. `AllMatches` tests every row.
std::optional<int> FindFirst(const Sheet& sheet, const RowTest& matches) {
  for (int row = kFirstRow, last = sheet.LastRow(); row <= last; ++row) {
    if (matches(sheet, row)) return row;
  }
  return std::nullopt;
}

std::vector<RowText> AllMatches(const Sheet& sheet, const RowTest& matches) {
  std::vector<RowText> rows;
  for (int row = kFirstRow, last = sheet.LastRow(); row <= last; ++row) {
    if (matches(sheet, row)) rows.push_back(sheet.Row(row));
  }
  return rows;
}

RowText FirstMatch(const Sheet& sheet, const RowTest& matches) {
  const std::optional<int> row = FindFirst(sheet, matches);
  return row ? sheet.Row(*row) : sheet.AbsentRow();
}

// Of rows with the same key the lowest in the sheet wins, so the whole sheet is scanned.
RowText LastMatch(const Sheet& sheet, const RowTest& matches) {
  const std::vector<RowText> rows = AllMatches(sheet, matches);
  return rows.empty() ? sheet.AbsentRow() : rows.back();
}

Sheet ReadByName(std::string_view excelName) { return Read(fmt::format("{}.xlsx", excelName)); }

// "Time.xlsx" is read without a header: rows 1 to 3 of its first column are separate values, each
// with its own fallback.
std::string TimeCell(int row, std::string_view ifEmpty) {
  const std::string text = Read("Time.xlsx").Text(row, 1);
  return text.empty() ? std::string(ifEmpty) : text;
}

}  // namespace

RowText GetPropertyDataInExcel(int id) { return FirstMatch(Read(kProperty), TextKey(kId, id)); }

std::vector<RowText> GetAllPropertyDataInExcel() { return Read(kProperty).Rows(kFirstRow); }

std::optional<RowText> GetPropDataByAssistantID(int id) {
  const Sheet items = Read(kProperty);
  const RowTest isFragment = TextKey(kItemType, BasicsProperty::kFragment), isOwn = TextKey(kItemRewardID, id);
  // Both tests must hold in the same row, because `RewardID` alone may also name a chip.
  const auto row =
      FindFirst(items, [&](const Sheet& sheet, int row) { return isFragment(sheet, row) && isOwn(sheet, row); });
  return row ? std::optional(items.Row(*row)) : std::nullopt;
}

OrderedMap<int, std::string> GetLoadPathByID() {
  const Sheet items = Read(kProperty);
  OrderedMap<int, std::string> icons;
  for (int row = kFirstRow; row <= items.LastRow(); ++row) {
    const std::optional<int> id = TryParseInt(items.Text(row, kItemRewardID));
    // Items whose `RewardID` is no integer are left out. A repeated one fails the whole read,
    // since the map can hold only one icon for each id.
    if (id && !icons.TryAdd(*id, items.Text(row, kItemTexture))) {
      throw DataError("{}: row {}, column {}: {} is repeated", kProperty, row, int{kItemRewardID}, *id);
    }
  }
  return icons;
}

std::vector<std::optional<std::string>> GetIdInPropertyExcel(const std::vector<int>& types) {
  const Sheet items = Read(kProperty);
  std::vector<std::optional<std::string>> ids;
  for (int row = kFirstRow; row <= items.LastRow(); ++row) {
    if (std::ranges::count(types, items.Int(row, kItemType)) > 0) ids.emplace_back(items.Text(row, kId));
  }
  // This only ever lengthens the list: with a last row of 10 there are nine data rows, so at most
  // nine ids, and the result has ten entries with at least one absent at the end.
  ids.resize(items.LastRow());
  return ids;
}

// Unlike `GetPropertyDataInExcel`, an id cell that is no integer fails the read if it stands above
// the match.
RowText GetIdInPropertyExcel(int id) { return FirstMatch(Read(kProperty), IntegerKey(kId, id)); }

RowText GetLevelDataByID(int id) { return LastMatch(Read(kLevelData), TextKey(kId, id)); }

OrderedMap<int, std::vector<RowText>> GetAllLevelDatas() {
  const Sheet stages = Read(kLevelData);
  OrderedMap<int, std::vector<RowText>> chapters;
  for (int row = kFirstRow; row <= stages.LastRow(); ++row)
    chapters[stages.Int(row, kChapter)].push_back(stages.Row(row));
  return chapters;
}

// Takes the stage's first row, while `GetLevelDataByID` takes its last; the two agree as long as
// stage ids are unique.
int GetCurrLevelPage(int level) {
  const Sheet stages = Read(kLevelData);
  const std::optional<int> row = FindFirst(stages, IntegerKey(kId, level));
  return row ? stages.Int(*row, kChapter) : -1;
}

std::vector<RowText> GetAllWavePickInExcel(int id) { return AllMatches(Read(kWavePick), TextKey(kId, id)); }

void GetEndLessDataInExcel(std::vector<std::string>& noBoss, std::vector<std::string>& boss) {
  noBoss.clear();
  boss.clear();
  const Sheet waves = Read(kWavePick);
  for (const RowText& wave : AllMatches(waves, IntegerKey(kId, WavePick::kEndlessStage))) {
    for (const int column : kWaveMonsters) {
      // A `RowText` carries its row number in the sheet, which lets single cells be read again by
      // column.
      const std::string& monster = waves.Text(wave.row, column);
      if (std::ranges::count(noBoss, monster) == 0) noBoss.push_back(monster);
    }
    if (const std::string& id = waves.Text(wave.row, kWaveBoss); !id.empty()) boss.push_back(id);
  }
}

std::vector<RowText> GetAllSkillUpgradingInExcel(int skillId) {
  return AllMatches(Read(kSkillUpgrading), TextKey(kBasicSkill, skillId));
}

RowText GetSkillUpgradingInExcel(int id) { return LastMatch(Read(kSkillUpgrading), TextKey(kId, id)); }

RowText GetRoleUpgradingInExcel(int level) {
  RowText step = FirstMatch(Read("RoleUpgrading.xlsx"), IntegerKey(kBeforeLevel, level));
  // An absent first cell means that no step starts from `level`. Cutting the row to that cell
  // gives the one-entry row that marks the top level.
  if (!step.cells.front()) step.cells.resize(1);
  return step;
}

std::vector<RowText> GetRoleCultureAllInExcel() {
  Log::Info("获取角色培养所有数据");
  // This sheet has the tall header, so its data starts at row 4.
  return GetExcelAllContent("RoleCulture");
}

std::array<std::string, 6> GetStarrewardsInExcel(int row, int star) {
  const Sheet rewards = Read("Rewards.xlsx");
  // Added in 64 bits and then clamped, so a huge `row` cannot overflow. Row 4 with star 2 reads
  // sheet row 7; if ids run from 1 without gaps, star 0 is the row of id 4 itself and stars 1 to 3
  // are the tiers after it.
  const int sheetRow = Saturate(std::int64_t{row} + star + 1);
  std::array<std::string, 6> cells;
  // Reads columns 5 to 10 as plain text; no item or count is drawn here.
  for (int column = kRewardCoins; std::string & cell : cells) cell = rewards.Text(sheetRow, column++);
  return cells;
}

RowText GetSignInInExcel(int id) { return FirstMatch(Read("SignIn.xlsx"), TextKey(kId, id)); }

OrderedMap<int, int> GetPropertyDataInRewards(const std::vector<int>& ids) {
  OrderedMap<int, int> items;
  for (const int id : ids) {
    // Each id gets a fresh record and so its own draw, even when the same id is listed twice.
    const auto reward = ClassFactory::CreateClass<BasicRewards>(GetExcelContentById(id, "Rewards"));
    for (const auto& [item, count] : reward->GetPropDic()) {
      // Drops the id -100, which gathers empty item cells and also comes from a reward id that has
      // no row.
      if (item >= 0) items[item] = SaturatingAdd(items.ValueOr(item), count);
    }
  }
  return items;
}

RowText GetExcelContentById(int id, std::string_view excelName) {
  return LastMatch(ReadByName(excelName), [id, hasId = TextKey(kId, id)](const Sheet& sheet, int row) {
    if (!hasId(sheet, row)) return false;
    // Logged inside the test, so a missing id logs nothing and a repeated id logs once for each of
    // its rows.
    Log::Info("获取奖励:{0}  id:{0}", id);
    return true;
  });
}

std::vector<RowText> GetExcelAllContent(std::string_view excelName) {
  return ReadByName(excelName).Rows(kFirstRowOfTallHeader);
}

std::vector<RowText> GetRedeemCodeInExcel(std::string_view excelName) { return ReadByName(excelName).Rows(kFirstRow); }

// One entry holding the whole cell, commas included. It is the cell that `BattleAssistant::Save`
// writes.
std::vector<std::string> GetTeamAssistantDataInExcel() { return {Read(kTeamWorkbook).Text(2, 1)}; }

std::string GetGlobalTimeInExcel() { return TimeCell(1, "0"); }
std::string GetGlobalTimeTwoInExcel() { return TimeCell(2, "1"); }
std::string GetGlobalTimeThreeInExcel() { return TimeCell(3, ""); }

}  // namespace ExcelUtility
