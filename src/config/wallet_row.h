#pragma once

#include <functional>

#include "config/excel_utility.h"

/// Where the wallet lies.
namespace WalletRow {

constexpr std::string_view kFile = "Diamond.xlsx";
constexpr int kRow = 2;
enum Column { kCoin = 1, kDiamond = 2, kAp = 3, kPropsID = 8, kPropsCount = 9 };

/// Ends as `payment` does, but runs `refund` first if it has failed.
Task<> RefundingOnFailure(Task<> payment, std::function<Task<>()> refund);

}  // namespace WalletRow

/// The wallet, cell by cell. `GameCurrency::Live()` shows each of these changes before the call returns. Callbacks run
/// on the main thread.
namespace ExcelUtility {

/// None, with the reason logged, when the workbook cannot be read. The task is done when it is returned.
Task<std::optional<RowText>> GetDiamondDataInExcel();
/// True when the file cannot be opened now. Throws a `FileError` when access is refused.
bool IsFileLocked(const std::filesystem::path& file);
std::string GetDiamondStaminaInExcel();

/// `callBack` runs after a successful save.
Task<> SaveDataInExcel(std::string_view name, std::string value, int row, int column,
                       std::function<void()> callBack = {});
/// Writes the row from column 1 on; a negative entry leaves its cell alone.
Task<> SaveDataInExcel(std::string_view name, std::vector<int> values, int row, std::function<void()> callBack = {});

/// Adds stamina: a grant (`isOn`) without limit, regeneration only up to the cap.
Task<> SetDiamondInExcel(std::string value, bool isOn);
/// Subtracts stamina. The cell may go below 0, which the wallet shows as 0.
Task<> SetDiamondInExcel(int value);
/// Pays diamonds, and tells `AC` once whether they were paid and saved. After a false the balance is as it was.
Task<> ModifityDiamondInExcel(int value, std::function<void(bool)> AC);
/// Replaces the count of `PropsId`, where (row, column) lists the ids and the next cell their counts.
Task<> ModifityDiamond(std::string_view name, int row, int column, std::string PropsId, std::string value);

}  // namespace ExcelUtility
