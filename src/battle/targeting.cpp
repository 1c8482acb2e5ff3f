/*
 * Picks targets by scanning the shared lists AiPool and AiCityWall, which it reads and never
 * changes. The public searches differ mainly in which private helper they run: one keeps a
 * shrinking distance limit, one keeps a record score, two filter AiPool in its order, and one asks
 * a grid of squares before it falls back to a full scan. The farthest search also tags its find,
 * so that a repeated call moves on to another enemy.
 */
#include "battle/targeting.h"

#include "battle/ai_basics.h"
#include "battle/battle_math.h"
#include "battle/battle_state.h"
#include "battle/enemy_squares.h"

namespace GlobalData {
namespace {

constexpr size_t kNearestChoices = 3;
constexpr const char* kSignedTag = "AISign";

// The whole list is chosen before any entry is tested. With an enemy at the wall and `lately`
// false, a search may therefore find nothing, although others in AiPool would fit.
const Enemies& Candidates(bool lately) { return !lately && !AiCityWall.empty() ? AiCityWall : AiPool; }

bool IsFresh(const Enemy& enemy, const Enemies& used) {
  return IsLive(enemy) && std::ranges::find(used, enemy) == used.end();
}

// Only a zero point is replaced, and without a commander it stays zero.
Vec3 OrCommander(Vec3 point) { return IsZero(point) && Player ? Player->Position() : point; }

float Distance(const Enemy& enemy, Vec3 point) { return glm::distance(enemy->Position(), point); }

// The limit shrinks to each new best, and an equal distance still passes, so the later of equals
// wins. With range 4 and distances 5, 3 and 3, the first is skipped, the second sets the limit to
// 3 and the third replaces it.
Enemy Nearest(const Enemies& candidates, Vec3 point, const Enemies& used, float range) {
  Enemy best;
  float limit = range == 0 ? INFINITY : range;
  for (const Enemy& enemy : candidates) {
    if (!IsFresh(enemy, used) || Distance(enemy, point) > limit) continue;
    best = enemy;
    limit = Distance(enemy, point);
  }
  return best;
}

/// The first with the highest score above 0.
Enemy Best(const Enemies& candidates, const auto& score) {
  Enemy best;
  // The operand of decltype is not evaluated, so the score is never asked about the empty handle
  // here. Starting at 0 means that an enemy scoring 0 or less is not chosen.
  decltype(score(best)) record = 0;
  for (const Enemy& enemy : candidates) {
    if (score(enemy) <= record) continue;
    best = enemy;
    record = score(enemy);
  }
  return best;
}

Enemies LiveWhere(const auto& wanted) {
  Enemies found;
  std::ranges::copy_if(AiPool, std::back_inserter(found),
                       [&](const Enemy& enemy) { return IsLive(enemy) && wanted(enemy); });
  return found;
}

Enemy FirstLive(const auto& wanted) {
  const auto found = std::ranges::find_if(AiPool, [&](const Enemy& enemy) { return IsLive(enemy) && wanted(enemy); });
  return found == AiPool.end() ? nullptr : *found;
}

/// The most asked search, a few times for every blow: the distance comes first, since most of the field is far away and
/// a death is one more record to read.
Enemies Around(Vec3 center, float distance) {
  static EnemySquares squares;
  Enemies found;
  const auto isFound = [&](const Enemy& enemy, Vec3 where) {
    return enemy && HorizontalDistance(where, center) <= distance && !enemy->GetLocalDeath();
  };
  // The squares yield indices into AiPool along with stored positions, so a far enemy is rejected
  // without reading its object. When they give no answer, the loop below measures the whole pool.
  if (const auto near = squares.Near(center, distance)) {
    for (const size_t place : *near) {
      if (isFound(AiPool[place], squares.Where(place))) found.push_back(AiPool[place]);
    }
    return found;
  }
  for (const Enemy& enemy : AiPool) {
    // The handle is tested here as well because Position() is evaluated before isFound can make
    // its own test.
    if (enemy && isFound(enemy, enemy->Position())) found.push_back(enemy);
  }
  return found;
}

}  // namespace

// `detections` has two parts: its entries are barred from the search, and one of them is the
// answer when the search finds nobody.
Enemy GetAiNearly(Vec3 currentPosition, const Enemies& detections, bool lately, float distance) {
  const Enemy nearest = Nearest(Candidates(lately), currentPosition, detections, distance);
  return nearest ? nearest : PickRandom(detections);
}

Enemy GetAiNearlyList(Vec3 currentPosition, const Enemies& detections, bool lately) {
  return GetAiNearly(currentPosition, detections, lately, 0);
}

Enemy FindNearestMonsters(Vec3 from, const Enemies& detections, bool lately) {
  const Enemies& candidates = Candidates(lately);
  std::vector<std::pair<float, size_t>> ranking;
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (IsFresh(candidates[i], detections)) ranking.emplace_back(Distance(candidates[i], from), i);
  }
  if (ranking.empty()) return PickRandom(detections);
  const size_t choices = std::min(ranking.size(), kNearestChoices);
  // Only the first `choices` entries need to be in order. Pairs compare by distance and then by
  // index, so equally distant enemies rank by their place in the list. With two fresh enemies,
  // `choices` is 2.
  std::ranges::partial_sort(ranking, ranking.begin() + choices);
  return candidates[ranking[GetRandomValue(0, choices)].second];
}

