#pragma once

#include "engine/core/roster.h"
#include "engine/data/fields.h"
#include "engine/scene/component.h"

/// Moves its object by a velocity, on top of whatever scripts do to it, and lets solid colliders stop it. There is no
/// gravity and nothing spins, so a body has no centre of mass and never needs to sleep.
///
/// A body that is kinematic or not running has no velocity, and ignores whatever would give it one.
class RigidBody final : public Component {
 public:
  Vec3 Velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity);
  /// Adds impulse / mass to the velocity at once.
  void AddImpulse(Vec3 impulse) { SetVelocity(velocity_ + impulse / mass_); }
  /// Acts for the length of the next physics step.
  void AddForce(Vec3 force);
  /// Drops the velocity and the forces still due.
  void Stop();

  float Mass() const { return mass_; }
  /// The velocity decays at this rate a second: an impulse carries the body impulse / (mass x drag) in all.
  float Drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag; }
  bool IsKinematic() const { return isKinematic_; }
  void SetKinematic(bool isKinematic);

  FIELDS(mass_, drag_, isKinematic_, freezeX_, freezeY_, freezeZ_)

  // For the physics step.
  /// The nearest body at or above the object, if any.
  static RigidBody* Carrying(const SceneObject& object);
  static void MoveAll(float seconds);
  static void ApplyAllForces();
  /// 0 for a body that nothing can push.
  float InverseMass() const { return IsDynamic() ? 1 / mass_ : 0; }
  /// Moves it, as far as its frozen axes allow.
  void Displace(Vec3 offset);

 private:
  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

  bool IsDynamic() const { return IsRunning() && !isKinematic_; }
  Vec3 Allowed(Vec3 motion) const;
  void Move(float seconds);

  float mass_ = 1;
  float drag_ = 0;
  bool isKinematic_ = false;
  bool freezeX_ = false;
  bool freezeY_ = false;
  bool freezeZ_ = false;
  Vec3 velocity_;
  Vec3 force_;
  Roster<RigidBody>::Seat seat_;
};
