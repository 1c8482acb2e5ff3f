#pragma once

#include "engine/core/roster.h"
#include "engine/data/fields.h"
#include "engine/data/palette.h"
#include "engine/scene/component.h"

/// Where a screen point looks into the world.
struct ScreenRay {
  Vec3 origin;
  Vec3 direction;
};

/// An orthographic view along its object's z axis, with the object's y axis up on the screen. Turned to (90, 0, 0) it
/// looks down on the field. It hides nothing for being too near or too far.
class Camera final : public Component {
 public:
  /// The running camera that was enabled last, through which the world is drawn. Empty when there is none.
  static Ref<Camera> Main();

  /// The screen point in x and y, and the distance in front of the camera in z.
  Vec3 WorldToScreen(Vec3 point) const { return WorldToScreen().Apply(point); }
  Vec3 ScreenToWorld(Vec3 point) const { return WorldToScreen().Undo(point); }
  ScreenRay RayThrough(Vec2 screenPoint) const;
  Affine WorldToScreen() const;

  /// Half the height that it shows, in world units.
  float size = 13.5f;
  Color background = kBlack;
  FIELDS(size, background)

 private:
  void OnEnable() override;
  void OnDisable() override { seat_.Leave(); }

  Roster<Camera>::Seat seat_;
};
