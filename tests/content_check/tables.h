#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"

/// One row of a shipped workbook or list, as texts by field name, so that one rule can be put to any of them.
struct ContentRow {
  const std::string& Text(const std::string& field) const { return cells.At(field); }
  int Int(const std::string& field) const;

  /// File and row.
  std::string place;
  OrderedMap<std::string, std::string> cells;
};

using ContentRows = std::vector<ContentRow>;

/// Every table that the game reads, by its file's name without the suffix. Rows have been through the game's own
/// records, so an empty cell is -100 in a workbook and 0 or "" in a list.
struct ContentTables {
  /// From the asset folder. Throws on an unknown member, a wrong heading or a cell that does not fit.
  static ContentTables Load();

  /// The first row whose `field` is `value`, or null.
  const ContentRow* Find(const std::string& table, const std::string& field, std::string_view value) const;

  OrderedMap<std::string, ContentRows> rows;
};

class Workbook;

/// By its path under "ExcelFiles", without the suffix.
Workbook ShippedWorkbook(std::string_view path);
