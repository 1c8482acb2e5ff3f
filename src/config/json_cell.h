#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/tasks/task.h"

/// A workbook cell that holds a `T` as JSON. A text that makes no sense may still be someone's progress, so it is
/// logged and never saved over.
template <class T>
struct JsonCell {
  bool IsEmpty() const { return read().empty(); }

  /// None when the text makes no sense.
  std::optional<T> Load() const {
    try {
      return FromJson<T>(read());
    } catch (const DataError& error) {
      Log::Error("{} is damaged, and is left as it is: {}", place, error.what());
      return std::nullopt;
    }
  }

  Task<> Save(const T& value) const { return SaveText(ToJson(value)); }

  Task<> SaveText(std::string text) const {
    if (IsEmpty() || Load()) return write(std::move(text));
    const Completion<> nothingToDo;
    nothingToDo.Succeed();
    return nothingToDo.GetTask();
  }

  /// File, row and column.
  std::string_view place;
  std::string (*read)();
  Task<> (*write)(std::string text);
};
