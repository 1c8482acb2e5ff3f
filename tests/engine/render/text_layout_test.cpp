/*
 * Checks how text is broken into lines, placed in its box and turned into glyph quads. The
 * wrapping and alignment tests read lines, bounds and caret from the layout itself, while the
 * drawing tests hand it to a draw list and inspect the batches that come out. Expected positions
 * follow from the text size, since an ideograph is as wide as the size.
 */
#include "engine/render/text_layout.h"

#include <gmock/gmock.h>

#include "engine/render/draw_list.h"

namespace {

/// The lines joined by bars, in a box that holds `room` ideographs.
std::string Wrapped(std::string_view text, float room) {
  const TextLayout layout(text, {.size = 30}, {{}, {30 * room, 0}});
  std::string joined;
  for (const auto& line : layout.Lines()) joined += EncodeUtf8(line.characters) + "|";
  return joined;
}

TEST(TextLayout, BreaksLinesByTheRulesOfChinese) {
  // A comma may not start a line, so 墙 moves down with it although it would fit as the fourth. An
  // opening bracket may not end one. Ten digits offer no place to break and are cut where the
  // width runs out.
  const std::pair<const char*, const char*> cases[] = {
      {"守住城墙直到天亮", "守住城墙|直到天亮|"},
      {"守住城墙，天亮", "守住城|墙，天亮|"},
      {"守住城（墙）", "守住城|（墙）|"},
      {"伤害值+12.5%", "伤害值|+12.5%|"},
      {"会减速3秒", "会减速|3秒|"},
      {"hold the   wall", "hold the|wall|"},
      {"0123456789", "0123456|789|"},
      {"城\r\n\n墙", "城||墙|"},
      {"", "|"},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(Wrapped(text, 4), lines);
  // Without any room a line still takes one character, even a full stop, or the layout could not
  // advance.
  EXPECT_EQ(Wrapped("城墙。", 0), "城|墙|。|");
}

TEST(TextLayout, AlignsAndSpacesItsLinesInTheBox) {
  TextStyle style{.size = 40, .align = HorizontalAlign::Right, .verticalAlign = VerticalAlign::Top, .lineSpacing = 2};
  const Rect box{{100, 100}, {400, 300}};
  const TextLayout layout("城墙守\n望", style, box);
  // The box spans x 100 to 500 and y 100 to 400, with y upwards. Three ideographs take 120, so x
  // starts at 380. Lines are 50 high and 100 apart, so the two take 150 and reach down to 250.
  EXPECT_EQ(layout.Bounds(), (Rect{{380, 250}, {120, 150}}));
  EXPECT_EQ(layout.Lines()[1].start.x, 460);
  EXPECT_EQ(layout.EndCaret(), (Rect{{500, 250}, {0, 50}}));

  style = {.align = HorizontalAlign::Center, .verticalAlign = VerticalAlign::Middle, .wrap = false};
  EXPECT_EQ(TextLayout("很长很长很长很长很长很长很长很长", style, box).Bounds().Center(), box.Center());
}

TEST(TextLayout, AWidthFoundWithoutLayingOutIsTheUnwrappedLayoutsWidth) {
  for (const TextStyle style : {TextStyle{.size = 30, .wrap = false}, TextStyle{.size = 21, .bold = true}}) {
    for (const char* text : {"", "1234", "伤害值+12.5%", "城\r\n\n墙墙 ", "a\tb  \n守住城墙直到天亮", "\n"}) {
      // `WidthOf` gets the style as it is, wrapping included, and must ignore that; the layout
      // needs it turned off to compare.
      TextStyle unwrapped = style;
      unwrapped.wrap = false;
      EXPECT_EQ(TextLayout::WidthOf(text, style), TextLayout(text, unwrapped, {}).Size().x) << text;
    }
  }
}

TEST(TextLayout, GlyphsMatchTheRealPixelsAtAnyWindowSize) {
  const TextLayout layout("城 墙", {.size = 40}, {{100.3f, 100.7f}, {400, 300}});
  for (const float pixelScale : {0.43f, 1.f, 2.f}) {
    DrawList list(pixelScale);
    layout.Draw(list, {}, {.outline = 4});
    ASSERT_EQ(list.Batches().size(), 1);
    const auto& [texture, blend, clip, vertices] = list.Batches().front();
    // Two visible glyphs, each with an outline and a fill, make four quads of six vertices. The
    // space adds none, and the black outline comes first.
    ASSERT_EQ(vertices.size(), 4 * 6);
    EXPECT_EQ(vertices.front().color, kBlack);
    const Vec2 corner = vertices.front().position * pixelScale;
    // The box lies at fractions of a unit, yet the quad must start on a whole pixel and cover as
    // many pixels as texels, or the glyph blurs.
    EXPECT_LT(glm::distance(corner, glm::round(corner)), 0.01f);
    const Vec2 texels = (vertices[2].uv - vertices[0].uv) * texture->Size();
    EXPECT_LT(glm::distance(texels, vertices[2].position * pixelScale - corner), 0.01f);
  }
}

TEST(TextLayout, SurvivesEveryScaleOfAnAnimation) {
  const TextLayout layout("胜利", {.size = 120, .bold = true}, {{}, {400, 300}});
  for (const float scale : {0.f, 1e-6f, 0.3f, 5.f}) {
    DrawList list(2);
    layout.Draw(list, {glm::mat3(scale)}, {.outline = 8});
    // At scales 0 and 1e-6 nothing is left to draw, so not even an empty batch may appear.
    EXPECT_EQ(list.Batches().empty(), scale < 0.1f) << scale;
  }
}

}  // namespace
