/*
 * Turns the first sheet of an .xlsx package into maps of cells and back. `WorkbookCodec` follows
 * the package's relationships to the sheet, reads its rows into a `Workbook` and keeps all parts,
 * with that sheet emptied, as a shared constant `Package`. Encoding copies those parts and fills
 * the rows in again. Reading and editing both reach cells through `Overwrite`, which guards the
 * limits and keeps `lastColumn_` right.
 */
#include "engine/storage/workbook.h"

#include <filesystem>

#include "engine/core/errors.h"
#include "engine/core/numbers.h"
#include "engine/core/string_tools.h"
#include "engine/storage/workbook_format.h"

namespace fs = std::filesystem;
using namespace WorkbookFormat;

struct Workbook::Package {
  /// The first sheet's part is held without its rows.
  ZipArchive::Entries parts;
  std::string sheetName;
};

namespace {

// Ours, far above any table, so that a small hostile file cannot exhaust the memory.
constexpr std::int64_t kMaxUsedArea = 1 << 21;
// 33554432 bytes. It is handed to `Unpack` as the limit, and also caps the sum of the cells'
// texts.
constexpr size_t kMaxBytes = 32 << 20;

}  // namespace

/// Moves the first sheet's cells between a package and a `Workbook`.
class WorkbookCodec {
 public:
  // Works once per codec, because the result is moved out of `book_`.
  Workbook Decode(ZipArchive::Entries parts) {
    const std::string bookName = FindRelatedOfType(parts, "", "/officeDocument");
    const std::string sheetName = FindFirstSheet(parts, bookName);
    ReadSharedTexts(parts, FindRelatedOfType(parts, bookName, "/sharedStrings"));

    const auto sheet = ParsePart(parts, sheetName);
    Node rows = Child(sheet.document_element(), "sheetData");
    if (!rows) throw DataError("not a workbook: its first sheet is no worksheet");
    ReadRows(rows);
    // `rows` is a handle into `sheet`, so this empties the document that is printed next. Rows
    // left in would appear twice after `Encode` adds its own.
    rows.remove_children();
    parts[sheetName] = Print(sheet);
    book_.package_ = std::make_shared<Workbook::Package>(Workbook::Package{std::move(parts), sheetName});
    return std::move(book_);
  }

  static ZipArchive::Entries Encode(const Workbook& book) {
    // A copy, because other workbooks may share the package.
    ZipArchive::Entries parts = book.package_->parts;
    const auto sheet = ParsePart(parts, book.package_->sheetName);
    // A sheet without a cell gives `A1:A1`, since row 0 and column 0 have no place name.
    const std::string lastPlace = PlaceName(std::max(book.LastRow(), 1), std::max(book.LastColumn(), 1));
    // In a sheet without this element the assignment goes to a null attribute, which pugixml
    // ignores.
    Child(sheet.document_element(), "dimension").attribute("ref") = ("A1:" + lastPlace).c_str();
    const Node rows = Child(sheet.document_element(), "sheetData");
    for (const auto& [row, cells] : book.rows_) WriteRow(AddChild(rows, "row"), row, cells);
    parts[book.package_->sheetName] = Print(sheet);
    return parts;
  }

 private:
  using Cell = Workbook::Cell;

  static std::string FindFirstSheet(const ZipArchive::Entries& parts, const std::string& bookName) {
    const auto book = ParsePart(parts, bookName);
    // The id is a view into `book`, which must therefore outlive the search below. The search
    // matches it against the ids in the workbook's relationships.
    const std::string_view id = Attribute(Child(Child(book.document_element(), "sheets"), "sheet"), "id");
    if (id.empty()) throw DataError("the workbook has no sheet");
    return FindRelated(parts, bookName, [&](Node each) { return Attribute(each, "Id") == id; });
  }

  void ReadSharedTexts(const ZipArchive::Entries& parts, const std::string& name) {
    if (name.empty()) return;
    const auto table = ParsePart(parts, name);
    for (const Node item : Children(table.document_element(), "si")) sharedTexts_.push_back(ReadText(item));
  }

  /// A row or cell that does not give its place follows the one before.
  void ReadRows(Node rows) {
    int row = 0;
    for (const Node node : Children(rows, "row")) {
      const std::string_view number = Attribute(node, "r");
      // A number that cannot be read becomes 0, which `Overwrite` refuses at the row's first cell.
      // The addition saturates because a row without cells is never checked, so its number may be
      // the largest integer.
      row = number.empty() ? SaturatingAdd(row, 1) : TryParseInt(number).value_or(0);
      ReadCells(node, row);
    }
  }

  void ReadCells(Node cells, int row) {
    int column = 0;
    for (const Node node : Children(cells, "c")) {
      const std::string_view place = Attribute(node, "r");
      // Only the letters of the place count: `C7` inside row 5 is row 5, column 3. Adding 1 cannot
      // overflow, as `Overwrite` has already refused any column beyond the limit.
      column = place.empty() ? column + 1 : ColumnOf(place);
      Cell& cell = book_.Overwrite(row, column);
      cell = ReadingAt(PlaceName(row, column), [&] { return ReadCell(node); });
      textBytes_ += cell.text.size();
      // Many cells can point to one long shared text, so a small package may still grow here: with
      // a text of 1 MiB, the 33rd cell that shows it is refused.
      if (textBytes_ > kMaxBytes) throw DataError("the sheet is too large");
    }
  }

