#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;

constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

inline constexpr int kIgnoreRaysLayer = 2;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr LayerMask kDefaultRayLayers = ~MaskOf(kIgnoreRaysLayer);

struct RayHit {
  Ref<Collider> collider;
  /// The collider's own object.
  Ref<SceneObject> object;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// Contacts and rays among the running colliders.
///
/// Contacts are found in fixed steps of game time, between colliders whose layers meet (see "physics.json") and that
/// share neither object nor rigid body. A contact is told to the running behaviours of the collider's object and of
/// its rigid body's object, which is the nearest at or above it; `other` is always the other collider's own object.
/// Two objects hear one trigger entry and one exit, however many of their colliders overlap. A collider that stops
/// running cancels what was still due, and raises no exit. Exits come before entries, each in the order in which the
/// colliders began to run.
namespace Physics {

inline constexpr int kStepsPerSecond = 50;
inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// Every collider that the ray enters, triggers too, nearest first, as things stand now. A collider that holds the
/// origin is not entered, and a ray without a direction hits nothing.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length = kUnlimited,
                               LayerMask layers = kDefaultRayLayers);
/// The nearest of those hits.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length = kUnlimited,
                              LayerMask layers = kDefaultRayLayers);

// For the engine's frame.
void Open();
void RunFrame();
void Close();

}  // namespace Physics
