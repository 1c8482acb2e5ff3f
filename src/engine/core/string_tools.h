#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

/// All text is UTF-8.

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

/// A byte that belongs to no valid sequence decodes as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// The name of a class as it is written in the source.
std::string TypeName(const std::type_info& type);

struct StringHash : std::hash<std::string_view> {
  using is_transparent = void;
};

/// An unordered map that can be searched with a string view.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;
