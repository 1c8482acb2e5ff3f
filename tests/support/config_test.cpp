/*
 * Gives each test its own copy of the lists and sheets, and restarts the engine on it.
 * Replacements from SetList and SetSheet must be written before LoadCaches reads them.
 */
#include "support/config_test.h"

#include <fstream>

#include "config/excel_utility.h"
#include "config/game_control.h"
#include "engine/storage/files.h"
#include "engine/tasks/background.h"
#include "framework/parse_load_json.h"

namespace fs = std::filesystem;

ConfigTest::ConfigTest() : EngineTest("assets") {
  // The base constructor has already started an engine on the shipped assets, so it is stopped
  // before the folders change under it.
  Quit();
  fs::copy(options.assetFolder / "ExcelFiles", dataFolder.Path() / "ExcelFiles", fs::copy_options::recursive);
  // Without options, only the files at the top.
  fs::copy(options.assetFolder, assetFolder_.Path());
  for (const std::string_view list : ParseLoadJson::kProgressLists) {
    fs::copy(options.assetFolder / fmt::format("{}.json", list), dataFolder.Path());
  }
  // The engine now relies on assetFolder_, which is destroyed before the base class part, so the
  // destructor of ConfigTest has to quit first.
  options.assetFolder = assetFolder_.Path();
  Restart();
}

void ConfigTest::SetList(std::string_view name, std::string_view json) {
  for (const TempFolder* folder : {&assetFolder_, &dataFolder}) {
    std::ofstream(folder->Path() / fmt::format("{}.json", name)) << json;
  }
}

void ConfigTest::SetSheet(std::string_view name, const std::vector<std::string>& rows) {
  Workbook book;
  for (int row = 1; const std::string& cells : rows) {
    for (int column = 1; const std::string& text : Split(cells, '|')) {
      // An empty cell is skipped but still takes up its column: "1||x" fills columns 1 and 3.
      if (!text.empty()) book.SetText(row, column, text);
      ++column;
    }
    ++row;
  }
  std::ofstream(*ExcelUtility::GetPath(name), std::ios::binary) << book.Encode();
}

std::string ConfigTest::SavedText(std::string_view name) const {
  // Saves may still be under way in the background, and reading earlier could yield the old text.
  Background::WaitForAll();
  return ReadFile(dataFolder.Path() / fmt::format("{}.json", name));
}

void ConfigTest::LoadCaches() {
  Await(GameControl::SingleLoadJson());
  Await(GameControl::AddGameCacheData(true));
}
