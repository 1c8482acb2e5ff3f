/*
 * Holds the two folders of the running game and the lock on the data folder. `Open` checks and
 * prepares both, and publishes their paths last, so a failure leaves the earlier ones in place.
 * The lock lives as long as the descriptor in `dataLock`.
 */
#include "engine/storage/folders.h"

#include <sys/file.h>

#include <cstdlib>

#include "engine/storage/descriptor.h"
#include "engine/storage/files.h"

namespace fs = std::filesystem;

namespace Folders {
namespace {

fs::path assetFolder;
fs::path dataFolder;
std::unique_ptr<Descriptor> dataLock;

fs::path FromEnvironment(const char* variable) {
  // `getenv` gives null for an unset variable, from which no path can be built. The empty path
  // that stands for it is not absolute, so `DefaultData` passes over it.
  const char* value = std::getenv(variable);
  return value ? value : "";
}

std::unique_ptr<Descriptor> Lock(const fs::path& folder) try {
  Descriptor::Check(access(folder.c_str(), R_OK | W_OK | X_OK));
  auto lock = std::make_unique<Descriptor>(folder / "wallwatch.lock", O_RDWR | O_CREAT);
  // `LOCK_NB` makes a held lock fail at once instead of waiting. The lock belongs to this opening
  // of the file, so opening the same folder again needs a `Close` first, even within one process.
  Descriptor::Check(flock(lock->Number(), LOCK_EX | LOCK_NB));
  return lock;
} catch (const std::system_error& error) {
  if (error.code() == std::errc::operation_would_block) {
    throw FileError("the data folder {} is in use by another copy of the game", folder.native());
  }
  throw FileError("cannot write to the data folder {}: {}", folder.native(), error.code().message());
}

}  // namespace

const fs::path& Assets() { return assetFolder; }

const fs::path& Data() { return dataFolder; }

fs::path OfProgram() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path DefaultData() {
  if (const fs::path base = FromEnvironment("XDG_DATA_HOME"); base.is_absolute()) return base / "wallwatch";
  if (const fs::path home = FromEnvironment("HOME"); home.is_absolute()) return home / ".local/share/wallwatch";
  throw FileError("there is no data folder: neither XDG_DATA_HOME nor HOME is set");
}

std::optional<fs::path> Inside(const fs::path& folder, std::string_view relative) {
  // Normalizing first leaves any climb at the front: `a/../b` becomes `b` and is accepted,
  // `a/../../b` becomes `../b` and is refused. A zero byte is refused because system calls would
  // end the path there.
  const fs::path path = fs::path(relative).lexically_normal();
  if (path.empty() || path.is_absolute() || *path.begin() == ".." || relative.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  return folder / path;
}

void Open(const fs::path& assets, const fs::path& data) {
  std::error_code unreachable;
  if (!fs::is_directory(assets, unreachable)) throw FileError("the asset folder {} is missing", assets.native());
  MakeFolders(data);
  // The lock comes before the cleanup, which would otherwise delete the temporary file of a save
  // that another copy is still writing.
  dataLock = Lock(data);
  RemoveUnfinishedSaves(data);
  assetFolder = assets;
  dataFolder = data;
}

void Close() { dataLock.reset(); }

}  // namespace Folders
