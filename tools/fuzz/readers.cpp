// Feeds libFuzzer's input to the reader that WALLWATCH_FUZZ names. A reader may refuse its input with an `Error`; what
// it accepts must survive being written and read again.
#include <cstdlib>
#include <fstream>

#include "config/records/equipment.h"
#include "config/records/level.h"
#include "config/records/rewards.h"
#include "config/records/skill.h"
#include "config/records/upgrading.h"
#include "driver/temp_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/workbook.h"
#include "engine/storage/zip_archive.h"
#include "framework/class_factory.h"

namespace {

/// An exception here is a finding too.
void RequireSame(const auto& first, const auto& again) noexcept {
  if (first != again()) std::abort();
}

/// The corner of the sheet in which saves keep their data.
std::vector<std::string> Cells(const Workbook& book) {
  std::vector<std::string> cells;
  for (int row = 1; row <= std::min(book.LastRow(), 50); ++row) {
    for (int column = 1; column <= std::min(book.LastColumn(), 50); ++column) cells.push_back(book.Text(row, column));
  }
  return cells;
}

void ReadWorkbook(std::string_view bytes) {
  Workbook book = Workbook::Decode(bytes);
  book.SetText(2, 2, "城");
  RequireSame(Cells(book), [&] { return Cells(Workbook::Decode(book.Encode())); });
}

/// Random changes to an archive seldom get past its checksums, so this one packs the input as a sound workbook's sheet.
/// The part must be the one that the workbook names: an added part would never be read.
void ReadSheet(std::string_view xml) {
  static ZipArchive::Entries package = ZipArchive::Unpack(Workbook().Encode(), 1 << 20);
  package.at("xl/sheet1.xml") = xml;
  ReadWorkbook(ZipArchive::Pack(package));
}

template <class T>
void ReadJsonAs(std::string_view text) {
  const std::string written = ToJson(FromJson<T>(text));
  RequireSame(written, [&] { return ToJson(FromJson<T>(written)); });
}

void ReadJson(std::string_view text) {
  text.starts_with('{') ? ReadJsonAs<EquipmentMatchingGem>(text) : ReadJsonAs<std::vector<Skill>>(text);
}

void ReadPreferences(std::string_view text) {
  static const TempFolder folder;
  const auto file = folder.Path() / "preferences.json";
  std::ofstream(file) << text;
  Preferences::Open(file);
}

/// Cells are separated by bars, and the first byte picks the record.
void MapRow(std::string_view text) {
  if (text.empty()) return;
  RowText row;
  for (std::string& cell : Split(text.substr(1), '|')) {
    cell.empty() ? row.cells.emplace_back() : row.cells.emplace_back(std::move(cell));
  }
  if (text[0] == 'L') ClassFactory::CreateClass<Level>(row);
  if (text[0] == 'R') ClassFactory::CreateClass<BasicRewards>(row);
  if (text[0] == 'S') ClassFactory::CreateClass<SkillUpgrading>(row);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  static const OrderedMap<std::string, void (*)(std::string_view)> kReaders = {{"workbook", ReadWorkbook},
                                                                               {"sheet", ReadSheet},
                                                                               {"json", ReadJson},
                                                                               {"preferences", ReadPreferences},
                                                                               {"row", MapRow}};
  static const auto read = kReaders.At(std::getenv("WALLWATCH_FUZZ") ? std::getenv("WALLWATCH_FUZZ") : "");
  try {
    read({data, size});
    return 0;
  } catch (const Error&) {
    return 0;
  }
}
