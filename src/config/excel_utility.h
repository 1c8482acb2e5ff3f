#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/workbook.h"
#include "engine/tasks/task.h"
#include "framework/class_factory.h"

/// A workbook's first sheet as it was when read; later writes do not change it. Its errors are `DataError`s that name
/// the file, and the row and column of a bad cell.
class Sheet {
 public:
  Sheet(std::string_view name, std::shared_ptr<const Workbook> book) : name_(name), book_(std::move(book)) {}

  bool IsEmpty() const { return book_->LastRow() == 0; }
  /// These fail on a sheet without any cell, which has no used range.
  int LastRow() const { return WithCells().LastRow(); }
  int LastColumn() const { return WithCells().LastColumn(); }

  const std::string& Text(int row, int column) const { return book_->Text(row, column); }
  /// Logs and fails unless the cell holds an integer.
  int Int(int row, int column) const;
  /// Columns 1 to the last used one.
  RowText Row(int row) const;
  /// As wide as a row, with every entry absent.
  RowText AbsentRow() const;
  /// `firstRow` to the last used one.
  std::vector<RowText> Rows(int firstRow) const;

 private:
  const Workbook& WithCells() const;

  std::string name_;
  std::shared_ptr<const Workbook> book_;
};

/// The player's workbooks, by file name ("Property.xlsx"). Main thread only.
///
/// Each is parsed once and then served from memory. A write changes that memory inside the call, so writes take effect
/// in the order started and every read sees them, and the file follows in the background.
namespace ExcelUtility {

/// The writable copy; none when the folder table has no such file. Usable from any thread.
std::optional<std::filesystem::path> GetPath(std::string_view name);

/// Throws a `FileError` when the workbook is unknown, missing or damaged.
Sheet Read(std::string_view name);
/// Parses the workbook in the background, so that the first `Read` costs nothing. Fails as `Read` does.
Task<> Preload(std::string name);

/// Changes `book`, which `before` shows as it was. False when there is nothing to save. It is run again if an earlier
/// write is taken back, so it owns what it captures.
using Edit = std::function<bool(const Sheet& before, Workbook& book)>;

/// The task ends once the change is on disk. When the edit or the save fails, that is logged, the task fails and the
/// whole change is taken back. The wallet alone keeps an unsaved change, for its next save or the quit.
Task<> Write(std::string_view name, Edit edit);
Task<> WriteCell(std::string_view name, int row, int column, std::string text);

/// Makes `mirror` the one copy in memory that follows this workbook. It is called now, and inside each later write,
/// which it can refuse by throwing.
void SetMirror(std::string_view name, std::function<void(const Sheet&)> mirror);

}  // namespace ExcelUtility