Enemy GetAiToDistance(Vec3 local, const Enemies& list, float distance) {
  return Nearest(AiPool, local, list, distance);
}

Enemy GetAiInDestance(Vec3 point, const Enemies& ais, float aiDistance) {
  const Enemy found =
      FirstLive([&](const Enemy& enemy) { return IsFresh(enemy, ais) && Distance(enemy, point) >= aiDistance; });
  // The condition is `found || AiPool.empty()`, so the front entry is read only when the pool has
  // one. It is returned without a test of its distance, its life or `ais`.
  return found || AiPool.empty() ? found : AiPool.front();
}

Enemy FindClosestMonster(Vec3 attackObj, float dis) {
  return FirstLive([&](const Enemy& enemy) { return Distance(enemy, attackObj) < dis; });
}

// Each search starts from the enemy hit last, and `hops` itself is the list of those barred. The
// chain ends early when nobody is in reach: asked for 3 hops with 2 enemies in reach, it returns
// 2. An ejection distance of 0 means unlimited reach, as in Nearest.
Enemies GetTheNearestEnemy(Vec3 startPoint, int ejectionNumber, float ejectionDistance) {
  Enemies hops;
  while (std::ssize(hops) < ejectionNumber) {
    const Enemy next = GetAiToDistance(hops.empty() ? startPoint : hops.back()->Position(), hops, ejectionDistance);
    if (!next) break;
    hops.push_back(next);
  }
  return hops;
}

bool IsWithinTheRange(float distance, Vec3 point) {
  return static_cast<bool>(
      FirstLive([&](const Enemy& enemy) { return std::abs(enemy->Position().z - point.z) <= distance; }));
}

Enemies GetAllNotDeathAI() {
  return LiveWhere([](const Enemy&) { return true; });
}

Enemies IsHightWithinTheRange(float distance, Vec3 player) { return Around(OrCommander(player), distance); }

// An enemy exactly at the centre scores 0 and is never chosen. While the tag stays on, later calls
// pass over that enemy.
Enemy IsHightWithinMaxTheRange(Vec3 player) {
  Enemy farthest = Best(
      LiveWhere([](const Enemy& enemy) { return enemy->Object().Tag() != kSignedTag; }),
      [center = OrCommander(player)](const Enemy& enemy) { return HorizontalDistance(enemy->Position(), center); });
  if (farthest) farthest->Object().SetTag(kSignedTag);
  return farthest;
}

Enemy GetMaxHPAI(float distance, Vec3 player) {
  return Best(IsHightWithinTheRange(distance, player), [](const Enemy& enemy) { return enemy->ai->HP; });
}

Enemies GetAiInRangerToNumber(float distance, int count, const Place& targent) {
  // The last position answers even when the target is gone, so the search still has a centre.
  Enemies found = Around(targent.LastPosition(), distance);
  std::erase_if(found, [&](const Enemy& enemy) { return targent == enemy || targent.Get() == &enemy->Object(); });
  // The clamp keeps resize from adding empty handles: of 5 found, a count of 3 keeps 3, a count of
  // 9 keeps 5 and a negative count keeps none.
  found.resize(std::clamp<ptrdiff_t>(count, 0, std::ssize(found)));
  return found;
}

}  // namespace GlobalData
