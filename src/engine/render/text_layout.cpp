#include "engine/render/text_layout.h"

#include <ranges>

#include "engine/render/draw_list.h"
#include "engine/render/font.h"

namespace {

// As shares of the size.
constexpr float kLineHeight = 1.25f;
constexpr float kMiddleAboveBaseline = 0.38f;

/// A box that was sized from a measure must hold its text, whatever the rounding.
constexpr float kFitTolerance = 0.05f;

constexpr std::u32string_view kNeverFirst = U" ，。、；：？！）］｝》〉」』】〕”’…—～·％℃,.;:?!)]}%";
/// With the digits, so that a number keeps its unit.
constexpr std::u32string_view kNeverLast = U"0123456789（［｛《〈「『【〔“‘￥＋([{";

bool Contains(std::u32string_view set, char32_t character) { return set.find(character) != set.npos; }

/// Letters, digits and their signs, as against ideographs and their punctuation.
bool IsPartOfWord(char32_t character) {
  constexpr char32_t kFirstIdeographic = 0x2E80;
  return (character != U' ' && character < kFirstIdeographic) || (character >= U'０' && character <= U'９');
}

bool MayBreakBetween(char32_t before, char32_t after) {
  return !Contains(kNeverLast, before) && !Contains(kNeverFirst, after) &&
         !(IsPartOfWord(before) && IsPartOfWord(after));
}

float Advance(char32_t character, const TextStyle& style) { return Font::Advance(character, style.bold) * style.size; }

float Width(std::u32string_view text, const TextStyle& style) {
  float width = 0;
  for (const char32_t character : text) width += Advance(character, style);
  return width;
}

/// How many characters go on the first line. A word that is longer than a line is cut.
size_t FirstLineLength(std::u32string_view text, const TextStyle& style, float room) {
  size_t lastBreak = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && MayBreakBetween(text[i - 1], text[i])) lastBreak = i;
    room -= Advance(text[i], style);
    if (room < -kFitTolerance && i > 0 && text[i] != U' ') return lastBreak > 0 ? lastBreak : i;
  }
  return text.size();
}

void AddParagraph(std::vector<TextLayout::Line>& lines, std::u32string_view rest, const TextStyle& style, float room) {
  do {
    std::u32string_view line = rest.substr(0, style.wrap ? FirstLineLength(rest, style, room) : rest.size());
    rest.remove_prefix(line.size());
    while (!rest.empty() && line.ends_with(U' ')) line.remove_suffix(1);
    lines.push_back({.characters = std::u32string(line), .width = Width(line, style)});
  } while (!rest.empty());
}

std::u32string Printable(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::ranges::replace(characters, U'\t', U' ');
  std::erase_if(characters, [](char32_t character) { return character < U' '; });
  return characters;
}

/// The share of the spare room that lies before the text: both alignments list start, middle and end.
float Lead(auto align) { return static_cast<float>(align) / 2; }

/// Real pixels to one unit of the box. It moves in steps, so that a text which grows needs only a few sets of glyphs.
float GlyphDensity(const DrawList& list, const Affine& toScreen) {
  constexpr float kStepsPerDoubling = 4;
  const float scale = std::max(glm::length(Vec2(toScreen.basis[0])), glm::length(Vec2(toScreen.basis[1])));
  return list.PixelScale() * std::exp2(std::round(std::log2(scale) * kStepsPerDoubling) / kStepsPerDoubling);
}

/// Line and glyphs start on whole real pixels, which keeps them sharp.
void DrawLine(DrawList& list, const TextLayout::Line& line, const Affine& toScreen, float density,
              const Font::Look& look, Color color) {
  const Vec3 start = glm::round(toScreen.Apply({line.start, 0}) * list.PixelScale()) / list.PixelScale();
  const Affine glyphsToScreen{toScreen.basis / density, start};
  float pen = 0;
  for (const char32_t character : line.characters) {
    Font::Glyph glyph = Font::GetGlyph(character, look);
    glyph.area.min.x += std::round(pen);
    if (glyph.page) list.AddRect(glyph.page, glyph.uv, glyph.area, glyphsToScreen, color);
    pen += Font::Advance(character, look.bold) * look.size;
  }
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) : style_(style) {
  for (const std::string& paragraph : Split(text, '\n')) AddParagraph(lines_, Printable(paragraph), style, box.size.x);

  const float lineHeight = style.size * kLineHeight;
  const float step = lineHeight * style.lineSpacing;
  bounds_.size = {std::ranges::max_element(lines_, {}, &Line::width)->width,
                  lineHeight + step * static_cast<float>(lines_.size() - 1)};
  bounds_.min = box.min + (box.size - bounds_.size) * Vec2(Lead(style.align), 1 - Lead(style.verticalAlign));

  float baseline = bounds_.Max().y - lineHeight / 2 - style.size * kMiddleAboveBaseline;
  for (Line& line : lines_) {
    line.start = {box.min.x + (box.size.x - line.width) * Lead(style.align), baseline};
    baseline -= step;
  }
}

float TextLayout::WidthOf(std::string_view text, const TextStyle& style) {
  // Unwrapped, each paragraph is one line, spaces and all.
  float widest = 0;
  for (const auto paragraph : std::views::split(text, '\n')) {
    widest = std::max(widest, Width(Printable(std::string_view(paragraph.begin(), paragraph.end())), style));
  }
  return widest;
}

Rect TextLayout::EndCaret() const {
  if (lines_.empty()) return {};
  return {{lines_.back().start.x + lines_.back().width, bounds_.min.y}, {0, style_.size * kLineHeight}};
}

void TextLayout::Draw(DrawList& list, const Affine& toScreen, const TextPaint& paint) const {
  const float density = std::min(GlyphDensity(list, toScreen), Font::kLargestSize / style_.size);
  const bool isLegible = style_.size * density >= 1 && paint.color.a > 0;
  if (!isLegible) return;
  const auto drawLines = [&](float outline, Color color) {
    const Font::Look look{style_.size * density, style_.bold, outline * density};
    for (const Line& line : lines_) DrawLine(list, line, toScreen, density, look, color);
  };
  if (paint.outline > 0) drawLines(paint.outline, paint.outlineColor * kWhite.WithAlpha(paint.color.a));
  drawLines(0, paint.color);
}
