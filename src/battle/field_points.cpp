/*
 * Draws random points inside the world bounds of the scene's colliders and then adjusts them for
 * their use. `Terrain` must be set before the terrain functions and `GetPositionInSkill` are
 * called, and `SetColliders` must have given the latter at least one area.
 */
#include "battle/field_points.h"

#include "battle/battle_math.h"

namespace ToolKitUtility {
namespace {

constexpr float kShiftX = 0.21f;
constexpr float kEnemyLimitX = 6.55f;
constexpr float kEdgeX = 8;
constexpr float kSkillHeight = 4;

std::vector<Ref<Collider>> colliders;

}  // namespace

void SetColliders(std::vector<Ref<Collider>> list) { colliders = std::move(list); }

Vec3 GetPositionRanage(const Collider& collider, bool isAI) {
  const auto [min, max] = collider.WorldBounds();
  Vec3 point{Random::Float(min.x, max.x) - kShiftX, Random::Float(min.y, max.y), Random::Float(min.z, max.z)};
  // Clamped after the shift, so the limit holds for the final x, whatever the collider's width.
  if (isAI) point.x = std::clamp(point.x, -kEnemyLimitX, kEnemyLimitX);
  return point;
}

Vec3 GetBossPositionRanage(const Collider& collider, float y) {
  const Vec3 point = GetPositionRanage(collider, true);
  return {point.x, y, point.z};
}

Vec3 GetTerrainPositionRanage(float y) {
  const auto [min, max] = Terrain->WorldBounds();
  return {Random::Float(min.x, max.x), y, Random::Float(min.z, max.z)};
}

Vec3 GetTerrainPositionRanageNew(float y) {
  const Vec3 point = GetTerrainPositionRanage(y);
  // Only the sign of the drawn x matters, and zero goes to the right edge.
  return {point.x < 0 ? -kEdgeX : kEdgeX, y, point.z};
}

Vec3 GetPositionInSkill() {
  const Vec3 point = GetPositionRanage(*PickRandom(colliders), false);
  // The height is measured from the terrain object's position, not from its bounds or the chosen
  // area.
  return {point.x, Terrain->Position().y + kSkillHeight, point.z};
}

}  // namespace ToolKitUtility
