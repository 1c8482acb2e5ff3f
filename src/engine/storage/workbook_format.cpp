/*
 * Supplies the lower layers of a workbook: finding and adding XML nodes whatever their namespace
 * prefix, following relationships between parts, and converting texts, numbers and place names.
 * The functions keep no state. Missing nodes and attributes come back as null handles or empty
 * text, so lookups can be chained and the caller checks the end result; a missing or malformed
 * part throws instead.
 */
#include "engine/storage/workbook_format.h"

#include <charconv>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/core/string_tools.h"

namespace WorkbookFormat {
namespace {

constexpr int kLetters = 26;
constexpr size_t kEscapeLength = std::string_view("_x0000_").size();

std::optional<char32_t> EscapeAt(std::u32string_view text) {
  if (text.size() < kEscapeLength || !text.starts_with(U"_x") || text[kEscapeLength - 1] != '_') return std::nullopt;
  const std::string digits = EncodeUtf8(text.substr(2, 4));
  const char* end = digits.data() + digits.size();
  std::uint16_t code = 0;
  // All four digits must be read as hexadecimal: `_x000A_` gives 10, while `_x00G1_` stops at the
  // G and stays plain text. Surrogates are refused because they are no characters by themselves.
  const bool isEscape = std::from_chars(digits.data(), end, code, 16).ptr == end && (code < 0xD800 || code > 0xDFFF);
  return isEscape ? std::optional<char32_t>(code) : std::nullopt;
}

// The carriage return is left out on purpose of the escapes: an XML parser turns a raw one into a
// line feed, so it is stored as `_x000D_`.
bool FitsInXml(char32_t c) { return c == '\t' || c == '\n' || (c >= ' ' && c != 0xFFFE && c != 0xFFFF); }

}  // namespace

// Without a colon `find` gives `npos`, and adding 1 wraps it to 0, which keeps the whole name.
// `x:row` gives `row`.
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

// A missing attribute reads as empty, just like an empty one. The view points into the document
// and is valid no longer than that.
std::string_view Attribute(Node node, std::string_view name) {
  return node.find_attribute([&](pugi::xml_attribute each) { return LocalName(each.name()) == name; }).value();
}

Node AddChild(Node parent, std::string_view name) {
  const std::string_view parentName = parent.name();
  // Takes the parent's prefix with its colon: under `x:sheetData`, `row` becomes `x:row`. Without
  // a prefix the sum wraps to 0 and nothing is put in front.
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
  // `load_buffer` copies the bytes, so the part may be replaced while the document is in use. The
  // extra flag keeps a text that consists of spaces alone, which the default would drop.
  const auto result = document.load_buffer(part->second.data(), part->second.size(),
                                           pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result) throw DataError("not a workbook: {}", result.description());
  return document;
}

std::string FindRelatedOfType(const ZipArchive::Entries& parts, const std::filesystem::path& owner,
                              std::string_view type) {
  // Comparing only the end lets the namespace in front of the type differ between writers.
  return FindRelated(parts, owner, [&](Node each) { return Attribute(each, "Type").ends_with(type); });
}

std::string Unescape(std::string_view stored) {
  const std::u32string characters = DecodeUtf8(stored);
  std::u32string text;
  for (std::u32string_view rest = characters; !rest.empty();) {
    const auto escaped = EscapeAt(rest);
    // Text that merely resembles an escape passes through one character at a time.
    text += escaped.value_or(rest[0]);
    rest.remove_prefix(escaped ? kEscapeLength : 1);
  }
  return EncodeUtf8(text);
}

std::string Escape(std::string_view text) {
  const std::u32string characters = DecodeUtf8(text);
  std::string stored;
  for (std::u32string_view rest = characters; !rest.empty(); rest.remove_prefix(1)) {
    // An underscore before an x is escaped too, or the text would be decoded on reading: `_x000A_`
    // is stored as `_x005F_x000A_`, which `Unescape` turns back into `_x000A_`. Characters above
    // FFFF are always plain, so four digits suffice.
    const bool isPlain = FitsInXml(rest[0]) && !rest.starts_with(U"_x");
    stored += isPlain ? EncodeUtf8(rest.substr(0, 1)) : fmt::format("_x{:04X}_", std::uint32_t{rest[0]});
  }
  return stored;
}

std::string ReadText(Node item) {
  std::string stored = Child(item, "t").text().get();
  // The runs are joined before unescaping. Children with other names, such as phonetic hints, add
  // nothing.
  for (const Node run : Children(item, "r")) stored += Child(run, "t").text().get();
  return Unescape(stored);
}

std::string ShowNumber(std::string_view value) {
  double number = 0;
  const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
  if (error != std::errc() || end != value.end()) throw DataError("not a number");
  // Fifteen digits hide the rounding of binary fractions: 0.30000000000000004 shows as `0.3`, and
  // 3.0 as `3`. Zero is handled apart because a negative zero would show as `-0`.
  return number == 0 ? "0" : fmt::format("{:.15g}", number);
}

std::string PlaceName(int row, int column) {
  std::string letters;
  // The letters count from 1 and have no zero, hence the subtraction. For column 28, 27 % 26 gives
  // B and 27 / 26 leaves 1, which gives A: `AB`.
  for (; column > 0; column = (column - 1) / kLetters) letters.insert(0, 1, 'A' + (column - 1) % kLetters);
  return letters + std::to_string(row);
}

int ColumnOf(std::string_view place) {
  int column = 0;
  for (const char letter : place) {
    // The first character that is no capital letter ends the column, so `AB12` gives 1 * 26 + 2 =
    // 28. Stopping beyond the limit prevents an overflow and still leaves a number that
    // `Overwrite` refuses.
    if (letter < 'A' || letter > 'Z' || column > kMaxColumns) break;
    column = column * kLetters + letter - 'A' + 1;
  }
  return column;
}

ZipArchive::Entries BlankParts() {
  constexpr std::string_view kSchemas = "http://schemas.openxmlformats.org";
  // Targets are relative to the folder of the owning part: `sheet1.xml` seen from
  // `xl/workbook.xml` is `xl/sheet1.xml`. The fixed id is the one that the sheet's entry in the
  // workbook refers to.
  const auto relationship = [&](std::string_view type, std::string_view target) {
    return fmt::format(R"(<Relationships xmlns="{0}/package/2006/relationships"><Relationship Id="rId1" )"
                       R"(Type="{0}/officeDocument/2006/relationships/{1}" Target="{2}"/></Relationships>)",
                       kSchemas, type, target);
  };
  // There is no table of shared texts, and none is needed: `SetText` leads to inline texts.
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

}  // namespace WorkbookFormat
