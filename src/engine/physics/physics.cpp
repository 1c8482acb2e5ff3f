#include "engine/physics/physics.h"

#include "engine/core/game_time.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"

namespace Physics {
namespace {

/// A step that falls on a frame's end belongs to that frame, however the two were rounded.
constexpr double kTimeTolerance = 1e-6;

struct World {
  GeometryLibrary library;
  Contacts contacts{LayerMatrix::Load()};
  double untilStep = kStepSeconds;
};

std::unique_ptr<World> world;

void Step() {
  Behaviour::RunPhysicsSteps();
  RigidBody::ApplyAllForces();
  world->contacts.Step();
}

}  // namespace

std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
  const RayProbe ray(origin, direction, length);
  std::vector<RayHit> hits;
  Shape::All().ForEach([&](Shape& shape) {
    Collider& collider = shape.Owner();
    if ((layers & MaskOf(collider.Object().Layer())) == 0) return;
    shape.Sync();
    if (const auto touch = ray.Enter(shape)) {
      hits.push_back({collider, collider.Object(), touch->point, touch->normal, touch->depth});
    }
  });
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
  const auto hits = RaycastAll(origin, direction, length, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

void Open() { world = std::make_unique<World>(); }

void RunFrame() {
  // Bodies move up to each step and then on to the frame's end, so every frame shows them where they are at its time.
  double left = Time::Delta();
  while (world->untilStep <= left + kTimeTolerance) {
    RigidBody::MoveAll(static_cast<float>(world->untilStep));
    left -= std::exchange(world->untilStep, kStepSeconds);
    Step();
  }
  RigidBody::MoveAll(static_cast<float>(left));
  world->untilStep -= left;
}

void Close() { world.reset(); }

}  // namespace Physics
