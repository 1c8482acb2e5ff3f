#pragma once

#include "config/excel_utility.h"
#include "support/engine_test.h"
#include "support/save_tools.h"

/// The game's assets and an empty data folder, into which a test puts the few workbooks that it needs.
class StoreTest : public EngineTest {
 protected:
  using Texts = std::vector<std::string>;

  StoreTest() : EngineTest("assets") {}

  static void Put(std::string_view name, const std::vector<Texts>& rows) {
    Workbook book;
    for (int row = 0; row < std::ssize(rows); ++row) {
      for (int column = 0; const std::string& text : rows[row]) book.SetText(row + 1, ++column, text);
    }
    const auto file = *ExcelUtility::GetPath(name);
    MakeFolders(file.parent_path());
    SaveFile(file, book.Encode());
  }

  static Workbook OnDisk(std::string_view name) { return Workbook::Decode(ReadFile(*ExcelUtility::GetPath(name))); }
};
