#pragma once

#include <memory>

#include "engine/data/fields.h"
#include "engine/physics/volume.h"
#include "engine/scene/component.h"

class Shape;

/// Gives its object a volume that contacts and rays can meet, for as long as it runs. The volume moves, turns and
/// scales with the object, and needs no rigid body. `Physics` says who hears of a contact.
class Collider : public Component {
 public:
  /// In its object's space.
  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center);
  /// A trigger reports overlaps and stops nothing.
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger);

  virtual Volume WorldVolume() const = 0;
  /// Also for a collider that is not running.
  Bounds WorldBounds() const { return WorldVolume().Enclosure(); }

  FIELDS(center_, isTrigger_)

 protected:
  Volume Place(Volume::Kind kind, Vec3 halfSize, float radius) const;
  void NoteResized();

 private:
  void OnEnable() final;
  void OnDisable() final;

  Vec3 center_;
  bool isTrigger_ = false;
  std::shared_ptr<Shape> shape_;
};

class BoxCollider final : public Collider {
 public:
  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size);
  Volume WorldVolume() const override;

  FIELDS_AFTER(Collider, size_)

 private:
  Vec3 size_{1};
};

/// Stays round: the largest of its object's scales counts.
class SphereCollider final : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  Volume WorldVolume() const override;

  FIELDS_AFTER(Collider, radius_)

 private:
  float radius_ = 0.5f;
};

NAMED_ENUM(CapsuleAxis, X, Y, Z)

/// Lies along one of its object's axes. Its height includes both caps.
class CapsuleCollider final : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  Volume WorldVolume() const override;

  FIELDS_AFTER(Collider, radius_, height_, axis_)

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  CapsuleAxis axis_ = CapsuleAxis::Y;
};