  Cell ReadCell(Node node) const {
    Cell cell{.style = std::string(Attribute(node, "s"))};
    if (const Node formula = Child(node, "f")) cell.formula = Print(formula);
    const std::string_view type = Attribute(node, "t");
    if (type == "inlineStr") {
      cell.text = ReadText(Child(node, "is"));
    } else {
      // A cell without a type holds a number. An inline text above leaves the type empty, which
      // marks `text` itself as what gets stored.
      cell.type = type.empty() ? "n" : type;
      cell.value = Unescape(Child(node, "v").text().get());
      cell.text = Show(cell.type, cell.value);
    }
    return cell;
  }

  std::string Show(std::string_view type, std::string_view value) const {
    if (value.empty()) return "";
    if (type == "n") return ShowNumber(Trim(value));
    if (type == "b") return Trim(value) == "0" ? "FALSE" : "TRUE";
    if (type != "s") return std::string(value);
    // An unreadable index turns into -1 and, like any negative one, into a huge unsigned number,
    // so the one comparison below refuses these as well as an index past the end.
    const size_t index = TryParseInt(value).value_or(-1);
    if (index >= sharedTexts_.size()) throw DataError("its shared text is missing");
    return sharedTexts_[index];
  }

  static void WriteRow(Node node, int row, const Workbook::Row& cells) {
    node.append_attribute("r") = row;
    for (const auto& [column, cell] : cells) WriteCell(AddChild(node, "c"), PlaceName(row, column), cell);
  }

  static void WriteCell(Node node, const std::string& place, const Cell& cell) {
    node.append_attribute("r") = place.c_str();
    node.append_attribute("t") = cell.type.empty() ? "inlineStr" : cell.type.c_str();
    if (!cell.style.empty()) node.append_attribute("s") = cell.style.c_str();
    // The stored XML is parsed back into an element. Formula, value and inline text must follow in
    // this order, which the format prescribes.
    if (!cell.formula.empty()) node.append_buffer(cell.formula.data(), cell.formula.size());
    if (!cell.value.empty()) AddChild(node, "v").text() = Escape(cell.value).c_str();
    // A typed cell is stored by its value alone. A shared text thus goes out as its index, which
    // still fits because the package keeps the table of texts.
    if (!cell.type.empty()) return;
    Node text = AddChild(AddChild(node, "is"), "t");
    // Without this, a reader may drop spaces at the ends of the text.
    text.append_attribute("xml:space") = "preserve";
    text.text() = Escape(cell.text).c_str();
  }

  Workbook book_;
  std::vector<std::string> sharedTexts_;
  size_t textBytes_ = 0;
};

Workbook::Workbook() {
  // Made once and shared by all new workbooks, which is possible because a package is constant.
  // The name must match the sheet's part in `BlankParts`.
  static const auto kBlank = std::make_shared<const Package>(Package{BlankParts(), "xl/sheet1.xml"});
  package_ = kBlank;
}

Workbook Workbook::Decode(std::string_view bytes) {
  return WorkbookCodec().Decode(ZipArchive::Unpack(bytes, kMaxBytes));
}

std::string Workbook::Encode() const { return ZipArchive::Pack(WorkbookCodec::Encode(*this)); }

int Workbook::LastRow() const { return rows_.empty() ? 0 : rows_.rbegin()->first; }

const std::string& Workbook::Text(int row, int column) const {
  static const std::string kGap;
  const auto cells = rows_.find(row);
  if (cells == rows_.end()) return kGap;
  const auto cell = cells->second.find(column);
  return cell == cells->second.end() ? kGap : cell->second.text;
}

void Workbook::SetText(int row, int column, std::string_view text) {
  // The copy is made before `Overwrite` empties the cell, since `text` may be a view of that very
  // cell, as in setting a cell to its own `Text`.
  std::string valid = EncodeUtf8(DecodeUtf8(text));
  Overwrite(row, column).text = std::move(valid);
}

void Workbook::SetNumber(int row, int column, int number) {
  Cell& cell = Overwrite(row, column);
  cell.type = "n";
  cell.text = cell.value = std::to_string(number);
}

void Workbook::DeleteRow(int row) {
  if (row < 1) throw DataError("there is no row {}", row);
  rows_.erase(row);
  for (auto next = rows_.upper_bound(row); next != rows_.end();) {
    // The iterator moves on before its row is taken out, which would invalidate it. In ascending
    // order the number below is always free: with rows 2, 5 and 6, deleting row 3 turns 5 into 4
    // and then 6 into 5.
    auto moved = rows_.extract(next++);
    --moved.key();
    rows_.insert(next, std::move(moved));
  }
  lastColumn_ = 0;
  // Counted anew, as the deleted row may have been the widest. `rbegin` needs a cell in each row,
  // which holds because `Overwrite` creates rows together with a cell.
  for (const auto& [number, cells] : rows_) lastColumn_ = std::max(lastColumn_, cells.rbegin()->first);
}

/// Empties the cell but for its style, creating it if need be.
Workbook::Cell& Workbook::Overwrite(int row, int column) {
  // The area of the whole used range, not the number of cells, in 64 bits so that the product
  // cannot overflow. In row 1048576, column 2 just fits with 2097152 and column 3 does not. The
  // check precedes any change, so a refused place leaves the workbook as it was.
  const std::int64_t area = std::int64_t{std::max(row, LastRow())} * std::max(column, lastColumn_);
  if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns || area > kMaxUsedArea) {
    throw DataError("row {}, column {} is outside the sheet", row, column);
  }
  lastColumn_ = std::max(lastColumn_, column);
  Cell& cell = rows_[row][column];
  return cell = {.style = cell.style};
}
