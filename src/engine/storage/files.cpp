/*
 * Reads and replaces whole files through raw descriptors, with system errors passed up as
 * `std::system_error` and turned into `FileError`s by the outer functions. A save goes from
 * `SaveFile` through `ReplaceThrough`, which writes, syncs and renames in that order, to
 * `SyncEntry`, which makes the new name itself durable. The only state shared between threads is
 * the test hook, behind its mutex.
 */
#include "engine/storage/files.h"

#include <mutex>

#include "engine/core/log.h"
#include "engine/storage/descriptor.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kUnfinishedSuffix = ".unfinished-save";

std::mutex saboteurMutex;
std::function<int(SaveStep, const fs::path&)> saveSaboteur;

// The lock is held during the call, so a hook must not save or call `SetSaveSaboteur` itself: the
// mutex is not recursive.
void BeginStep(SaveStep step, const fs::path& file) {
  const std::scoped_lock lock(saboteurMutex);
  if (const int error = saveSaboteur ? saveSaboteur(step, file) : 0) {
    throw std::system_error(error, std::generic_category());
  }
}

void WriteAll(const Descriptor& out, std::string_view bytes) {
  // `write` may take fewer bytes than offered. What it took is cut off and the rest offered again:
  // 4096 taken of 10000 leaves 5904.
  while (!bytes.empty()) {
    bytes.remove_prefix(Descriptor::Check(TEMP_FAILURE_RETRY(write(out.Number(), bytes.data(), bytes.size()))));
  }
}

void Sync(const Descriptor& descriptor) { Descriptor::Check(TEMP_FAILURE_RETRY(fsync(descriptor.Number()))); }

/// Some file systems cannot sync a folder. The entry is in place all the same, so that fails nothing.
void SyncEntry(const fs::path& entry) {
  try {
    // A bare name such as `a.json` has an empty parent path, which cannot be opened, so the path
    // is made absolute first.
    Sync(Descriptor(fs::absolute(entry).parent_path(), O_RDONLY | O_DIRECTORY));
  } catch (const std::system_error& error) {
    Log::Warning("cannot sync the folder of {}: {}", entry.native(), error.code().message());
  }
}

void ReplaceThrough(const fs::path& temporary, const fs::path& file, std::string_view bytes) {
  // A rename would not notice that the file is write-protected.
  if (FileExists(file)) Descriptor::Check(access(file.c_str(), W_OK));
  const Descriptor out(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  BeginStep(SaveStep::Write, file);
  WriteAll(out, bytes);
  BeginStep(SaveStep::Sync, file);
  // The bytes must reach the disk before the rename, or a power cut could leave the final name on
  // a partial file.
  Sync(out);
  BeginStep(SaveStep::Rename, file);
  fs::rename(temporary, file);
}

}  // namespace

std::string ReadFile(const fs::path& file) try {
  const Descriptor in(file, O_RDONLY);
  std::string bytes;
  char block[16384];
  while (const auto count = Descriptor::Check(TEMP_FAILURE_RETRY(read(in.Number(), block, sizeof block)))) {
    bytes.append(block, count);
  }
  return bytes;
} catch (const std::system_error& error) {
  throw FileError("cannot read {}: {}", file.native(), error.code().message());
}

bool FileExists(const fs::path& file) {
  std::error_code uncertain;
  // A link is not followed, so one that points nowhere still counts as existing. A lookup that
  // fails for another reason yields a type other than `not_found`, and so true.
  return fs::symlink_status(file, uncertain).type() != fs::file_type::not_found;
}

void MakeFolders(const fs::path& folder) try {
  // The recursion ends at a folder that exists or, for a relative path, at the empty parent.
  if (folder.empty() || fs::is_directory(folder)) return;
  MakeFolders(folder.parent_path());
  fs::create_directory(folder);
  SyncEntry(folder);
} catch (const std::system_error& error) {
  throw FileError("cannot make the folder {}: {}", folder.native(), error.code().message());
}

void SaveFile(const fs::path& file, std::string_view bytes) {
  const fs::path temporary = fs::path(file) += kUnfinishedSuffix;
  try {
    ReplaceThrough(temporary, file, bytes);
  } catch (const std::system_error& error) {
    unlink(temporary.c_str());
    throw FileError("cannot save {}: {}", file.native(), error.code().message());
  }
  SyncEntry(file);
}

void RemoveUnfinishedSaves(const fs::path& folder) {
  std::error_code error;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
  for (; !error && entry != end(entry); entry.increment(error)) {
    if (entry->path().extension() == kUnfinishedSuffix) unlink(entry->path().c_str());
  }
}

void SetSaveSaboteur(std::function<int(SaveStep, const fs::path&)> saboteur) {
  const std::scoped_lock lock(saboteurMutex);
  saveSaboteur = std::move(saboteur);
}
