#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

/// Checked conversions. Balance data and saves are outside input, so nothing here can overflow or depends on the
/// locale.

constexpr int Saturate(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatingSubtract(int a, int b) { return Saturate(std::int64_t{a} - b); }
constexpr int SaturatingMultiply(int a, int b) { return Saturate(std::int64_t{a} * b); }

/// Toward zero and saturating; not-a-number gives 0.
inline int TruncateToInt(float value) {
  return std::isnan(value) ? 0 : Saturate(static_cast<std::int64_t>(std::clamp(value, -1e10f, 1e10f)));
}
inline int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }

/// Decimal digits with an optional sign; blanks around them are allowed.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
/// A finite decimal number, with an optional point and exponent.
std::optional<float> TryParseFloat(std::string_view text);

/// These throw a `DataError` that quotes the text.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
