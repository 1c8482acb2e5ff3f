#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"

REGISTER_CLASS(RigidBody);

namespace {

/// Drag never quite stops a body. Below this speed it rests, and then costs nothing.
constexpr float kRestingSpeed = 1e-3f;

Roster<RigidBody> bodies;

}  // namespace

void RigidBody::SetVelocity(Vec3 velocity) {
  if (IsDynamic() && IsFinite(velocity)) velocity_ = Allowed(velocity);
}

void RigidBody::AddForce(Vec3 force) {
  if (IsDynamic()) force_ += force;
}

void RigidBody::Stop() { velocity_ = force_ = {}; }

void RigidBody::SetKinematic(bool isKinematic) {
  isKinematic_ = isKinematic;
  if (isKinematic) Stop();
}

RigidBody* RigidBody::Carrying(const SceneObject& object) {
  // Every contact asks this, and comparing classes is much quicker than casting.
  for (const auto& component : object.Components()) {
    if (&component->Class() == &kClassOfRigidBody) return static_cast<RigidBody*>(component.get());
  }
  const Ref<SceneObject> parent = object.Parent();
  return parent ? Carrying(*parent) : nullptr;
}

void RigidBody::MoveAll(float seconds) {
  if (seconds > 0) bodies.ForEach([seconds](RigidBody& body) { body.Move(seconds); });
}

void RigidBody::ApplyAllForces() {
  bodies.ForEach([](RigidBody& body) {
    if (body.force_ != Vec3()) body.AddImpulse(std::exchange(body.force_, {}) * Physics::kStepSeconds);
  });
}

void RigidBody::Displace(Vec3 offset) {
  if (const Vec3 allowed = Allowed(offset); allowed != Vec3()) Object().Move(allowed);
}

void RigidBody::OnLoaded() {
  if (!(mass_ > 0)) throw DataError("the mass must be above 0");
}

void RigidBody::OnEnable() { bodies.Add(*this, seat_); }

void RigidBody::OnDisable() {
  seat_.Leave();
  Stop();
}

Vec3 RigidBody::Allowed(Vec3 motion) const {
  return {freezeX_ ? 0 : motion.x, freezeY_ ? 0 : motion.y, freezeZ_ ? 0 : motion.z};
}

void RigidBody::Move(float seconds) {
  if (velocity_ == Vec3()) return;
  if (drag_ <= 0) return Displace(velocity_ * seconds);
  // The exact solution, so that a push carries equally far however frames and steps cut up the time.
  const Vec3 lost = velocity_ * -std::expm1(-drag_ * seconds);
  Displace(lost / drag_);
  velocity_ -= lost;
  if (glm::length(velocity_) < kRestingSpeed) velocity_ = {};
}
