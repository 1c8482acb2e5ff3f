#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/fields.h"
#include "engine/tasks/task.h"
#include "framework/singleton.h"

/// Reads and writes the JSON files that each hold one list of records. The lists that carry progress lie in the data
/// folder, and all others in the asset folder.
class ParseLoadJson : public Singleton<ParseLoadJson> {
 public:
  static constexpr std::array<std::string_view, 4> kProgressLists = {"Skill", "AssistantRisingStar", "PlayData",
                                                                     "AdvancedSkill"};

  /// On the main thread, or on a worker in the list's lane (`LaneOf`); sees every save started before. A progress list
  /// that is missing is a `FileError`, and one that makes no sense a `DamagedFileError`. A shipped list that is missing
  /// is logged and a `FileError` too, and one that makes no sense a `DataError`.
  template <Record T>
  std::vector<std::shared_ptr<T>> LoadJsonConvertEntiy(std::string_view fileName) {
    std::vector<std::shared_ptr<T>> records;
    Load(fileName, [&](const Json& entry) { Codec<std::shared_ptr<T>>::Read(entry, records.emplace_back(), {}); });
    return records;
  }

  /// From the main thread. Copies the records, and writes them in the background, in the order asked. A failure is
  /// logged and fails the task; a list that has failed to load is refused, so that a damaged file stays as it is.
  template <Record T>
  Task<> SaveJsonData(std::string_view fileName, const std::vector<std::shared_ptr<T>>& records) {
    const auto copies = std::make_shared<std::vector<T>>();
    copies->reserve(records.size());
    for (const auto& record : records) copies->push_back(*record);
    return Save(std::string(fileName), [copies] { return ToJson(*copies, JsonLayout::Indented); });
  }

  /// The lane of the list's saves: a load in the background runs there. "" for a shipped list, which is never saved.
  static std::string LaneOf(std::string_view fileName);

  /// Fails as a load does unless the list is an array of objects.
  void Check(std::string_view fileName);
  bool CheckFileExistence(std::string_view filePath);

  using Members = OrderedMap<std::string, std::shared_ptr<const Json>>;
  /// A shipped list without a record class.
  std::vector<Members> GetJsonData(std::string_view fileName);
  /// The text of a shipped file; empty, with the reason logged, when it cannot be read.
  static std::string GetTextFromStreamingAssets(const std::filesystem::path& path);

 private:
  friend Singleton;
  ParseLoadJson() = default;

  void Load(std::string_view fileName, const std::function<void(const Json&)>& readEntry);
  Task<> Save(std::string fileName, std::function<std::string()> print);

  std::mutex mutex_;
  std::set<std::string> unreadable_;
};
