#pragma once

#include "engine/data/palette.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_rect.h"

/// Where the shown part of an image starts. The last two sweep round from the top.
NAMED_ENUM(ImageFill, Left, Right, Bottom, Top, Clockwise, Anticlockwise)

/// A sprite stretched over its object's rectangle, nine-sliced when it has a border; without a sprite, a plain colour.
/// It derives nothing from its fields ahead of drawing, so they are free to be set. For a video, make the sprite with
/// `Sprite::FromTexture`.
class Image final : public UiElement {
 public:
  struct Look {
    Asset<Sprite> sprite;
    Color tint;
  };

  Asset<Sprite> sprite;
  Color color;
  Blend blend = Blend::Normal;
  /// The share that is shown, 0 to 1.
  float fillAmount = 1;
  ImageFill fill = ImageFill::Left;
  /// Draws the sprite unsliced and as large as fits, in the middle of the rectangle.
  bool keepAspect = false;
  bool catchesInput = true;

  /// Makes the rectangle as large as the sprite, if there is one.
  void SetNativeSize();

  void Draw(DrawList& list, const UiContext& context) override;
  bool CatchesInput() const override { return catchesInput; }

  FIELDS(sprite, color, blend, fillAmount, fill, keepAspect, catchesInput)

 private:
  void OnLoaded() override;
};
