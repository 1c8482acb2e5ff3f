#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/data/json.h"

/// "#rrggbb", "#rrggbbaa" or a name from the palette, which "/0.5" after it makes half transparent.
/// Throws a `DataError` on anything else.
Color ParseColor(std::string_view text);

template <>
struct Codec<Color> {
  static void Read(const Json& json, Color& color, const JsonSource&) {
    color = ParseColor(JsonIo::As<std::string>(json));
  }
};
