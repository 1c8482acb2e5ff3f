#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

/// A record or component lists its stored fields once, in their stored order:
///
///     struct Stage {
///       int ID = 0;
///       std::string Name;
///       FIELDS(ID, Name)
///     };
///
/// That list serves JSON, the cells of a workbook row, copying, and the fields that a template sets. A trailing
/// underscore is no part of a field's name. The list belongs in a public section.
#define FIELDS(...)                                        \
  FieldList Fields() {                                     \
    static const auto kNames = SplitNames(#__VA_ARGS__);   \
    return AppendFields(FieldList(), kNames, __VA_ARGS__); \
  }

/// The fields of `Base`, followed by these.
#define FIELDS_AFTER(Base, ...)                               \
  FieldList Fields() {                                        \
    static const auto kNames = SplitNames(#__VA_ARGS__);      \
    return AppendFields(Base::Fields(), kNames, __VA_ARGS__); \
  }

/// Declares an enumeration whose values content gives by name.
#define NAMED_ENUM(Type, ...)                            \
  enum class Type { __VA_ARGS__ };                       \
  inline std::span<const std::string> EnumNames(Type) {  \
    static const auto kNames = SplitNames(#__VA_ARGS__); \
    return kNames;                                       \
  }

/// What can be done with a field of one type. What the type cannot do is null.
struct FieldType {
  void (*read)(const Json& json, void* value, const JsonSource& source) = nullptr;
  void (*copy)(const void* from, void* to) = nullptr;
  void (*write)(Json& json, const void* value) = nullptr;
  void (*parse)(std::string_view text, void* value) = nullptr;
  /// Loads the resources that a value of this type would name, without reading it. Null when it names none.
  void (*loadAssets)(const Json& json) = nullptr;
};

/// One field of one record; valid only while that record is.
struct Field {
  std::string_view name;
  void* value;
  const FieldType* type;

  /// Sets an integer, float or text field from a cell's text; throws a `DataError` that names the field.
  void Parse(std::string_view text) const;
};

using FieldList = std::vector<Field>;

template <class T>
concept Record = requires(T& record) {
  { record.Fields() } -> std::same_as<FieldList>;
};

std::vector<std::string> SplitNames(std::string_view names);
const Field* FindField(const FieldList& fields, std::string_view name);
void ReadFields(const Json& json, const FieldList& fields, const JsonSource& source);
void WriteFields(Json& json, const FieldList& fields);
/// Each field as the text of a workbook cell, in order: what `Field::Parse` reads back.
std::vector<std::string> CellTexts(const FieldList& fields);
void CopyFields(const FieldList& from, const FieldList& to);
size_t ReadEnumName(const Json& json, std::span<const std::string> names);

/// Copies every listed field that the two records have in common, by name and type.
template <Record From, Record To>
void CopyFields(const From& from, To& to) {
  CopyFields(const_cast<From&>(from).Fields(), to.Fields());
}

template <class T>
constexpr FieldType MakeFieldType() {
  FieldType type{
      [](const Json& json, void* value, const JsonSource& source) {
        JsonIo::Read(json, *static_cast<T*>(value), source);
      },
      [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
  };
  if constexpr (requires { &Codec<T>::Write; }) {
    type.write = [](Json& json, const void* value) { Codec<T>::Write(json, *static_cast<const T*>(value)); };
  }
  if constexpr (requires(const Json& json) { Codec<T>::LoadAssets(json); }) {
    type.loadAssets = [](const Json& json) { Codec<T>::LoadAssets(json); };
  }
  if constexpr (std::same_as<T, int>) {
    type.parse = [](std::string_view text, void* value) { *static_cast<T*>(value) = ParseInt(text); };
  } else if constexpr (std::same_as<T, float>) {
    type.parse = [](std::string_view text, void* value) { *static_cast<T*>(value) = ParseFloat(text); };
  } else if constexpr (std::same_as<T, std::string>) {
    type.parse = [](std::string_view text, void* value) { *static_cast<T*>(value) = text; };
  }
  return type;
}

template <class T>
inline constexpr FieldType kFieldType = MakeFieldType<T>();

template <class... Types>
FieldList AppendFields(FieldList fields, std::span<const std::string> names, Types&... values) {
  auto name = names.begin();
  fields.insert(fields.end(), {Field{*name++, &values, &kFieldType<Types>}...});
  return fields;
}

template <Record T>
struct Codec<T> {
  static void Read(const Json& json, T& record, const JsonSource& source) { ReadFields(json, record.Fields(), source); }
  static void Write(Json& json, const T& record) { WriteFields(json, const_cast<T&>(record).Fields()); }
};

/// A `NAMED_ENUM` is read by name, and any other enumeration is stored as its number.
template <class T>
  requires std::is_enum_v<T>
struct Codec<T> {
  static constexpr bool kIsNamed = requires { EnumNames(T()); };

  static void Read(const Json& json, T& value, const JsonSource&) {
    if constexpr (kIsNamed) {
      value = static_cast<T>(ReadEnumName(json, EnumNames(value)));
    } else {
      value = static_cast<T>(JsonIo::As<int>(json));
    }
  }
  static void Write(Json& json, const T& value)
    requires(!kIsNamed)
  {
    Codec<int>::Write(json, static_cast<int>(value));
  }
};
