/*
 * Parses a row's cells into a record's fields in order, and logs and rethrows errors with the
 * row's place added.
 */
#include "framework/class_factory.h"

#include "engine/core/log.h"

namespace {

[[noreturn]] void LogAndThrow(const DataError& error) {
  Log::Error("{}", error.what());
  throw error;
}

}  // namespace

void ScriptsFactory::MapRow(const RowText& data, const FieldList& fields) {
  // Three cells and five fields fill the first three fields.
  for (size_t i = 0; i < std::min(data.cells.size(), fields.size()); ++i) {
    const std::optional<std::string>& cell = data.cells[i];
    try {
      // Absent and empty cells both become `-100`, which the field must be able to parse.
      fields[i].Parse(cell && !cell->empty() ? std::string_view(*cell) : kEmptyCellText);
    } catch (const DataError& error) {
      LogAndThrow(DataError("{}: row {}, column {}: {}", data.file, data.row, i + 1, error.what()));
    }
  }
}

void ScriptsFactory::InitFromRow(const RowText& data, const std::function<void()>& init) {
  try {
    init();
  } catch (const DataError& error) {
    LogAndThrow(DataError("{}: row {}, {}", data.file, data.row, error.what()));
  }
}
