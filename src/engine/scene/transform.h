#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

/// The pose of a scene object, and its place in the tree as far as poses need it. World poses are worked out when
/// asked for, and kept until the object or one of its ancestors moves.
class Transform : public Mortal {
 public:
  Transform() = default;
  ~Transform() override;
  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const final { return parent_ ? LocalToWorld().origin : localPosition_; }
  Quat Rotation() const;
  /// The lengths of its axes in the world; never negative.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  /// Along its own axes, whatever its scale.
  void Translate(Vec3 localOffset) { Move(Rotation() * localOffset); }
  /// About its own axes.
  void Rotate(Vec3 eulerAngles) { SetLocalRotation(localRotation_ * FromEuler(eulerAngles)); }
  void RotateAround(Vec3 point, Vec3 axis, float angle);
  /// Does nothing when it stands on the point.
  void LookAt(Vec3 point);

  const Affine& LocalToWorld() const {
    if (isStale_) Refresh();
    return world_;
  }
  /// Changes whenever the world pose may have, so that others can keep what they derive from it.
  std::uint32_t PoseVersion() const {
    LocalToWorld();
    return version_;
  }
  /// From now on, whenever it may have moved in the world, by itself or with an ancestor, it is listed in
  /// `TakeMoved`. For one who keeps where many objects stand and updates only those that moved.
  void WatchMoves() { isWatched_ = true; }
  /// The watched transforms that may have moved since the last call, each once; none of them freed, though some may be
  /// destroyed.
  static std::vector<const Transform*> TakeMoved();

 protected:
  void Link(Transform* parent, bool keepWorldPose);

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

 private:
  /// Inline, since most changes come to a transform that is stale already, and then cost no more than its tests.
  void MarkStale() {
    // Before the walk stops: a transform without a parent stays stale, since its position is its local one.
    if (isWatched_ && !isListedMoved_) ListMoved();
    // A child is never fresher than its parent, so the walk can stop at what is stale already.
    if (!isStale_) MarkTreeStale();
  }
  void ListMoved();
  /// Kept apart, or the compiler folds the walk into `MarkStale` and then calls that instead.
  [[gnu::noinline]] void MarkTreeStale();
  void Refresh() const;
  void KeepWorldPoseUnder(const Transform* parent);

  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1};
  mutable Affine world_;
  mutable Quat worldRotation_;
  mutable std::uint32_t version_ = 0;
  mutable bool isStale_ = true;
  bool isWatched_ = false;
  bool isListedMoved_ = false;
  static inline std::vector<Transform*> moved_;
};
