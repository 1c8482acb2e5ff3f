/*
 * Lays out a string on demand and keeps the result until the string, the font size or the box
 * changes. Setters only forget the box that the lines were made for, and `Lines` compares boxes
 * and lays out again when they differ. Where the rectangle follows the text, a change also enrols
 * the element, and `Arrange` then passes the measured length to the rectangle.
 */
#include "engine/ui/text.h"

#include "engine/storage/assets.h"

REGISTER_CLASS(Text);

namespace {

/// A text shrinks in steps of this many pixels, down to this share of its size.
constexpr float kShrinkStep = 2;
constexpr float kLeastShare = 0.6f;
/// Keeps rounding from making a text too large for a box that was fitted to it.
constexpr float kSlack = 0.5f;

struct TextStyles {
  static Asset<TextStyles> FromResource(std::string_view path) {
    auto read = Assets::ReadJson<decltype(TextStyles::byName)>(path, Assets::Strictness::Strict);
    return read ? std::make_shared<TextStyles>(TextStyles{std::move(*read)}) : nullptr;
  }

  const TextOptions& Require(const std::string& name) const {
    if (const TextOptions* options = byName.Find(name)) return *options;
    throw DataError("there is no text style \"{}\"", name);
  }

  OrderedMap<std::string, TextOptions> byName;
};

/// A single line may be higher than its box, since most of that height is air.
bool Fits(const TextLayout& lines, const Rect& box) {
  // The width must fit in either case: a box 100 wide takes a line of 100.4 but not one of 101.
  return lines.Size().x <= box.size.x + kSlack && (lines.Lines().size() == 1 || lines.Size().y <= box.size.y + kSlack);
}

}  // namespace

void Text::SetText(std::string_view text) {
  if (text_ == text) return;
  text_ = text;
  MarkChanged();
}

void Text::SetFontSize(float size) {
  if (std::exchange(font_.size, size) != size) MarkChanged();
}

const TextLayout& Text::Lines() const {
  const Rect box = GetRect().LocalRect();
  if (linesBox_ != box) lines_ = LayOut(box);
  linesBox_ = box;
  return lines_;
}

float Text::Measure(std::string_view text) const { return TextLayout::WidthOf(text, font_); }

void Text::Draw(DrawList& list, const UiContext& context) {
  // Painting with a copy keeps the inherited alpha from piling up in `paint_` frame after frame.
  TextPaint paint = paint_;
  paint.color.a *= context.alpha;
  if (!text_.empty() && paint.color.a > 0) Lines().Draw(list, Object().LocalToWorld(), paint);
}

FieldList Text::Fields() {
  static const auto kNames = SplitNames("text, style, catchesInput");
  return AppendFields(options_.Fields(), kNames, text_, style_, catchesInput);
}

void Text::OnLoaded() {
  GetRect();
  // The style goes first, so that the text's own options override it. If the styles cannot be
  // read, the defaults stay beneath those options.
  if (const auto styles = Assets::Load<TextStyles>("text_styles")) Apply(styles->Require(style_));
  Apply(options_);
}

void Text::Arrange() {
  // The new length changes the box, so the next call of `Lines` lays the text out once more.
  if (fit_ == TextFit::Width) GetRect().FixLength(0, Lines().Size().x);
  if (fit_ == TextFit::Height) GetRect().FixLength(1, Lines().Size().y);
}

void Text::Apply(const TextOptions& options) {
  // An option that is not given leaves the value from the earlier call or the default.
  const auto take = [](auto& value, const auto& option) { value = option.value_or(value); };
  take(font_.size, options.size);
  take(font_.bold, options.bold);
  take(font_.lineSpacing, options.lineSpacing);
  take(paint_.color, options.color);
  take(paint_.outline, options.outline);
  take(paint_.outlineColor, options.outlineColor);
  take(fit_, options.fit);
  // This must follow the line that takes `fit_`, since the wrapping is derived from it.
  font_.wrap = fit_ == TextFit::Shrink || fit_ == TextFit::Wrap || fit_ == TextFit::Height;
  if (!options.align) return;
  font_.align = static_cast<HorizontalAlign>(ColumnOf(*options.align));
  font_.verticalAlign = static_cast<VerticalAlign>(RowOf(*options.align));
}

void Text::MarkChanged() {
  linesBox_.reset();
  if (fit_ == TextFit::Width || fit_ == TextFit::Height) Invalidate();
}

TextLayout Text::LayOut(const Rect& box) const {
  const bool shrinks = fit_ == TextFit::Shrink || fit_ == TextFit::Line;
  for (TextStyle font = font_;; font.size -= kShrinkStep) {
    TextLayout lines(text_, font, box);
    // Size 24 may shrink to 14.4 at the least, so 24, 22, 20, 18 and 16 are tried. The lines at 16
    // are returned even if they do not fit.
    if (!shrinks || Fits(lines, box) || font.size - kShrinkStep < font_.size * kLeastShare) return lines;
  }
}
