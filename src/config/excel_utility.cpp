#include "config/excel_utility.h"

#include "config/excel_data_utility.h"
#include "config/wallet_row.h"
#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/core/string_tools.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "engine/tasks/background.h"

namespace fs = std::filesystem;

const Workbook& Sheet::WithCells() const {
  if (IsEmpty()) throw DataError("{}: the sheet has no cell", name_);
  return *book_;
}

int Sheet::Int(int row, int column) const {
  if (const auto number = TryParseInt(Text(row, column))) return *number;
  const DataError error("{}: row {}, column {}: \"{}\" is not a whole number", name_, row, column, Text(row, column));
  Log::Error("{}", error.what());
  throw error;
}

RowText Sheet::Row(int row) const {
  RowText text = AbsentRow();
  text.row = row;
  for (int column = 0; auto& cell : text.cells) cell = Text(row, ++column);
  return text;
}

RowText Sheet::AbsentRow() const { return {std::vector<std::optional<std::string>>(LastColumn()), name_}; }

std::vector<RowText> Sheet::Rows(int firstRow) const {
  std::vector<RowText> rows;
  for (int row = firstRow; row <= LastRow(); ++row) rows.push_back(Row(row));
  return rows;
}

namespace ExcelUtility {
namespace {

using Version = std::shared_ptr<const Workbook>;

struct PendingWrite {
  Edit edit;
  Completion<> completion;
  std::exception_ptr error;
};

void LogFailure(std::string_view name, const std::exception& error) {
  Log::Error("a write of {} failed: {}", name, error.what());
}

/// One workbook in memory, and its way to the disk. A version never changes, so a worker can save one while the main
/// thread goes on. One save runs at a time, and the next takes along every write made meanwhile.
class OpenWorkbook {
 public:
  OpenWorkbook(fs::path file, Version book) : file_(std::move(file)), saved_(book), current_(book) {}

  Sheet Read() const { return {name_, current_}; }

  void SetMirror(std::function<void(const Sheet&)> mirror) {
    mirror(Read());
    mirror_ = std::move(mirror);
  }

  Task<> Write(Edit edit) {
    Apply(edit);
    Task<> task = waiting_.emplace_back(PendingWrite{std::move(edit)}).completion.GetTask();
    if (!isSaving_) SaveWaiting();
    return task;
  }

  /// At the quit nothing more can be done for a save that fails, so it is logged with the file's name, and the old
  /// file stays.
  void SaveLeftovers() const {
    if (current_ == saved_) return;
    Faults::Guard("the last save", [this] {
      try {
        SaveFile(file_, current_->Encode());
      } catch (const FileError& error) {
        Log::Error("the last save of {} failed: {}", name_, error.what());
      }
    });
  }

 private:
  void Apply(const Edit& edit) {
    const auto changed = std::make_shared<Workbook>(*current_);
    if (!edit(Read(), *changed)) return;
    if (mirror_) mirror_({name_, changed});
    current_ = changed;
  }

  Task<> SaveWaiting() {
    isSaving_ = true;
    while (!waiting_.empty()) {
      const std::vector<PendingWrite> batch = std::exchange(waiting_, {});
      const std::exception_ptr saveError = co_await SaveCurrent();
      // The wallet's fields have been shown and spent, so it stays as it is and a later save catches up.
      if (saveError && name_ != WalletRow::kFile) TakeBackUnsaved();
      for (const PendingWrite& write : batch) {
        const std::exception_ptr error = write.error ? write.error : saveError;
        error ? write.completion.Fail(error) : write.completion.Succeed();
      }
    }
    isSaving_ = false;
  }

  /// Yields the failure, if any.
  Task<std::exception_ptr> SaveCurrent() {
    const Version book = current_;
    try {
      if (book != saved_) co_await Background::Run([file = file_, book] { SaveFile(file, book->Encode()); });
      saved_ = book;
      co_return nullptr;
    } catch (const std::exception& error) {
      LogFailure(name_, error);
      co_return std::current_exception();
    }
  }

  /// The writes that are still waiting were made on top of the failed ones, so they are made anew.
  void TakeBackUnsaved() {
    current_ = saved_;
    for (PendingWrite& write : waiting_) {
      try {
        Apply(write.edit);
      } catch (const Error& error) {
        LogFailure(name_, error);
        write.error = std::current_exception();
      }
    }
  }

  fs::path file_;
  std::string name_ = file_.filename();
  Version saved_;
  Version current_;
  std::vector<PendingWrite> waiting_;
  bool isSaving_ = false;
  std::function<void(const Sheet&)> mirror_;
};

StringMap<OpenWorkbook> workbooks;

void CloseAll() {
  Background::Finish();
  for (const auto& [name, book] : workbooks) book.SaveLeftovers();
  workbooks.clear();
}

fs::path RequirePath(std::string_view name) {
  if (auto file = GetPath(name)) return *file;
  throw FileError("there is no workbook \"{}\"", name);
}

Version Parse(const fs::path& file) {
  return DecodingSave(file, [&] { return std::make_shared<Workbook>(Workbook::Decode(ReadFile(file))); });
}

/// A workbook that is open already stays as it is.
OpenWorkbook& Keep(const fs::path& file, Version book) {
  if (workbooks.empty()) Engine::AtShutDown(&CloseAll);
  return workbooks.try_emplace(file.filename(), file, std::move(book)).first->second;
}

OpenWorkbook& Open(std::string_view name) {
  if (const auto found = workbooks.find(name); found != workbooks.end()) return found->second;
  const fs::path file = RequirePath(name);
  return Keep(file, Parse(file));
}

}  // namespace

std::optional<fs::path> GetPath(std::string_view name) {
  for (const auto& group : ExcelDataUtility::Datas()) {
    for (const fs::path& shipped : group) {
      if (shipped.filename().native() == name) return ExcelDataUtility::WritableCopy(shipped);
    }
  }
  return std::nullopt;
}

Sheet Read(std::string_view name) { return Open(name).Read(); }

Task<> Preload(std::string name) {
  if (workbooks.contains(name)) co_return;
  const fs::path file = RequirePath(name);
  Keep(file, co_await Background::Run([file] { return Parse(file); }));
}

Task<> Write(std::string_view name, Edit edit) try {
  return Open(name).Write(std::move(edit));
} catch (const Error& error) {
  LogFailure(name, error);
  const Completion<> refused;
  refused.Fail(std::current_exception());
  return refused.GetTask();
}

Task<> WriteCell(std::string_view name, int row, int column, std::string text) {
  return Write(name, [=](const Sheet&, Workbook& book) {
    book.SetText(row, column, text);
    return true;
  });
}

void SetMirror(std::string_view name, std::function<void(const Sheet&)> mirror) {
  Open(name).SetMirror(std::move(mirror));
}

}  // namespace ExcelUtility
