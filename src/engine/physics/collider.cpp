/*
 * Turns a collider's settings and its object's transform into a world volume, computed afresh on
 * each call. While enabled, a collider owns a `Shape` that stands for it in the physics step, and
 * the setters tell that shape when the size or centre changes.
 */
#include "engine/physics/collider.h"

#include "engine/physics/shape.h"
#include "engine/scene/scene_object.h"

REGISTER_CLASS(BoxCollider);
REGISTER_CLASS(SphereCollider);
REGISTER_CLASS(CapsuleCollider);

void Collider::SetCenter(Vec3 center) {
  center_ = center;
  NoteResized();
}

void Collider::SetTrigger(bool isTrigger) {
  if (std::exchange(isTrigger_, isTrigger) == isTrigger || !shape_) return;
  // Its contacts are of another kind from now on, so they begin anew.
  OnDisable();
  OnEnable();
}

Volume Collider::Place(Volume::Kind kind, Vec3 halfSize, float radius) const {
  return {kind, Object().LocalToWorld().Apply(center_), Object().Rotation(), glm::abs(halfSize), std::abs(radius)};
}

void Collider::NoteResized() {
  if (shape_) shape_->NoteResized();
}

void Collider::OnEnable() { shape_ = std::make_shared<Shape>(*this); }

// Contacts may share the shape and keep it in memory, so it is retired explicitly rather than just
// released.
void Collider::OnDisable() { std::exchange(shape_, nullptr)->Retire(); }

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  NoteResized();
}

Volume BoxCollider::WorldVolume() const { return Place(Volume::Kind::Box, size_ * Object().WorldScale() * 0.5f, 0); }

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  NoteResized();
}

Volume SphereCollider::WorldVolume() const {
  const Vec3 scale = Object().WorldScale();
  return Place(Volume::Kind::Sphere, {}, radius_ * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  NoteResized();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  NoteResized();
}

Volume CapsuleCollider::WorldVolume() const {
  const int axis = static_cast<int>(axis_);
  const Vec3 scale = Object().WorldScale();
  const float radius = std::abs(radius_) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  // The caps are taken off the height. Along Y with radius 0.5, height 2 and scale (1, 3, 2), the
  // radius is 1 and the half core 3 - 1 = 2. A height below the diameter leaves a sphere.
  const float halfCore = std::max(std::abs(height_) * scale[axis] * 0.5f - radius, 0.0f);
  Volume volume = Place(Volume::Kind::Capsule, kForward * halfCore, radius);
  // The core was laid along `kForward`, so it is first turned to the chosen axis, then with the
  // object.
  volume.rotation *= FromToRotation(kForward, glm::mat3(1)[axis]);
  return volume;
}
