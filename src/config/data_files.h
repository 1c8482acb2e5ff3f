#pragma once

#include "engine/core/errors.h"
#include "engine/tasks/task.h"

/// A permission that the game cannot start without. The message names it.
class PermissionError : public Error {
 public:
  using Error::Error;
};

/// Readies the data folder at every start. Only missing files are copied, each whole or not at all, so a start that was
/// killed is completed by the next and nothing of the player's is ever replaced. Each task fails with a
/// `PermissionError` or a `FileError` whose message can be shown as it is.
namespace DataFiles {

/// Copies the missing progress lists.
Task<> CopyJsonFolder();
/// Copies the missing workbooks.
Task<> CopyFolder();
/// Opens every workbook and list of the data folder, changing nothing. A file that makes no sense is a
/// `DamagedFileError`. Afterwards every workbook is served from memory.
Task<> OpenAll();

}  // namespace DataFiles
