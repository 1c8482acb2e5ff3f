#pragma once

#include "engine/core/roster.h"
#include "engine/data/palette.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

/// Something that the camera sees. A higher sorting order is in front; within one order what is nearer to the camera,
/// and then what was enabled later.
class Renderer : public Component {
 public:
  /// Draws the main camera's background and every running renderer. Without a camera it draws nothing.
  static void DrawWorld(DrawList& list);

  int sortingOrder = 0;
  Color color;
  Blend blend = Blend::Normal;
  FIELDS(sortingOrder, color, blend)

 protected:
  virtual void Draw(DrawList& list, const Affine& worldToScreen) const = 0;

 private:
  void OnEnable() final;
  void OnDisable() final { seat_.Leave(); }

  Roster<Renderer>::Seat seat_;
};

/// A sprite in the xy plane of its object, with its pivot on the object's position.
class SpriteRenderer final : public Renderer {
 public:
  Asset<Sprite> sprite;
  bool flipX = false;
  bool flipY = false;
  FIELDS_AFTER(Renderer, sprite, flipX, flipY)

 private:
  void Draw(DrawList& list, const Affine& worldToScreen) const override;
};

/// A strip through points that always faces the camera. A sprite is stretched along it, its left edge at the first
/// point.
class LineRenderer final : public Renderer {
 public:
  std::vector<Vec3> points;
  /// Whether the points are in the world's space rather than the object's.
  bool worldSpace = false;
  /// In world units, whatever the object's scale.
  float width = 0.1f;
  Asset<Sprite> sprite;
  FIELDS_AFTER(Renderer, points, worldSpace, width, sprite)

 private:
  void Draw(DrawList& list, const Affine& worldToScreen) const override;
};
