#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/data/fields.h"

class DrawList;

NAMED_ENUM(HorizontalAlign, Left, Center, Right)
NAMED_ENUM(VerticalAlign, Top, Middle, Bottom)

/// What decides where the characters of a text stand. Sizes are virtual pixels.
struct TextStyle {
  float size = 32;
  bool bold = false;
  HorizontalAlign align = HorizontalAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  /// Times the usual distance between lines, which is 1.25 times `size`.
  float lineSpacing = 1;
  /// Without it only a newline ends a line.
  bool wrap = true;

  bool operator==(const TextStyle&) const = default;
};

/// How a text is coloured. The outline lies outside the characters, and fades with their colour.
struct TextPaint {
  Color color;
  float outline = 0;
  Color outlineColor = kBlack;
};

/// A text broken into lines and placed in a box. Making one needs no window; keep it for as long as text, style and box
/// stay the same. Lines break by the rules of Chinese: between any two characters, but not inside a word or a number,
/// before closing punctuation or after opening punctuation. What does not fit the box sticks out of it.
class TextLayout {
 public:
  struct Line {
    std::u32string characters;
    /// The left end of its baseline.
    Vec2 start;
    float width = 0;
  };

  TextLayout() = default;
  /// `box` has y up, like the screen.
  TextLayout(std::string_view text, const TextStyle& style, const Rect& box);
  /// The width of the widest line that `text` lays out into without wrapping, found without laying it out.
  static float WidthOf(std::string_view text, const TextStyle& style);

  /// At least one, even for an empty text.
  const std::vector<Line>& Lines() const { return lines_; }
  /// The room that the lines take: as wide as the longest, and as high as all.
  const Rect& Bounds() const { return bounds_; }
  Vec2 Size() const { return bounds_.size; }
  /// Where a caret stands after the last character: no width, and the height of a line.
  Rect EndCaret() const;

  /// `toScreen` carries the box's space onto the screen.
  void Draw(DrawList& list, const Affine& toScreen, const TextPaint& paint) const;

 private:
  TextStyle style_;
  std::vector<Line> lines_;
  Rect bounds_;
};
