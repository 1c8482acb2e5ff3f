#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

/// The first sheet of an .xlsx file, as a value. Rows and columns count from 1.
///
/// It keeps the package that it was decoded from and replaces only that sheet's cells when encoded, so other sheets,
/// styles and untouched cells survive a save. Copies share the package and may be used on different threads.
class Workbook {
 public:
  /// One sheet without a cell.
  Workbook();
  /// Throws a `DataError` unless the bytes are a sound workbook.
  static Workbook Decode(std::string_view bytes);
  std::string Encode() const;

  /// The edges of the used range; 0 when the sheet has no cell.
  int LastRow() const;
  int LastColumn() const { return lastColumn_; }

  /// What the cell shows: the empty text for a gap, and a whole number without decimals.
  const std::string& Text(int row, int column) const;

  /// These throw a `DataError` for a place outside any sensible sheet. A cell set to the empty text still counts as
  /// used.
  void SetText(int row, int column, std::string_view text);
  void SetNumber(int row, int column, int number);
  /// The rows below move up.
  void DeleteRow(int row);

 private:
  friend class WorkbookCodec;
  struct Package;

  struct Cell {
    std::string text;
    /// The type and value as the file has them. No type means that `text` is stored as a text.
    std::string type;
    std::string value;
    std::string style;
    /// The formula's element, as XML.
    std::string formula;
  };
  using Row = std::map<int, Cell>;

  Cell& Overwrite(int row, int column);

  std::shared_ptr<const Package> package_;
  std::map<int, Row> rows_;
  int lastColumn_ = 0;
};
