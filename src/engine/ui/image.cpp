/*
 * Draws an image as textured or plain shapes in a draw list. `Draw` settles the look, colour and
 * area, then hands them to a `Painter`, which takes one of three ways: a sweep of triangles for
 * the round fills, nine slices for a sprite with a border, or one cropped rectangle. Shares of the
 * unit square serve both the area and the texture, so the two are cut alike.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/ui/controls.h"

REGISTER_CLASS(Image);

namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

/// The part of `rect` that `share` is of the unit square.
Rect PartOf(const Rect& rect, const Rect& share) { return {rect.min + rect.size * share.min, rect.size * share.size}; }

Rect FitInside(const Rect& area, Vec2 size) {
  // The smaller ratio wins: a sprite of 50 by 50 in an area of 200 by 100 is doubled, not made
  // four times as large.
  size *= std::min(area.size.x / size.x, area.size.y / size.y);
  return {area.Center() - size * 0.5f, size};
}

Rect LinearShare(ImageFill fill, float amount) {
  const int axis = fill == ImageFill::Left || fill == ImageFill::Right ? 0 : 1;
  Rect share = kWhole;
  share.size[axis] = amount;
  // These fills start at the far end: an amount of 0.25 covers 0.75 to 1.
  if (fill == ImageFill::Right || fill == ImageFill::Top) share.min[axis] = 1 - amount;
  return share;
}

/// Where a hand from the middle of the unit square meets its edge, `turns` clockwise from the top.
Vec2 EdgeAt(float turns) {
  const Vec2 hand(std::sin(turns * glm::two_pi<float>()), std::cos(turns * glm::two_pi<float>()));
  // Dividing by the longer component puts the end on the square's edge: an eighth of a turn gives
  // the corner (1, 1).
  return 0.5f + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

Insets BorderOf(const Sprite& sprite) {
  return {sprite.border.left, sprite.border.top, sprite.border.right, sprite.border.bottom};
}

/// The four cuts through `rect` along both axes. Borders that do not fit are squeezed.
std::array<Vec2, 4> Cuts(const Rect& rect, const Insets& border) {
  // Borders of 20 and 20 in a width of 30 shrink by 0.75 to 15 each, and the middle is left empty.
  // The inner `max` keeps a missing border from dividing by zero.
  const Vec2 squeeze = glm::min(Vec2(1), rect.size / glm::max(Vec2(1), border.Total()));
  return {rect.min, rect.min + border.Min() * squeeze, rect.Max() - (border.Total() - border.Min()) * squeeze,
          rect.Max()};
}

struct Painter {
  DrawList& list;
  const Sprite* sprite;
  const Affine& toScreen;
  Color color;
  Blend blend;

  Asset<Texture> GetTexture() const { return sprite ? sprite->texture : nullptr; }
  Rect Uv() const { return sprite ? sprite->UvRect() : kWhole; }

  void Crop(const Rect& area, const Rect& share) const {
    list.AddRect(GetTexture(), PartOf(Uv(), share), PartOf(area, share), toScreen, color, blend);
  }

  void Slice(const Rect& area) const {
    // The same cuts are made in the sprite's pixels and in the area, so each cell of one fills its
    // partner in the other. Corners keep their size while the middle stretches.
    const auto from = Cuts({{}, sprite->Size()}, BorderOf(*sprite));
    const auto to = Cuts(area, BorderOf(*sprite));
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        const auto cell = [&](const std::array<Vec2, 4>& cuts) {
          const Vec2 min(cuts[column].x, cuts[row].y);
          return Rect{min, Vec2(cuts[column + 1].x, cuts[row + 1].y) - min};
        };
        const Rect uv{sprite->Uv(cell(from).min), cell(from).size / sprite->texture->Size()};
        if (!cell(to).IsEmpty()) list.AddRect(sprite->texture, uv, cell(to), toScreen, color, blend);
      }
    }
  }

  /// One triangle for each eighth of a turn, so that none spans a corner. A negative `sense` goes anticlockwise.
  void Sweep(const Rect& area, float amount, float sense) const {
    constexpr int kSectors = 8;
    const auto corner = [&](Vec2 share) {
      return Vertex{Vec2(toScreen.Apply({area.min + area.size * share, 0})), Uv().min + Uv().size * share, color};
    };
    for (int i = 0; i < kSectors; ++i) {
      const float from = static_cast<float>(i) / kSectors;
      const float to = std::min(amount, from + 1.f / kSectors);
      // An amount of 0.3 gives two whole sectors and one from 0.25 to 0.3; the next would end
      // before it starts.
      if (to <= from) return;
      const std::array triangle{corner(Vec2(0.5f)), corner(EdgeAt(sense * from)), corner(EdgeAt(sense * to))};
      list.AddTriangles(GetTexture(), triangle, blend);
    }
  }
};

}  // namespace

void Image::SetNativeSize() {
  if (!sprite) return;
  for (const int axis : {0, 1}) GetRect().FixLength(axis, sprite->Size()[axis]);
}

void Image::Draw(DrawList& list, const UiContext& context) {
  const Ref<Button> button = Object().Get<Button>();
  const Look look = button ? button->LookOf(sprite) : Look{sprite};
  const Color paint = color * look.tint.WithAlpha(context.alpha);
  Rect area = GetRect().LocalRect();
  // Written so that an amount that is no number draws nothing.
  if (!(fillAmount > 0) || paint.a <= 0 || area.IsEmpty()) return;
  if (look.sprite && keepAspect) area = FitInside(area, look.sprite->Size());

  const Painter painter{list, look.sprite.get(), Object().LocalToWorld(), paint, blend};
  const float amount = std::min(fillAmount, 1.f);
  if (fill == ImageFill::Clockwise || fill == ImageFill::Anticlockwise) {
    painter.Sweep(area, amount, fill == ImageFill::Clockwise ? 1 : -1);
  } else if (look.sprite && !keepAspect && BorderOf(*look.sprite).Total() != Vec2()) {
    // The area is shortened before it is sliced, so a bar filled by half still shows both of its
    // end borders whole. `Crop` cuts the texture off instead.
    painter.Slice(PartOf(area, LinearShare(fill, amount)));
  } else {
    painter.Crop(area, LinearShare(fill, amount));
  }
}

void Image::OnLoaded() {
  const UiRect& rect = GetRect();
  // Only a rectangle with no size of its own is fitted. One whose anchors lie apart takes its size
  // from its parent and is left alone.
  if (rect.Size() == Vec2() && rect.GetAnchors().min == rect.GetAnchors().max) SetNativeSize();
}
