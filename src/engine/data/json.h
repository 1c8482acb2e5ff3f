#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/numbers.h"
#include "engine/core/ordered_map.h"

/// JSON to and from C++ values. The JSON library takes seconds to compile, so this header only names its type: values
/// go through `Codec`, and only json.cpp and a few loaders include the library itself.
using Json = nlohmann::ordered_json;

class SceneObject;

/// Where the JSON being read comes from.
struct JsonSource {
  /// Our own content, in which an unknown member is a mistake. Saves and lists are read leniently.
  bool strict = false;
  /// In a scene or template: the object that references are relative to.
  SceneObject* object = nullptr;
};

enum class JsonLayout { Compact, Indented };

/// Specialised for each type that a field can have, with `Read` and, if it is ever saved, `Write`.
/// `Read` throws a `DataError` on a value that does not fit.
template <class T>
struct Codec;

/// The steps that codecs are made of.
namespace JsonIo {

bool IsNull(const Json& json);
bool IsText(const Json& json);
void ForEachElement(const Json& json, const std::function<void(const Json&)>& read);
void ForEachMember(const Json& json, const std::function<void(const std::string&, const Json&)>& read);

void MakeArray(Json& json);
void MakeObject(Json& json);
Json& AddElement(Json& array);
Json& AddMember(Json& object, std::string_view name);
/// Takes out every member, at any depth, whose value is null. Null elements of arrays stay.
void DropNullMembers(Json& json);

std::shared_ptr<Json> Parse(std::string_view text);
/// Throws a `FileError` or a `DataError`; both name the file.
std::shared_ptr<Json> ParseFile(const std::filesystem::path& file);
std::string Print(JsonLayout layout, const std::function<void(Json&)>& write);

/// Null leaves the value as it was.
template <class T>
void Read(const Json& json, T& value, const JsonSource& source = {}) {
  if (!IsNull(json)) Codec<T>::Read(json, value, source);
}

template <class T>
T As(const Json& json, const JsonSource& source = {}) {
  T value{};
  Read(json, value, source);
  return value;
}

}  // namespace JsonIo

template <class T>
T FromJson(std::string_view text) {
  T value{};
  Codec<T>::Read(*JsonIo::Parse(text), value, {});
  return value;
}

template <class T>
T FromJsonFile(const std::filesystem::path& file, const JsonSource& source = {}) {
  const auto json = JsonIo::ParseFile(file);
  T value{};
  ReadingAt(file.native(), [&] { Codec<T>::Read(*json, value, source); });
  return value;
}

template <class T>
std::string ToJson(const T& value, JsonLayout layout = JsonLayout::Compact) {
  return JsonIo::Print(layout, [&](Json& json) { Codec<T>::Write(json, value); });
}

/// Vectors are arrays of numbers; a single number stands for all their components.
template <class T>
concept PlainJsonValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
                         std::same_as<T, std::string> || std::same_as<T, Vec2> || std::same_as<T, Vec3>;

template <class T>
struct PlainCodec {
  static void Read(const Json& json, T& value, const JsonSource&);
  static void Write(Json& json, const T& value);
};

template <PlainJsonValue T>
struct Codec<T> : PlainCodec<T> {};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Json& json, std::vector<T>& values, const JsonSource& source) {
    values.clear();
    JsonIo::ForEachElement(json, [&](const Json& element) { values.push_back(JsonIo::As<T>(element, source)); });
  }
  static void LoadAssets(const Json& json)
    requires requires { Codec<T>::LoadAssets(json); }
  {
    JsonIo::ForEachElement(json, [](const Json& element) { Codec<T>::LoadAssets(element); });
  }
  static void Write(Json& json, const std::vector<T>& values)
    requires requires { &Codec<T>::Write; }
  {
    JsonIo::MakeArray(json);
    for (const T& value : values) Codec<T>::Write(JsonIo::AddElement(json), value);
  }
};

/// Keys are texts, or integers written as their decimal text. A "$type" member names a class in some serializers'
/// output: the class is always the declared one, so it is no entry and is passed over.
template <class Key, class T>
struct Codec<OrderedMap<Key, T>> {
  static void Read(const Json& json, OrderedMap<Key, T>& values, const JsonSource& source) {
    values.Clear();
    JsonIo::ForEachMember(json, [&](const std::string& name, const Json& member) {
      if (name == "$type") return;
      if constexpr (std::same_as<Key, int>) {
        values[ParseInt(name)] = JsonIo::As<T>(member, source);
      } else {
        values[name] = JsonIo::As<T>(member, source);
      }
    });
  }
  static void Write(Json& json, const OrderedMap<Key, T>& values)
    requires requires { &Codec<T>::Write; }
  {
    JsonIo::MakeObject(json);
    for (const auto& [key, value] : values) Codec<T>::Write(JsonIo::AddMember(json, fmt::to_string(key)), value);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Json& json, std::optional<T>& value, const JsonSource& source) {
    value = JsonIo::As<T>(json, source);
  }
  static void Write(Json& json, const std::optional<T>& value)
    requires requires { &Codec<T>::Write; }
  {
    if (value) Codec<T>::Write(json, *value);
  }
};

template <class T>
  requires(!std::is_const_v<T>)
struct Codec<std::shared_ptr<T>> {
  static void Read(const Json& json, std::shared_ptr<T>& value, const JsonSource& source) {
    value = std::make_shared<T>();
    Codec<T>::Read(json, *value, source);
  }
  static void Write(Json& json, const std::shared_ptr<T>& value) {
    if (value) Codec<T>::Write(json, *value);
  }
};
