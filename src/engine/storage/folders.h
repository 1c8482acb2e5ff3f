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

/// `relative` joined to `folder`; none when it is empty, absolute or climbs out of the folder.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view relative);

void Open(const std::filesystem::path& assets, const std::filesystem::path& data);

}  // namespace Folders
