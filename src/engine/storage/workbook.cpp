#include "engine/storage/workbook.h"

#include <charconv>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/core/numbers.h"
#include "engine/core/string_tools.h"
#include "engine/storage/zip_archive.h"

namespace fs = std::filesystem;
using Node = pugi::xml_node;

struct Workbook::Package {
  /// The first sheet's part is held without its rows.
  ZipArchive::Entries parts;
  std::string sheetName;
};

namespace {

// The format's own limits.
constexpr int kMaxRows = 1 << 20;
constexpr int kMaxColumns = 1 << 14;
// Ours, far above any table, so that a small hostile file cannot exhaust the memory.
constexpr std::int64_t kMaxUsedArea = 1 << 21;
constexpr size_t kMaxBytes = 32 << 20;

constexpr int kLetters = 26;
constexpr size_t kEscapeLength = std::string_view("_x0000_").size();

// XML. Writers choose their own namespace prefixes, so elements and attributes are found by their local names.

std::string_view LocalName(std::string_view name) { return name.substr(name.find(':') + 1); }

std::vector<Node> Children(Node parent, std::string_view name) {
  std::vector<Node> children;
  for (const Node child : parent) {
    if (LocalName(child.name()) == name) children.push_back(child);
  }
  return children;
}

Node Child(Node parent, std::string_view name) {
  return parent.find_child([&](Node child) { return LocalName(child.name()) == name; });
}

std::string_view Attribute(Node node, std::string_view name) {
  return node.find_attribute([&](pugi::xml_attribute each) { return LocalName(each.name()) == name; }).value();
}

/// In the parent's namespace.
Node AddChild(Node parent, std::string_view name) {
  const std::string_view parentName = parent.name();
  return parent.append_child(fmt::format("{}{}", parentName.substr(0, parentName.find(':') + 1), name).c_str());
}

std::string Print(Node node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw, pugi::encoding_utf8);
  return std::move(out).str();
}

pugi::xml_document ParsePart(const ZipArchive::Entries& parts, const std::string& name) {
  const auto part = parts.find(name);
  if (part == parts.end()) throw DataError("not a workbook: a part is missing");
  pugi::xml_document document;
  const auto result = document.load_buffer(part->second.data(), part->second.size(),
                                           pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result) throw DataError("not a workbook: {}", result.description());
  return document;
}

/// The part that the first fitting relationship of `owner` points to; empty when there is none.
template <class Fits>
std::string FindRelated(const ZipArchive::Entries& parts, const fs::path& owner, Fits fits) {
  const auto relationships = ParsePart(parts, (owner.parent_path() / "_rels" / owner.filename()) += ".rels");
  const Node found = relationships.document_element().find_child(fits);
  return found ? (owner.parent_path() / Attribute(found, "Target")).lexically_normal().relative_path() : "";
}

std::string FindRelatedOfType(const ZipArchive::Entries& parts, const fs::path& owner, std::string_view type) {
  return FindRelated(parts, owner, [&](Node each) { return Attribute(each, "Type").ends_with(type); });
}

// Texts. The format writes a character that XML cannot hold as _xHHHH_.

std::optional<char32_t> EscapeAt(std::u32string_view text) {
  if (text.size() < kEscapeLength || !text.starts_with(U"_x") || text[kEscapeLength - 1] != '_') return std::nullopt;
  const std::string digits = EncodeUtf8(text.substr(2, 4));
  const char* end = digits.data() + digits.size();
  std::uint16_t code = 0;
  const bool isEscape = std::from_chars(digits.data(), end, code, 16).ptr == end && (code < 0xD800 || code > 0xDFFF);
  return isEscape ? std::optional<char32_t>(code) : std::nullopt;
}

std::string Unescape(std::string_view stored) {
  const std::u32string characters = DecodeUtf8(stored);
  std::u32string text;
  for (std::u32string_view rest = characters; !rest.empty();) {
    const auto escaped = EscapeAt(rest);
    text += escaped.value_or(rest[0]);
    rest.remove_prefix(escaped ? kEscapeLength : 1);
  }
  return EncodeUtf8(text);
}

bool FitsInXml(char32_t c) { return c == '\t' || c == '\n' || (c >= ' ' && c != 0xFFFE && c != 0xFFFF); }

std::string Escape(std::string_view text) {
  const std::u32string characters = DecodeUtf8(text);
  std::string stored;
  for (std::u32string_view rest = characters; !rest.empty(); rest.remove_prefix(1)) {
    const bool isPlain = FitsInXml(rest[0]) && !rest.starts_with(U"_x");
    stored += isPlain ? EncodeUtf8(rest.substr(0, 1)) : fmt::format("_x{:04X}_", std::uint32_t{rest[0]});
  }
  return stored;
}

/// A plain text, or the runs of a formatted one.
std::string ReadText(Node item) {
  std::string stored = Child(item, "t").text().get();
  for (const Node run : Children(item, "r")) stored += Child(run, "t").text().get();
  return Unescape(stored);
}

std::string ShowNumber(std::string_view value) {
  double number = 0;
  const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
  if (error != std::errc() || end != value.end()) throw DataError("not a number");
  return number == 0 ? "0" : fmt::format("{:.15g}", number);
}

// Places, such as "AB12".

std::string PlaceName(int row, int column) {
  std::string letters;
  for (; column > 0; column = (column - 1) / kLetters) letters.insert(0, 1, 'A' + (column - 1) % kLetters);
  return letters + std::to_string(row);
}

