#pragma once

#include "engine/render/sprite.h"

/// The game's one typeface, found through fontconfig when it is first needed. Measures come from the outlines, so a
/// text breaks at the same places in every window. Pictures are made at the size at which they are shown, and kept on
/// shared pages. Main thread only.
namespace Font {

/// Larger characters have to be stretched.
inline constexpr float kLargestSize = 320;

/// Sizes are real pixels.
struct Look {
  float size = 0;
  bool bold = false;
  /// How far the shape is widened on every side.
  float outline = 0;
};

/// A white picture of a character.
struct Glyph {
  /// Null for a blank.
  Asset<Texture> page;
  Rect uv;
  /// Pixels from the pen's place on the baseline.
  Rect area;
};

/// How far the character moves the pen, at size 1.
float Advance(char32_t character, bool bold);
Glyph GetGlyph(char32_t character, const Look& look);

}  // namespace Font
