#pragma once

#include <optional>
#include <string>

#include "engine/data/palette.h"
#include "engine/render/text_layout.h"
#include "engine/ui/layout.h"

/// What is done about a text and a rectangle that differ in size: the text wraps and shrinks until it fits, only wraps,
/// stays on one line that shrinks, or sticks out; or the rectangle takes the text's width or wrapped height.
NAMED_ENUM(TextFit, Shrink, Wrap, Line, Overflow, Width, Height)

/// The fields that a named style in "text_styles.json" can give, and that a text can give for itself.
struct TextOptions {
  std::optional<float> size;
  std::optional<bool> bold;
  std::optional<Color> color;
  std::optional<float> outline;
  std::optional<Color> outlineColor;
  std::optional<UiAlign> align;
  std::optional<float> lineSpacing;
  std::optional<TextFit> fit;
  FIELDS(size, bold, color, outline, outlineColor, align, lineSpacing, fit)
};

/// A text in its object's rectangle. It is broken into lines only when it is drawn or measured after a change, so
/// setting it every frame, or on a hidden page, is cheap.
class Text final : public UiElement {
 public:
  bool catchesInput = false;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  Color GetColor() const { return paint_.color; }
  void SetColor(Color color) { paint_.color = color; }
  /// The outline's width in virtual pixels; 0 draws none.
  void SetOutline(float width) { paint_.outline = width; }
  float FontSize() const { return font_.size; }
  void SetFontSize(float size);

  /// The lines as they are drawn, in the object's own space.
  const TextLayout& Lines() const;
  /// How wide `text` would be on one line at this text's full size.
  float Measure(std::string_view text) const;

  void Draw(DrawList& list, const UiContext& context) override;
  bool CatchesInput() const override { return catchesInput; }

  FieldList Fields();

 private:
  void OnLoaded() override;
  void Arrange() override;
  void Apply(const TextOptions& options);
  void MarkChanged();
  TextLayout LayOut(const Rect& box) const;

  std::string text_;
  std::string style_ = "body";
  TextOptions options_;

  TextStyle font_{.align = HorizontalAlign::Center, .verticalAlign = VerticalAlign::Middle};
  TextPaint paint_;
  TextFit fit_ = TextFit::Shrink;
  mutable TextLayout lines_;
  /// The box that `lines_` was made for; none after a change.
  mutable std::optional<Rect> linesBox_;
};