int ColumnOf(std::string_view place) {
  int column = 0;
  for (const char letter : place) {
    if (letter < 'A' || letter > 'Z' || column > kMaxColumns) break;
    column = column * kLetters + letter - 'A' + 1;
  }
  return column;
}

ZipArchive::Entries BlankParts() {
  constexpr std::string_view kSchemas = "http://schemas.openxmlformats.org";
  const auto relationship = [&](std::string_view type, std::string_view target) {
    return fmt::format(R"(<Relationships xmlns="{0}/package/2006/relationships"><Relationship Id="rId1" )"
                       R"(Type="{0}/officeDocument/2006/relationships/{1}" Target="{2}"/></Relationships>)",
                       kSchemas, type, target);
  };
  return {
      {"[Content_Types].xml",
       fmt::format(R"(<Types xmlns="{0}/package/2006/content-types">)"
                   R"(<Default Extension="rels" ContentType="{1}-package.relationships+xml"/>)"
                   R"(<Override PartName="/xl/workbook.xml" ContentType="{1}-{2}.sheet.main+xml"/>)"
                   R"(<Override PartName="/xl/sheet1.xml" ContentType="{1}-{2}.worksheet+xml"/></Types>)",
                   kSchemas, "application/vnd.openxmlformats", "officedocument.spreadsheetml")},
      {"_rels/.rels", relationship("officeDocument", "xl/workbook.xml")},
      {"xl/_rels/workbook.xml.rels", relationship("worksheet", "sheet1.xml")},
      {"xl/workbook.xml",
       fmt::format(R"(<workbook xmlns="{0}/spreadsheetml/2006/main" xmlns:r="{0}/officeDocument/2006/relationships">)"
                   R"(<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)",
                   kSchemas)},
      {"xl/sheet1.xml",
       fmt::format(R"(<worksheet xmlns="{}/spreadsheetml/2006/main"><sheetData/></worksheet>)", kSchemas)},
  };
}

}  // namespace

/// Moves the first sheet's cells between a package and a `Workbook`.
class WorkbookCodec {
 public:
  Workbook Decode(ZipArchive::Entries parts) {
    const std::string bookName = FindRelatedOfType(parts, "", "/officeDocument");
    const std::string sheetName = FindFirstSheet(parts, bookName);
    ReadSharedTexts(parts, FindRelatedOfType(parts, bookName, "/sharedStrings"));

    const auto sheet = ParsePart(parts, sheetName);
    Node rows = Child(sheet.document_element(), "sheetData");
    if (!rows) throw DataError("not a workbook: its first sheet is no worksheet");
    ReadRows(rows);
    rows.remove_children();
    parts[sheetName] = Print(sheet);
    book_.package_ = std::make_shared<Workbook::Package>(Workbook::Package{std::move(parts), sheetName});
    return std::move(book_);
  }

  static ZipArchive::Entries Encode(const Workbook& book) {
    ZipArchive::Entries parts = book.package_->parts;
    const auto sheet = ParsePart(parts, book.package_->sheetName);
    const std::string lastPlace = PlaceName(std::max(book.LastRow(), 1), std::max(book.LastColumn(), 1));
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
      row = number.empty() ? SaturatingAdd(row, 1) : TryParseInt(number).value_or(0);
      ReadCells(node, row);
    }
  }

  void ReadCells(Node cells, int row) {
    int column = 0;
    for (const Node node : Children(cells, "c")) {
      const std::string_view place = Attribute(node, "r");
      column = place.empty() ? column + 1 : ColumnOf(place);
      Cell& cell = book_.Overwrite(row, column);
      cell = ReadingAt(PlaceName(row, column), [&] { return ReadCell(node); });
      if ((textBytes_ += cell.text.size()) > kMaxBytes) throw DataError("the sheet is too large");
    }
  }

  Cell ReadCell(Node node) const {
    Cell cell{.style = std::string(Attribute(node, "s"))};
    if (const Node formula = Child(node, "f")) cell.formula = Print(formula);
    const std::string_view type = Attribute(node, "t");
    if (type == "inlineStr") {
      cell.text = ReadText(Child(node, "is"));
    } else {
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
    if (!cell.formula.empty()) node.append_buffer(cell.formula.data(), cell.formula.size());
    if (!cell.value.empty()) AddChild(node, "v").text() = Escape(cell.value).c_str();
    if (!cell.type.empty()) return;
    Node text = AddChild(AddChild(node, "is"), "t");
    text.append_attribute("xml:space") = "preserve";
    text.text() = Escape(cell.text).c_str();
  }

  Workbook book_;
  std::vector<std::string> sharedTexts_;
  size_t textBytes_ = 0;
};

Workbook::Workbook() {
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
    auto moved = rows_.extract(next++);
    --moved.key();
    rows_.insert(next, std::move(moved));
  }
  lastColumn_ = 0;
  for (const auto& [number, cells] : rows_) lastColumn_ = std::max(lastColumn_, cells.rbegin()->first);
}

/// Empties the cell but for its style, creating it if need be.
Workbook::Cell& Workbook::Overwrite(int row, int column) {
  const std::int64_t area = std::int64_t{std::max(row, LastRow())} * std::max(column, lastColumn_);
  if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns || area > kMaxUsedArea) {
    throw DataError("row {}, column {} is outside the sheet", row, column);
  }
  lastColumn_ = std::max(lastColumn_, column);
  Cell& cell = rows_[row][column];
  return cell = {.style = cell.style};
}
