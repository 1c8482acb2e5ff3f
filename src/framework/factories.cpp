/*
 * Registers two classes, and fills a record's fields from a table row by position.
 */
#include "engine/core/log.h"
#include "framework/class_factory.h"
#include "framework/scripts_factory.h"

REGISTER_CLASS(JewelryFactory);
REGISTER_CLASS(AutoBindName);

void ScriptsFactory::MapRow(const RowText& data, const FieldList& fields) {
  // With 5 cells and 7 fields, the last 2 fields keep their values; surplus cells are ignored.
  for (size_t i = 0; i < std::min(data.cells.size(), fields.size()); ++i) {
    const std::optional<std::string>& cell = data.cells[i];
    try {
      fields[i].Parse(cell && !cell->empty() ? std::string_view(*cell) : kEmptyCellText);
    } catch (const DataError& error) {
      // Columns count from 1 here, while `i` counts from 0.
      const DataError located("{}: row {}, column {}: {}", data.file, data.row, i + 1, error.what());
      Log::Error("{}", located.what());
      throw located;
    }
  }
}
