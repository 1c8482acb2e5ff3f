/*
 * Reads the workbook that holds the wallet, and edits a cell or a run of cells in one row. An edit
 * is a callback that gets the sheet as it was and the book to change, and callers await the task
 * of its save. A payment checks the live wallet first, and grants the price back when the save
 * fails. Callbacks and the completion log wait for the save, so a failure skips them; `AC` alone
 * hears of failures too.
 */
#include "config/wallet_row.h"

#include <fmt/ranges.h>

#include "config/game_currency.h"
#include "engine/core/log.h"
#include "engine/core/string_tools.h"
#include "engine/storage/descriptor.h"
#include "engine/storage/files.h"
#include "framework/dispatchers.h"

using namespace WalletRow;

// A handler cannot await, so the first one falls through to the refund. Exceptions other than
// `Error` pass straight out, without a refund.
Task<> WalletRow::RefundingOnFailure(Task<> payment, std::function<Task<>()> refund) {
  try {
    co_return co_await payment;
  } catch (const Error&) {
  }
  try {
    co_await refund();
  } catch (const FileError&) {
    // The wallet keeps the refund for its next save, and the caller hears of the first failure.
  }
  payment.Result();
}

namespace ExcelUtility {
namespace {

bool IsRefusal(std::error_code code) {
  return code == std::errc::permission_denied || code == std::errc::operation_not_permitted;
}

// Asks for write access too, so a file that can be read but not written counts as a failure. An
// empty code means that it opened.
std::error_code TryToOpen(const std::filesystem::path& file) try {
  const Descriptor opened(file, O_RDWR);
  return {};
} catch (const std::system_error& error) {
  return error.code();
}

// Opens the file once more to learn the reason. If that succeeds, the code is empty and the text
// is the one for an unknown error.
std::string_view WhyUnreadable() {
  const std::error_code code = TryToOpen(*GetPath(kFile));
  if (code == std::errc::no_such_file_or_directory) return "文件未找到：";
  return IsRefusal(code) ? "没有权限打开文件：" : "发生未知错误：";
}

Task<> ThenCall(Task<> save, std::function<void()> callBack) {
  co_await save;
  if (callBack) ThreadManager::QueueOnMainThread(callBack);
}

Task<> ChangeNumber(Column column, std::function<int(const Sheet&)> newNumber) {
  return Write(kFile, [=](const Sheet& before, Workbook& book) {
    book.SetNumber(kRow, column, newNumber(before));
    return true;
  });
}

int AddStamina(int stock, const std::string& value, bool isOn) {
  int count = SaturatingAdd(stock, ParseInt(value));
  const auto log = [&](std::string_view label) {
    Log::Info("{}{}   count:{}  value:{}  isOn:{}", label, stock, count, value, isOn ? "True" : "False");
  };
  log("体力恢复的:");
  // With a cap of 100, a stock of 90 and a value of 20, regeneration gives 100 and a grant 110. A
  // stock of 120 stays 120 under regeneration, instead of being cut to the cap.
  if (!isOn) count = stock >= GameCurrency::kStaminaCap ? stock : std::clamp(count, 0, GameCurrency::kStaminaCap);
  log("体力恢复的1: ");
  return count;
}

Task<bool> PayDiamonds(int price) {
  GameCurrency& wallet = GameCurrency::Live();
  if (!wallet.CanPay({.diamonds = price})) co_return false;
  // Worked out from the live wallet, so the edit ignores the cell that it replaces.
  const int balance = wallet.Diamond - std::max(price, 0);
  co_await RefundingOnFailure(ChangeNumber(kDiamond, [balance](const Sheet&) { return balance; }),
                              [price] { return GameCurrency::Live().Grant({.diamonds = price}); });
  co_return true;
}

Task<> LoggingCompletion(Task<> save, std::shared_ptr<bool> isWritten) {
  co_await save;
  if (*isWritten) Log::Info("写入完成");
}

}  // namespace

Task<std::optional<RowText>> GetDiamondDataInExcel() try {
  const Sheet sheet = Read(kFile);
  // Takes the last row, whichever it is. A sheet that ends above the wallet's row gives the absent
  // row.
  co_return sheet.LastRow() < kRow ? sheet.AbsentRow() : sheet.Row(sheet.LastRow());
} catch (const Error& error) {
  Log::Info("{}{}", WhyUnreadable(), error.what());
  co_return std::nullopt;
}

bool IsFileLocked(const std::filesystem::path& file) {
  const std::error_code code = TryToOpen(file);
  if (IsRefusal(code)) throw FileError("cannot open {}: {}", file.native(), code.message());
  return static_cast<bool>(code);
}

std::string GetDiamondStaminaInExcel() { return Read(kFile).Text(kRow, kAp); }

Task<> SaveDataInExcel(std::string_view name, std::string value, int row, int column, std::function<void()> callBack) {
  return ThenCall(WriteCell(name, row, column, std::move(value)), std::move(callBack));
}

Task<> SaveDataInExcel(std::string_view name, std::vector<int> values, int row, std::function<void()> callBack) {
  const auto edit = [=](const Sheet&, Workbook& book) {
    for (int i = 0; i < std::ssize(values); ++i) {
      // Entry 0 goes to column 1: {5, -1, 7} sets columns 1 and 3.
      if (values[i] >= 0) book.SetText(row, i + 1, std::to_string(values[i]));
    }
    return true;
  };
  return ThenCall(Write(name, edit), std::move(callBack));
}

Task<> SetDiamondInExcel(std::string value, bool isOn) {
  return ChangeNumber(kAp, [=](const Sheet& before) { return AddStamina(before.Int(kRow, kAp), value, isOn); });
}

Task<> SetDiamondInExcel(int value) {
  return ChangeNumber(kAp, [=](const Sheet& before) { return SaturatingSubtract(before.Int(kRow, kAp), value); });
}

Task<> ModifityDiamondInExcel(int value, std::function<void(bool)> AC) {
  const auto report = [&](bool isPaid) {
    if (AC) ThreadManager::QueueOnMainThread([AC, isPaid] { AC(isPaid); });
  };
  try {
    report(co_await PayDiamonds(value));
  } catch (const Error&) {
    report(false);
    throw;
  }
}

Task<> ModifityDiamond(std::string_view name, int row, int column, std::string PropsId, std::string value) {
  // Shared, because the edit sets it during the write and `LoggingCompletion` reads it afterwards.
  const auto isWritten = std::make_shared<bool>();
  const auto edit = [=](const Sheet& before, Workbook& book) {
    const auto ids = Split(before.Text(row, column), ',');
    auto counts = Split(before.Text(row, column + 1), ',');
    // With ids "3,7,9" and counts "1,4,2", setting "7" to "6" finds place 1 and writes "1,6,2". An
    // id that is not listed gives the length of the list, and the edit returns false.
    const size_t place = std::ranges::find(ids, PropsId) - ids.begin();
    if (place < counts.size()) counts[place] = value;
    book.SetText(row, column + 1, fmt::to_string(fmt::join(counts, ",")));
    return *isWritten = place < ids.size();
  };
  return LoggingCompletion(Write(name, edit), isWritten);
}

}  // namespace ExcelUtility
