#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/tasks/task.h"

/// Where the player's progress lies in the workbooks, apart from the wallet. Each writer is one `ExcelUtility::Write`,
/// and each reader one `ExcelUtility::Read`.
namespace ExcelUtility {

/// The team of assistants.
inline constexpr std::string_view kTeamWorkbook = "BattleAssistant.xlsx";
/// The upgrades that a battle starts with.
inline constexpr std::string_view kStartUpgradesWorkbook = "SkillValidation.xlsx";

// The current loadout's number, and the loadouts.
Task<> SaveGlobalData(std::string value);
std::vector<std::string> GetGlobalDataInExcel();
Task<> SetEquipmentMatchingGemInExcel(std::string value);
std::optional<std::string> GetEquipmentMatchingGemInExcel();

// Tables held as JSON in one cell, which is empty until the first save.
/// Column 1 holds the endless rewards, column 2 the gift codes.
Task<> SetEndLessData(std::string value, int col);
std::string GetEndLessInExcel();
std::string GetExchangeInExcel();
Task<> SetSignData(std::string value);
std::string GetSignInExcel();
Task<> SetAssistantDataData(std::string value);
std::string GetBattleAssistantInExcel();

// The upgrades taken at battle start.
Task<> SetSkillValidationExcelData(std::string_view name, std::string str);
std::optional<std::vector<std::string>> GetSkillValidationInExcel();
/// Fails on a sheet without any cell.
std::vector<std::string> GetSkillValidationInExcel(int type);

Task<> SaveLevelStarDataByIdInExcel(int id, std::string value);

// The chip inventory: one row for each copy.
Task<> SetPlayGemstoneInExcel(std::string value);
Task<> SetPlayInExcel(std::vector<std::string> lis);
/// Changes the topmost copy that is not yet as asked.
Task<> SetPlayGemstoneLockInExcel(std::string value, bool isLock);
/// Removes the bottom-most unlocked copy of each id, if it has one.
Task<> RemoveValueFromExcel(std::vector<std::string> list);
/// A synthesis: the removal and the addition in one save. Fails unless every consumed chip has an unlocked copy.
Task<> ExchangeChips(std::vector<std::string> consumed, std::vector<std::string> made);
std::vector<std::string> GetPlayGemstoneInExcel();
/// Each copy's id, and whether it is locked.
std::vector<std::pair<std::string, bool>> GetPlayGemstoneLockInExcel();

Task<> SetTimeToExlce(std::string value);
Task<> SetTimeInExcel(std::string value);
Task<> SaveRowColumnExcelData(std::string name, int row, int column, std::string value);
/// Replaces the first row whose id is `str[0]`.
Task<> SaveExcelData(std::string name, std::vector<std::string> str);

}  // namespace ExcelUtility
