/*
 * Finds resource files and keeps loaded assets in one map per type, so one path can serve several
 * types.
 */
#include "engine/storage/assets.h"

#include <typeindex>

#include "engine/core/string_tools.h"
#include "engine/storage/folders.h"

namespace Assets {
namespace {

std::unordered_map<std::type_index, StringMap<Asset<void>>> loaded;
size_t readCount = 0;

}  // namespace

std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension) {
  auto file = Folders::Inside(Folders::Assets(), fmt::format("{}{}", path, extension));
  std::error_code unreachable;
  // With an error code, a file that cannot be reached counts as absent instead of throwing.
  return file && std::filesystem::is_regular_file(*file, unreachable) ? file : std::nullopt;
}

Asset<void> LoadOnce(const std::type_info& type, std::string_view path, Loader load) {
  auto& ofType = loaded[type];
  if (const auto found = ofType.find(path); found != ofType.end()) return found->second;
  ++readCount;
  // A null result is kept too, so a missing resource is not sought again before `Clear`; a load
  // that throws stores nothing.
  return ofType.emplace(path, load(path)).first->second;
}

void ThrowMissing(const std::type_info& type, std::string_view path) {
  throw DataError("there is no {} \"{}\"", TypeName(type), path);
}

size_t ReadCount() { return readCount; }

void Clear() { loaded.clear(); }

}  // namespace Assets
