#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

/// The read-only asset folder and the writable data folder. Fixed while an engine runs, so any thread may ask.
namespace Folders {

const std::filesystem::path& Assets();
const std::filesystem::path& Data();
/// The folder that holds the running program.
std::filesystem::path OfProgram();
/// `$XDG_DATA_HOME/wallwatch`, or else `~/.local/share/wallwatch`.
std::filesystem::path DefaultData();

/// `relative` joined to `folder`; none when it is empty, absolute or climbs out of the folder.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view relative);

/// Creates the data folder and locks it against a second copy of the game. Throws a `FileError` when a folder is unfit.
void Open(const std::filesystem::path& assets, const std::filesystem::path& data);
/// Releases the lock, as the end of the process also does.
void Close();

}  // namespace Folders
