#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>

#include "engine/data/json.h"

/// Something loaded from the asset folder: shared, and never changed. In content, a field of this type is a resource
/// path. `T` says how it is loaded with `static Asset<T> FromResource(std::string_view path)`, which yields null when
/// there is no such resource and throws when it is damaged.
template <class T>
using Asset = std::shared_ptr<const T>;

/// Loads each resource once and then serves it from memory, so that asking again costs no file access.
namespace Assets {

/// The file of a resource path, if it exists and lies inside the asset folder. Usable from any thread.
std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension);

using Loader = Asset<void> (*)(std::string_view path);
Asset<void> LoadOnce(const std::type_info& type, std::string_view path, Loader load);
[[noreturn]] void ThrowMissing(const std::type_info& type, std::string_view path);

/// Null when there is no such resource.
template <class T>
Asset<T> Load(std::string_view path) {
  const Loader load = [](std::string_view path) -> Asset<void> { return T::FromResource(path); };
  return std::static_pointer_cast<const T>(LoadOnce(typeid(T), path, load));
}

/// Throws a `DataError` when there is no such resource.
template <class T>
Asset<T> Require(std::string_view path) {
  Asset<T> asset = Load<T>(path);
  if (!asset) ThrowMissing(typeid(T), path);
  return asset;
}

/// Loads the resource and, when it is a template, every resource that its fields name, at any depth, so that making
/// copies of it later reads no file.
template <class T>
void LoadWithDependencies(std::string_view path) {
  const Asset<T> asset = Load<T>(path);
  if constexpr (requires { asset->LoadAssets(); }) {
    if (asset) asset->LoadAssets();
  }
}

/// Whether a member that the type read does not know is a mistake, as in our own content, or is passed over.
enum class Strictness { Strict, Lenient };

/// The resource's JSON file read into a `T`; nothing when there is no such file. Throws a `DataError` that names the
/// file when it does not fit.
template <class T>
std::optional<T> ReadJson(std::string_view path, Strictness strictness, std::string_view extension = ".json") {
  const auto file = FindFile(path, extension);
  if (!file) return std::nullopt;
  return FromJsonFile<T>(*file, {.strict = strictness == Strictness::Strict});
}

/// How many resources have been read from their files since the start: a request served from memory adds nothing.
size_t ReadCount();

void Clear();

}  // namespace Assets

/// The empty text is no asset.
template <class T>
struct Codec<Asset<T>> {
  static void Read(const Json& json, Asset<T>& asset, const JsonSource&) {
    const auto path = JsonIo::As<std::string>(json);
    asset = path.empty() ? nullptr : Assets::Require<T>(path);
  }
  static void LoadAssets(const Json& json) {
    const auto path = JsonIo::As<std::string>(json);
    if (!path.empty()) Assets::LoadWithDependencies<T>(path);
  }
};
