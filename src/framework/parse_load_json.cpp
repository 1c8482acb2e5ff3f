/*
 * Loads and saves lists of JSON records by name. The names in `kProgressLists` lead to the data
 * folder, and others are read from the asset folder. Saves run in the background in a lane named
 * after the file's path, and a load of such a list either waits for that lane or runs in it. A
 * progress list that fails to load is remembered, and later saves of it are refused.
 */
#include "framework/parse_load_json.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/tasks/background.h"

namespace fs = std::filesystem;

namespace {

using ReadEntry = std::function<void(const Json&)>;

// Turns "Skill" into the path of Skill.json in the folder, and throws when `Inside` gives no path.
fs::path ListFile(const fs::path& folder, std::string_view fileName) {
  const auto file = Folders::Inside(folder, fmt::format("{}.json", fileName));
  if (!file) throw FileError("there is no list \"{}\"", fileName);
  return *file;
}

void ParseList(std::string_view text, const ReadEntry& readEntry) {
  // The parsed document may be freed when this statement ends, so `readEntry` must not keep
  // references into it.
  JsonIo::ForEachElement(*JsonIo::Parse(text), readEntry);
}

/// The saves of a file run in its lane, in the order started: a load there, or one that waits for the lane, sees them.
void AwaitEarlierSaves(const fs::path& file) {
  const std::optional<std::string_view> lane = Background::RunningLane();
  if (!lane) return Background::WaitForLane(file.native());
  if (*lane != file.native()) {
    // This is no `FileError`, so `Load` passes it on without marking the list as unreadable.
    throw std::logic_error(fmt::format("{} is loaded on a worker outside its lane", file.native()));
  }
}

void LoadProgressList(std::string_view fileName, const ReadEntry& readEntry) {
  const fs::path file = ListFile(Folders::Data(), fileName);
  // Has to come before the read, or the text could be older than a save already started.
  AwaitEarlierSaves(file);
  const std::string text = ReadFile(file);
  Log::Error("有基础数据的:{}  fileName:{}", text, file.native());
  DecodingSave(file, [&] { ParseList(text, readEntry); });
}

void LoadShippedList(std::string_view fileName, const ReadEntry& readEntry) {
  const fs::path file = ListFile(Folders::Assets(), fileName);
  Log::Error("xx有基础数据的:{}", file.native());
  const std::string text = ParseLoadJson::GetTextFromStreamingAssets(file);
  // The getter answers a failed read with empty text, so a file that is really empty is refused
  // here as well.
  if (text.empty()) throw FileError("cannot read {}", file.native());
  ReadingAt(file.native(), [&] { ParseList(text, readEntry); });
}

}  // namespace

std::string ParseLoadJson::LaneOf(std::string_view fileName) {
  if (std::ranges::count(kProgressLists, fileName) == 0) return "";
  // Must be the same string that `Save` passes to `RunInLane`, since loads compare their lane with
  // it.
  return ListFile(Folders::Data(), fileName).native();
}

void ParseLoadJson::Load(std::string_view fileName, const ReadEntry& readEntry) {
  if (std::ranges::count(kProgressLists, fileName) == 0) return LoadShippedList(fileName, readEntry);
  try {
    LoadProgressList(fileName, readEntry);
  } catch (const FileError&) {
    // A load may run on a worker while the main thread saves, so both lock the set.
    const std::scoped_lock lock(mutex_);
    unreadable_.emplace(fileName);
    throw;
  }
}

Task<> ParseLoadJson::Save(std::string fileName, std::function<std::string()> print) try {
  const fs::path file = ListFile(Folders::Data(), fileName);
  // The lock lasts only as long as this `if`, and is released before the wait below.
  if (const std::scoped_lock lock(mutex_); unreadable_.contains(fileName)) {
    throw FileError("cannot save {}: it failed to load", file.native());
  }
  // The lambda owns its copies of `file` and `print`, and the text is produced on the worker.
  co_await Background::RunInLane(file.native(), [file, print] { SaveFile(file, print()); });
} catch (const FileError& error) {
  Log::Error("{}", error.what());
  throw;
}

void ParseLoadJson::Check(std::string_view fileName) {
  // Walking the members, though nothing is done with them, is what makes an entry that is no
  // object fail. A progress list that fails here can no longer be saved either.
  Load(fileName, [](const Json& entry) { JsonIo::ForEachMember(entry, [](const std::string&, const Json&) {}); });
}

bool ParseLoadJson::CheckFileExistence(std::string_view filePath) {
  const auto file = Folders::Inside(Folders::Data(), filePath);
  std::error_code unreachable;
  // With the error code, a path that cannot be examined counts as absent instead of throwing.
  const bool exists = file && fs::is_regular_file(*file, unreachable);
  Log::Info("{}: {}", exists ? "File exists" : "File does not exist", (Folders::Data() / filePath).native());
  return exists;
}

std::vector<ParseLoadJson::Members> ParseLoadJson::GetJsonData(std::string_view fileName) {
  const fs::path file = ListFile(Folders::Assets(), fileName);
  const std::shared_ptr<const Json> list = JsonIo::ParseFile(file);
  std::vector<Members> records;
  const auto readEntry = [&](const Json& entry) {
    Members& members = records.emplace_back();
    // Each pointer refers to one value but shares ownership of the whole document, so a member
    // that is kept keeps the list alive.
    JsonIo::ForEachMember(entry, [&](const std::string& name, const Json& value) { members[name] = {list, &value}; });
  };
  ReadingAt(file.native(), [&] { JsonIo::ForEachElement(*list, readEntry); });
  return records;
}

std::string ParseLoadJson::GetTextFromStreamingAssets(const fs::path& path) try {
  Log::Info("{}", path.native());
  std::string text = ReadFile(path);
  Log::Info("-有数据的GetTextFromStreamingAssetsddd:{}", text);
  return text;
} catch (const FileError& error) {
  Log::Error("{} data:{}", error.what(), path.native());
  return "";
}
