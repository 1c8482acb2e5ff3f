/*
 * Parses numbers through one template over std::from_chars, which ignores the locale and reports
 * overflow as an error. The optional-returning functions give nothing for bad text, and the
 * throwing ones are built on them.
 */
#include "engine/core/numbers.h"

#include <charconv>

#include "engine/core/errors.h"
#include "engine/core/string_tools.h"

namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  // from_chars takes no leading plus, so it is removed here. "+-5" keeps its plus and is thereby
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Reading must stop at the very end, so "12abc" fails, as does empty text.
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }

std::optional<std::int64_t> TryParseInt64(std::string_view text) { return TryParse<std::int64_t>(text); }

std::optional<float> TryParseFloat(std::string_view text) {
  const auto number = TryParse<float>(text);
  // from_chars also accepts "inf" and "nan", which are turned away here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

int ParseInt(std::string_view text) {
  if (const auto number = TryParseInt(text)) return *number;
  throw DataError("\"{}\" is not a whole number", text);
}

float ParseFloat(std::string_view text) {
  if (const auto number = TryParseFloat(text)) return *number;
  throw DataError("\"{}\" is not a number", text);
}
