#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/excel_utility.h"
#include "engine/core/ordered_map.h"
#include "framework/class_factory.h"

/// One reader for each question that is asked of the configuration workbooks. `ClassFactory::CreateClass` makes a
/// record of a row. Finding nothing is no failure: unless a reader says otherwise, it then yields a row of absent
/// entries, which maps to -100 throughout.
namespace ExcelUtility {

// Items.
RowText GetPropertyDataInExcel(int id);
std::vector<RowText> GetAllPropertyDataInExcel();
/// The assistant's fragment item.
std::optional<RowText> GetPropDataByAssistantID(int id);
/// Each item's icon, by `RewardID`.
OrderedMap<int, std::string> GetLoadPathByID();
/// The ids of the items of these types, and then absent entries: one entry for each row of the sheet.
std::vector<std::optional<std::string>> GetIdInPropertyExcel(const std::vector<int>& types);
RowText GetIdInPropertyExcel(int id);

// Stages and waves.
RowText GetLevelDataByID(int id);
/// By chapter.
OrderedMap<int, std::vector<RowText>> GetAllLevelDatas();
/// The stage's chapter, or -1.
int GetCurrLevelPage(int level);
std::vector<RowText> GetAllWavePickInExcel(int id);
/// The endless stage's monsters, each once, and its bosses, once for each wave.
void GetEndLessDataInExcel(std::vector<std::string>& noBoss, std::vector<std::string>& boss);

// Lobby levels.
std::vector<RowText> GetAllSkillUpgradingInExcel(int skillId);
RowText GetSkillUpgradingInExcel(int id);
/// The step that starts from `level`. At the top level, a row of one absent entry.
RowText GetRoleUpgradingInExcel(int level);
std::vector<RowText> GetRoleCultureAllInExcel();

// Rewards.
/// Coins, diamonds and two items with their counts, from the sheet's row `row + star + 1`, whatever its id.
std::array<std::string, 6> GetStarrewardsInExcel(int row, int star);
RowText GetSignInInExcel(int id);
/// One draw of the items of these rewards, summed.
OrderedMap<int, int> GetPropertyDataInRewards(const std::vector<int>& ids);

// Any workbook, named without its suffix.
RowText GetExcelContentById(int id, std::string_view excelName);
/// From row 4.
std::vector<RowText> GetExcelAllContent(std::string_view excelName);
/// From row 2.
std::vector<RowText> GetRedeemCodeInExcel(std::string_view excelName);

// Single cells.
std::vector<std::string> GetTeamAssistantDataInExcel();
std::string GetGlobalTimeInExcel();
std::string GetGlobalTimeTwoInExcel();
std::string GetGlobalTimeThreeInExcel();

}  // namespace ExcelUtility
