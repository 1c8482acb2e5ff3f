#pragma once

#include <vector>

#include "engine/physics/collider.h"

/// Random points in the areas of the battle scene.
namespace ToolKitUtility {

/// The whole field.
inline Ref<Collider> Terrain;
void SetColliders(std::vector<Ref<Collider>> list);

/// For an enemy, x stays on the screen.
Vec3 GetPositionRanage(const Collider& collider, bool isAI);
Vec3 GetBossPositionRanage(const Collider& collider, float y);
Vec3 GetTerrainPositionRanage(float y);
/// On the field's left or right edge.
Vec3 GetTerrainPositionRanageNew(float y);
/// High above one of the areas of `SetColliders`.
Vec3 GetPositionInSkill();

}  // namespace ToolKitUtility
