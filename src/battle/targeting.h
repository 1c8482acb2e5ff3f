#pragma once

#include <vector>

#include "battle/records.h"

/// How weapons choose their targets. Callers rely on each search's candidates, measure and tie-break. Only live enemies
/// are candidates, and lists come in spawn order; a fallback may be any entry, even one that is gone.
///
/// With `lately` false, the enemies at the wall are the only candidates while there are any. A point named `player`
/// means the commander when it is zero.
namespace GlobalData {

using Enemies = std::vector<Enemy>;

/// The nearest within `distance` (0 is any), and the later of equals; else a random entry of `detections`.
Enemy GetAiNearly(Vec3 currentPosition, const Enemies& detections, bool lately, float distance);
Enemy GetAiNearlyList(Vec3 currentPosition, const Enemies& detections, bool lately);
/// One of the three nearest; else a random entry of `detections`.
Enemy FindNearestMonsters(Vec3 from, const Enemies& detections, bool lately);
/// Like `GetAiNearly` among all enemies, without its fallback.
Enemy GetAiToDistance(Vec3 local, const Enemies& list, float distance);
/// The first that is at least `aiDistance` away and not in `ais`; else the first of all.
Enemy GetAiInDestance(Vec3 point, const Enemies& ais, float aiDistance);
/// The first, not the nearest, that is nearer than `dis`.
Enemy FindClosestMonster(Vec3 attackObj, float dis);
/// Up to `ejectionNumber` hops, each to the nearest enemy within reach that has not been visited.
Enemies GetTheNearestEnemy(Vec3 startPoint, int ejectionNumber, float ejectionDistance);

/// Only z counts.
bool IsWithinTheRange(float distance, Vec3 point);
Enemies GetAllNotDeathAI();

// These measure along the ground.

Enemies IsHightWithinTheRange(float distance, Vec3 player);
/// The farthest that is not tagged "AISign", and the first of equals. It gets that tag, which the caller takes off.
Enemy IsHightWithinMaxTheRange(Vec3 player);
/// The healthiest within `distance`, and the first of equals.
Enemy GetMaxHPAI(float distance, Vec3 player);
/// The first `count` within `distance` of `targent`, without that one itself.
Enemies GetAiInRangerToNumber(float distance, int count, const Place& targent);

}  // namespace GlobalData
