#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"

/// The battle's dice and rounding. All of it is 32-bit float in the written order: 15 % of 100 rounds up to 16.
namespace GlobalData {

/// From `min` up to, but not including, `max`; `max` when that leaves nothing.
inline int GetRandomValue(int min, int max) { return max <= min ? max : Random::Int(min, max); }
/// Rounds up.
inline int FloatToInt(float value) { return CeilToInt(value); }
/// The one place through which all damage passes. It has no rule of its own.
inline int GetAttackNumber(int damage) { return damage; }

}  // namespace GlobalData

/// A chance of 0 still succeeds once in a hundred.
inline bool RollChance(int percent) { return percent >= GlobalData::GetRandomValue(0, 100); }

/// `percent` of `value`, rounded up.
inline int PercentOf(float percent, float value) { return GlobalData::FloatToInt(percent / 100 * value); }
inline void RaiseByPercent(int& value, float percent) { value = SaturatingAdd(value, PercentOf(percent, value)); }

/// A default value when there is nothing to pick.
template <class T>
T PickRandom(const std::vector<T>& entries) {
  return entries.empty() ? T() : entries[GlobalData::GetRandomValue(0, entries.size())];
}

/// Along the ground, whatever the heights.
inline float HorizontalDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }
