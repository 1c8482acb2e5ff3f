/*
 * Fills the writable data folder with the files it lacks and then opens them all. Both copying
 * tasks go through CopyIfMissing, one file after another, and the first failure ends the task. The
 * copies belong before OpenAll, which gathers one opening for each list and workbook, waits for
 * them together and then checks the currency.
 */
#include "config/data_files.h"

#include "config/excel_data_utility.h"
#include "config/excel_utility.h"
#include "config/game_currency.h"
#include "config/when_all.h"
#include "engine/core/log.h"
#include "engine/device/permissions.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/tasks/background.h"
#include "framework/parse_load_json.h"

namespace fs = std::filesystem;

namespace DataFiles {
namespace {

constexpr std::string_view kListsCopiedKey = "persistentDataPath";
constexpr int kListsCopied = 100;

// One missing permission is enough to request both. It throws whatever the player answers, so the
// copying can succeed only in a later call that finds both granted.
void RequireStoragePermissions() {
  const auto needed = {Permissions::kWriteStorage, Permissions::kReadStorage};
  const auto missing = std::ranges::find_if_not(needed, Permissions::IsGranted);
  if (missing == needed.end()) return;
  for (const std::string_view permission : needed) Permissions::Request(permission);
  throw PermissionError("the game needs the permission {}", *missing);
}

// The handler belongs to the whole function: it logs the failed path and throws the same error on,
// so that no file is saved from a failed read.
std::string GetTextFromStreamingAssets(const fs::path& path) try {
  Log::Info("-加载场景的GetTextFromStreamingAssets:{}", path.native());
  std::string bytes = ReadFile(path);
  Log::Error(" 加载场景的时候有数据:{}", bytes.size());
  return bytes;
} catch (const FileError& error) {
  Log::Error("{} 加载场景的时候出错data:{}", error.what(), path.native());
  throw;
}

// The path is taken by value because the coroutine may still be suspended when the caller's
// argument is gone.
Task<> CopyIfMissing(fs::path source) {
  const fs::path target = ExcelDataUtility::WritableCopy(source);
  // A file that is already there ends the task before permissions are asked about.
  if (FileExists(target)) co_return;
  RequireStoragePermissions();
  if (target.extension() == ".xlsx") Log::Info("复制XLSX文件的路径:{}   sluj:{}", target.native(), source.native());
  co_await Background::RunInLane(target, [source, target] {
    MakeFolders(target.parent_path());
    // The test is repeated inside the lane, since another task may have written the file while
    // this one waited its turn.
    if (!FileExists(target)) SaveFile(target, GetTextFromStreamingAssets(source));
  });
}

}  // namespace

Task<> CopyJsonFolder() {
  RequireStoragePermissions();
  Log::Error("已经授予存储权限。");
  for (int i = 0; i < std::ssize(ParseLoadJson::kProgressLists); ++i)
    co_await CopyIfMissing(ExcelDataUtility::CopyJson(i));
  // Reached only when no copy has thrown, so the mark is not set after a failed pass.
  Preferences::SetInt(kListsCopiedKey, kListsCopied);
}

Task<> CopyFolder() {
  for (const auto& group : ExcelDataUtility::Datas()) {
    for (const fs::path& source : group) co_await CopyIfMissing(source);
  }
}

Task<> OpenAll() {
  const auto workbooks = ExcelDataUtility::Datas();
  size_t count = std::size(ParseLoadJson::kProgressLists);
  for (const auto& group : workbooks) count += group.size();
  std::vector<Task<>> openings;
  openings.reserve(count);
  for (const std::string_view list : ParseLoadJson::kProgressLists) {
    openings.push_back(
        Background::RunInLane(ParseLoadJson::LaneOf(list), [list] { ParseLoadJson::Instance().Check(list); }));
  }
  for (const auto& group : workbooks) {
    for (const fs::path& source : group) openings.push_back(ExcelUtility::Preload(source.filename()));
  }
  co_await WhenAll(std::move(openings), [](const std::exception& error) { Log::Error("{}", error.what()); });
  // The currency check stays behind the wait, when the openings have ended.
  GameCurrency::Check();
}

}  // namespace DataFiles
