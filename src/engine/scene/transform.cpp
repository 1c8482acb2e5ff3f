/*
 * Stores local poses and derives world poses from them on demand. A setter writes a local value
 * and marks the subtree stale; the next read of a world pose refreshes the transform, and first
 * its stale ancestors. Setters of world values convert into the parent's frame and then use the
 * local ones. Watched transforms gather in one shared list until `TakeMoved` empties it.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <utility>

// The list holds plain pointers, so one that is still listed must leave it.
Transform::~Transform() {
  if (isListedMoved_) std::erase(moved_, this);
}

std::vector<const Transform*> Transform::TakeMoved() {
  for (Transform* transform : moved_) transform->isListedMoved_ = false;
  const std::vector<Transform*> moved = std::exchange(moved_, {});
  return {moved.begin(), moved.end()};
}

void Transform::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
  localRotation_ = glm::normalize(rotation);
  MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  MarkStale();
}

Quat Transform::Rotation() const {
  if (!parent_) return localRotation_;
  // Called for its side effect: a refresh also brings `worldRotation_` up to date.
  LocalToWorld();
  return worldRotation_;
}

Vec3 Transform::WorldScale() const {
  const glm::mat3& basis = LocalToWorld().basis;
  return {glm::length(basis[0]), glm::length(basis[1]), glm::length(basis[2])};
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->LocalToWorld().Undo(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  // World is parent times local, so under a parent turned by 90 degrees, 120 about the same axis
  // becomes a local 30.
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

// A half turn about an upright axis through x = 1 takes an object from x = 3 to 1 - (3 - 1) = -1.
void Transform::RotateAround(Vec3 point, Vec3 axis, float angle) {
  const Quat turn = AngleAxis(angle, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

void Transform::LookAt(Vec3 point) {
  if (!IsZero(point - Position())) SetRotation(LookRotation(point - Position()));
}

void Transform::Link(Transform* parent, bool keepWorldPose) {
  // Needs the old parent, so it must run before `parent_` changes.
  if (keepWorldPose) KeepWorldPoseUnder(parent);
  if (parent_) parent_->children_.erase(std::ranges::find(parent_->children_, this));
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  MarkStale();
}

void Transform::KeepWorldPoseUnder(const Transform* parent) {
  const Affine from = parent_ ? parent_->LocalToWorld() : Affine();
  const Affine to = parent ? parent->LocalToWorld() : Affine();
  const Affine world = LocalToWorld();
  localPosition_ = to.Undo(world.origin);
  // Pools reparent an object thousands of times between upright parents: its rotation and scale must not drift.
  if (from.basis == to.basis) return;
  localRotation_ = glm::normalize(parent ? glm::inverse(parent->Rotation()) * Rotation() : Rotation());
  // A parent flattened along an axis has no inverse, so the local scale stays as it is.
  if (!to.IsInvertible()) return;
  // The world basis is parent basis * rotation * scale, solved here for the scale. World scale 1
  // under a parent of scale 2 gives 0.5. Only the diagonal is kept, so skew is lost.
  const glm::mat3 scale = glm::transpose(glm::mat3_cast(localRotation_)) * glm::inverse(to.basis) * world.basis;
  localScale_ = {scale[0][0], scale[1][1], scale[2][2]};
}

void Transform::ListMoved() {
  isListedMoved_ = true;
  moved_.push_back(this);
}

void Transform::MarkTreeStale() {
  isStale_ = true;
  for (Transform* child : children_) child->MarkStale();
}

void Transform::Refresh() const {
  world_ = {glm::mat3_cast(localRotation_), localPosition_};
  for (int axis = 0; axis < 3; ++axis) world_.basis[axis] *= localScale_[axis];
  worldRotation_ = localRotation_;
  if (parent_) {
    const Affine& above = parent_->LocalToWorld();
    world_ = {above.basis * world_.basis, above.Apply(localPosition_)};
    // The parent's rotation is fresh because `LocalToWorld` was called on it just above.
    worldRotation_ = parent_->worldRotation_ * localRotation_;
  }
  ++version_;
  isStale_ = false;
}
