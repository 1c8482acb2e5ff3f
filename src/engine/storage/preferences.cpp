/*
 * Keeps typed values in one map in memory and writes the whole map as a JSON object. Setters and
 * deletions only mark the store as changed; `Flush` then starts a background save, which works on
 * a copy. `isChanged`, `isSaving` and `retryTime` decide together whether a save may start. The
 * store has no lock, so it must stay on one thread.
 */
#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/faults.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/storage/files.h"
#include "engine/tasks/background.h"

namespace Preferences {
namespace {

constexpr double kRetrySeconds = 1;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
  std::filesystem::path file;
  Values values;
  bool isChanged = false;
  bool isSaving = false;
  double retryTime = 0;
} store;

template <class T>
T Get(std::string_view key, T fallback) {
  const auto entry = store.values.find(key);
  const T* value = entry == store.values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, const Value& value) {
  const auto [entry, isNew] = store.values.try_emplace(std::string(key));
  // A new entry starts as the integer 0, so without `isNew` a first `SetInt` of 0 would look
  // unchanged and never be saved. A change of type counts too: the integer 1 differs from the
  // float 1.
  store.isChanged |= isNew || entry->second != value;
  entry->second = value;
}

Value ReadValue(const Json& json) {
  if (json.is_number_integer()) return JsonIo::As<int>(json);
  if (json.is_number_float()) return JsonIo::As<float>(json);
  if (json.is_string()) return JsonIo::As<std::string>(json);
  // Other kinds of JSON, such as true, null or a list, make the whole file count as damaged:
  // `Open` decodes through `DecodingSave`.
  throw DataError("expected a number or a text");
}

Values Decode(std::string_view text) {
  Values values;
  JsonIo::ForEachMember(*JsonIo::Parse(text),
                        [&](const std::string& key, const Json& json) { values[key] = ReadValue(json); });
  return values;
}

std::string Encode(const Values& values) {
  return JsonIo::Print(JsonLayout::Indented, [&](Json& json) {
    JsonIo::MakeObject(json);
    for (const auto& entry : values) {
      std::visit([&]<class T>(const T& value) { Codec<T>::Write(json[entry.first], value); }, entry.second);
    }
  });
}

Task<> Save() {
  // Cleared before the copy is taken, so that a value set during the write marks the store again
  // and gets a save of its own.
  store.isChanged = false;
  store.isSaving = true;
  try {
    // The lambda owns copies of the path and the values, so the background work never reads
    // `store` while a setter changes it.
    co_await Background::Run([file = store.file, values = store.values] { SaveFile(file, Encode(values)); });
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
    store.isChanged = true;
    store.retryTime = Time::RealNow() + kRetrySeconds;
  }
  store.isSaving = false;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }

bool HasKey(std::string_view key) { return store.values.contains(key); }

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetFloat(std::string_view key, float value) { Set(key, value); }

void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// `erase` returns how many entries went, so deleting a missing key causes no save.
void DeleteKey(std::string_view key) { store.isChanged |= store.values.erase(std::string(key)) > 0; }

void Open(const std::filesystem::path& file) {
  // The file is decoded before the assignment, so a damaged one leaves the store as it was. The
  // assignment also resets the flags and the retry time.
  store = {file, FileExists(file) ? DecodingSave(file, [&] { return Decode(ReadFile(file)); }) : Values()};
}

void Flush() {
  // Two saves at once would share one temporary file, hence the check of `isSaving`. After a
  // failure at time 20, calls do nothing until 21.
  if (store.isChanged && !store.isSaving && Time::RealNow() >= store.retryTime) Save();
}

void Close() {
  // This comes before the look at `isChanged`, which a failed background save sets again. The last
  // save then runs directly, whatever `retryTime` says.
  Background::Finish();
  // At the quit nothing more can be done for a save that fails: it is logged, and the old file stays.
  if (store.isChanged) {
    Faults::Guard("the last save", [] {
      try {
        SaveFile(store.file, Encode(store.values));
      } catch (const FileError& error) {
        Log::Error("the last save of {} failed: {}", store.file.filename().native(), error.what());
      }
    });
  }
  store = {};
}

}  // namespace Preferences
