/*
 * Checks reading, changing and writing xlsx workbooks, with openpyxl as an independent judge of
 * the format. One helper runs a Python script on a workbook file and returns the result; the
 * others put hand-written XML into an otherwise intact archive. The tests then compare cell texts
 * after decoding, or expect a `DataError` for input that must be refused. Rows and columns are
 * counted from 1.
 */
#include "engine/storage/workbook.h"

#include "engine/storage/files.h"
#include "engine/storage/zip_archive.h"
#include "support/engine_test.h"

namespace {

/// Runs a script in which `file` is the workbook's path, and yields the workbook as the script leaves it.
std::string WithOpenpyxl(std::string_view bytes, std::string_view script) {
  const TempFolder folder;
  const auto file = folder.Path() / "book.xlsx";
  const auto program = folder.Path() / "script.py";
  SaveFile(file, bytes);
  // The script is an argument and not part of the format string, so its own braces need no
  // doubling.
  SaveFile(program, fmt::format("import sys, openpyxl\nfile = sys.argv[1]\n{}", script));
  // A failed assert in the script ends Python with a nonzero status, which fails the test here.
  EXPECT_EQ(std::system(fmt::format("/usr/bin/python3 -B '{}' '{}'", program.native(), file.native()).c_str()), 0);
  return ReadFile(file);
}

std::string WithSheet(std::string_view xml) {
  // Starting from a real archive leaves the sheet's XML as the sole difference, so a refusal is
  // due to that and not to the packing. `at` throws if the part is missing, where `[]` would add
  // one that nobody reads.
  auto parts = ZipArchive::Unpack(Workbook().Encode(), SIZE_MAX);
  parts.at("xl/sheet1.xml") = xml;
  return ZipArchive::Pack(parts);
}

std::string WithRows(std::string_view rows) {
  return WithSheet(fmt::format("<worksheet><sheetData>{}</sheetData></worksheet>", rows));
}

TEST(WorkbookTest, ReadsAndChangesAWorkbookOfOpenpyxl) {
  // The sheet called "first" is created second but inserted at the front, so the decoder must go
  // by the workbook's order. 0.1 + 0.2 is stored with a rounding error and has to read as 0.3.
  Workbook book = Workbook::Decode(WithOpenpyxl("", R"(
book = openpyxl.Workbook()
book.active["A1"] = "second sheet"
sheet = book.create_sheet("first", 0)
sheet.append(["城墙", 3.0, 0.1 + 0.2, -1234567890123, True, " a <&> ", "=B1*2"])
sheet.append(["deleted"])
sheet["AB4"] = "城墙"
sheet["B1"].font = openpyxl.styles.Font(bold=True)
book.save(file))"));
  const std::vector<std::string> expected = {"城墙", "3", "0.3", "-1234567890123", "TRUE", " a <&> "};
  for (int column = 0; const std::string& text : expected) EXPECT_EQ(book.Text(1, ++column), text);
  EXPECT_EQ(book.Text(3, 1), "");
  EXPECT_EQ(book.LastRow(), 4);
  // Column AB is 26 + 2 = 28.
  EXPECT_EQ(book.LastColumn(), 28);

  book.SetNumber(1, 2, -5);
  // Rows below move up, so AB4 becomes AB3, and the text set next goes into what was the empty row
  // 3.
  book.DeleteRow(2);
  book.SetText(2, 1, "007 守望");
  // The formula, the bold font of the changed cell and the second sheet must all come through,
  // although this test does not touch them in the workbook.
  WithOpenpyxl(book.Encode(), R"(
first, second = openpyxl.load_workbook(file).worksheets
cells = {cell.coordinate: cell.value for row in first for cell in row if cell.value is not None}
assert abs(cells.pop("C1") - 0.3) < 1e-12
assert cells == {"A1": "城墙", "B1": -5, "D1": -1234567890123, "E1": True, "F1": " a <&> ", "G1": "=B1*2",
                 "A2": "007 守望", "AB3": "城墙"}, cells
assert first["B1"].font.bold and second["A1"].value == "second sheet")");
}

TEST(WorkbookTest, AnyTextSurvivesASave) {
  // The format writes control characters as _xHHHH_, so a text that looks like this needs escaping
  // itself. In "_x0041\1" the danger arises on joining: "_x0041" followed by "_x0001_" would be
  // read as the letter A and "x0001_". The string with a NUL needs its length, or it would end
  // there.
  const std::vector<std::string> texts = {"{\"1\":true}",         "",        " ",        "a\r\n\tb",
                                          std::string("\0\1", 2), "_x0041_", "_x0041\1", "]]>😀\uFFFF"};
  Workbook book;
  for (int row = 0; const std::string& text : texts) book.SetText(++row, 1, text);
  book.SetText(1, 2, "bad \xff byte");
  const Workbook loaded = Workbook::Decode(WithOpenpyxl(book.Encode(), R"(
assert openpyxl.load_workbook(file).active["A1"].value == '{"1":true}')"));
  for (int row = 0; const std::string& text : texts) EXPECT_EQ(loaded.Text(++row, 1), text);
  // A byte that is not UTF-8 cannot be stored and is replaced by U+FFFD.
  EXPECT_EQ(loaded.Text(1, 2), "bad \uFFFD byte");
}

TEST(WorkbookTest, ReadsPrefixesRunsAndUnplacedCells) {
  // Decoded, encoded and decoded again, so what was read must also be written properly. The row
  // without a number follows row 2 and becomes 3, and the cell without a reference follows B3 and
  // becomes C3. Its two runs join to "a ", while the phonetic text "b" is left out.
  const Workbook book = Workbook::Decode(Workbook::Decode(WithSheet(R"(<x:worksheet xmlns:x="x"><x:sheetData>
    <x:row r="2"/><x:row><x:c r="B3"><x:v>1.5E2</x:v></x:c>
    <x:c t="inlineStr"><x:is><x:r><x:t>a</x:t></x:r><x:r><x:t> </x:t></x:r><x:rPh><x:t>b</x:t></x:rPh></x:is></x:c>
    </x:row></x:sheetData></x:worksheet>)"))
                                             .Encode());
  EXPECT_EQ(book.Text(3, 2), "150");
  EXPECT_EQ(book.Text(3, 3), "a ");
}

TEST(WorkbookTest, TheUsedRangeShrinksWithDeletedRows) {
  Workbook book;
  book.SetText(1, 1, "a");
  book.SetText(2, 3, "b");
  book.DeleteRow(2);
  // The cell in column 3 went with its row, so the width falls back to 1.
  EXPECT_EQ(book.LastColumn(), 1);
  book.DeleteRow(1);
  EXPECT_EQ(Workbook::Decode(book.Encode()).LastRow(), 0);
  EXPECT_THROW(book.SetText(0, 1, ""), DataError);
}

TEST(WorkbookTest, RefusesDamagedAndHostileFiles) {
  // The 33 MiB of spaces are valid XML that packs small, so the unpacked size has to be limited. A
  // row after 2147483647 would overflow a 32-bit count. XFD1048576 is the last cell the format
  // allows, and a full grid up to there would have 16384 × 1048576 cells, about 17 billion.
  const std::string files[] = {
      "",
      "rubbish",
      ZipArchive::Pack({{"other", "archive"}}),
      WithSheet("<worksheet><sheetData>"),
      WithSheet("<chartsheet/>"),
      WithSheet("<worksheet><sheetData/>" + std::string(33 << 20, ' ') + "</worksheet>"),
      WithRows(R"(<row r="-1"><c/></row>)"),
      WithRows(R"(<row r="2147483647"/><row><c/></row>)"),
      WithRows(R"(<row><c r="ZZZZZZZZZZZZ1"/></row>)"),
      WithRows(R"(<row r="1048576"><c r="XFD1048576"/></row>)"),
      WithRows(R"(<row><c t="s"><v>0</v></c></row>)"),
      WithRows(R"(<row><c><v>12x</v></c></row>)"),
  };
  // The difference of the addresses prints the index of the failing case, as the contents may be
  // huge or unreadable.
  for (const std::string& bytes : files) EXPECT_THROW(Workbook::Decode(bytes), DataError) << &bytes - files;
}

TEST(WorkbookTest, DamageIsNeverReadAsOtherCells) {
  Workbook book;
  book.SetText(1, 1, "12345");
  const std::string sound = book.Encode();
  // Steps of 3 visit every bit position in turn, 0, 3, 6, 1 and so on, because 3 and 8 share no
  // factor.
  for (size_t i = 0; i < sound.size(); i += 3) {
    EXPECT_THROW(Workbook::Decode(sound.substr(0, i)), DataError);
    std::string flipped = sound;
    flipped[i] ^= 1 << i % 8;
    try {
      // Some bytes of an archive carry nothing that matters, so a flipped bit may go unnoticed.
      // The cell must then still be right; refusing the file is the other permitted outcome.
      EXPECT_EQ(Workbook::Decode(flipped).Text(1, 1), "12345");
    } catch (const DataError&) {
    }
  }
}

}  // namespace
