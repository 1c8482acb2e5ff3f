#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/errors.h"

/// Whole files, from any thread. Every failure is a `FileError` that names the file and the reason.

/// A file of the data folder that can be read but makes no sense. It is left as it is, and the message tells the player
/// what to do about it.
class DamagedFileError : public FileError {
 public:
  DamagedFileError(const std::filesystem::path& file, std::string_view reason)
      : FileError("{} is damaged ({}); moving it away starts it anew", file.native(), reason) {}
};

/// Runs `decode`, and turns a `DataError` that leaves it into a `DamagedFileError` of `file`.
template <class Decode>
decltype(auto) DecodingSave(const std::filesystem::path& file, Decode&& decode) {
  try {
    return decode();
  } catch (const DataError& error) {
    throw DamagedFileError(file, error.what());
  }
}

std::string ReadFile(const std::filesystem::path& file);

/// False only when it is certain that nothing has this name.
bool FileExists(const std::filesystem::path& file);

/// Creates the folder and its parents so that they survive a power cut.
void MakeFolders(const std::filesystem::path& folder);

/// Writes a temporary file, syncs it, renames it and syncs the folder. Whenever it fails or the machine stops, `file`
/// is whole, and after a failure it is the old one. Saves of one file must not overlap: run them in its lane.
void SaveFile(const std::filesystem::path& file, std::string_view bytes);

/// Removes the temporary files that killed saves left under `folder`.
void RemoveUnfinishedSaves(const std::filesystem::path& folder);

enum class SaveStep { Write, Sync, Rename };

/// For tests: asked before each step of every save, one call at a time, on the saving thread. Any answer but 0 is the
/// `errno` with which that step fails. An empty one ends that.
void SetSaveSaboteur(std::function<int(SaveStep, const std::filesystem::path& file)> saboteur);
