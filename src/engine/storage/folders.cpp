#include "engine/storage/folders.h"

namespace fs = std::filesystem;

namespace Folders {
namespace {

fs::path assetFolder;
fs::path dataFolder;

}  // namespace

const fs::path& Assets() { return assetFolder; }

const fs::path& Data() { return dataFolder; }

fs::path OfProgram() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::optional<fs::path> Inside(const fs::path& folder, std::string_view relative) {
  const fs::path path = fs::path(relative).lexically_normal();
  if (path.empty() || path.is_absolute() || *path.begin() == ".." || relative.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  return folder / path;
}

void Open(const fs::path& assets, const fs::path& data) {
  assetFolder = assets;
  dataFolder = data;
  fs::create_directories(data);
}

}  // namespace Folders
