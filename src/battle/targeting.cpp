#include "battle/targeting.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/ai_basics.h"
#include "battle/battle_math.h"
#include "battle/battle_state.h"
#include "engine/scene/scene_object.h"

namespace GlobalData {
namespace {

constexpr size_t kNearestChoices = 3;
constexpr const char* kSignedTag = "AISign";

const Enemies& Candidates(bool lately) { return !lately && !AiCityWall.empty() ? AiCityWall : AiPool; }

bool IsFresh(const Enemy& enemy, const Enemies& used) {
  return IsLive(enemy) && std::ranges::find(used, enemy) == used.end();
}

Vec3 OrCommander(Vec3 point) { return IsZero(point) && Player ? Player->Position() : point; }

float Distance(const Enemy& enemy, Vec3 point) { return glm::distance(enemy->Position(), point); }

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

/// Where the listed enemies stand, by squares of the ground, each moved as it moves and all placed again when the list
/// changes. The search around a point is asked a few times for every blow, and with a thousand enemies on the field,
/// reading where each one stands every time was the largest part of a frame.
class Squares {
 public:
  /// The places in `AiPool`, in its order, of those that may stand within `distance` of `center` on the ground;
  /// nothing where reading every enemy is as quick, or the question has no squares.
  std::optional<std::vector<size_t>> Near(Vec3 center, float distance) {
    if (!std::isfinite(center.x) || !std::isfinite(center.z) || !(distance >= 0) || distance > kMostDistance) {
      return std::nullopt;
    }
    Renew();
    // Wide enough for the rounding of the distance, so that no square that holds an answer is left out.
    const float margin = kRounding * (1 + distance + std::abs(center.x) + std::abs(center.z));
    const int left = Column(center.x - distance - margin);
    const int right = Column(center.x + distance + margin);
    std::vector<size_t> found;
    for (int row = Column(center.z - distance - margin); row <= Column(center.z + distance + margin); ++row) {
      for (int column = left; column <= right; ++column) {
        const std::vector<size_t>& square = squares_[(row * kSide) + column];
        found.insert(found.end(), square.begin(), square.end());
      }
    }
    std::ranges::sort(found);
    return found;
  }

  /// Where one of them stands, as its transform says.
  Vec3 Where(size_t place) const { return where_[place]; }

 private:
  static constexpr int kSide = 64;
  static constexpr int kNowhere = -1;
  /// In metres. The field is 13 wide and about 20 deep; those beyond the squares count as on their edge.
  static constexpr float kSquare = 1;
  static constexpr float kMostDistance = kSquare * kSide / 4;
  static constexpr float kRounding = 1e-4f;

  struct Listed {
    const Transform* transform;
    size_t place;
  };

  static int Column(float metres) {
    return static_cast<int>(std::floor(std::clamp((metres / kSquare) + (kSide / 2.f), 0.f, kSide - 1.f)));
  }

  void Renew() {
    const std::vector<const Transform*> moved = Transform::TakeMoved();
    if (changes_ != AiPoolChanges || where_.size() != AiPool.size()) {
      PlaceAll();
      return;
    }
    for (const Transform* transform : moved) {
      for (const Listed& listed : std::ranges::equal_range(listed_, transform, {}, &Listed::transform)) {
        Place(listed.place);
      }
    }
  }

  void PlaceAll() {
    changes_ = AiPoolChanges;
    for (std::vector<size_t>& square : squares_) square.clear();
    where_.assign(AiPool.size(), Vec3(NAN));
    squareOf_.assign(AiPool.size(), kNowhere);
    listed_.clear();
    for (size_t place = 0; place < AiPool.size(); ++place) {
      if (AiPool[place]) listed_.push_back({&AiPool[place]->Object(), place});
      Place(place);
    }
    std::ranges::sort(listed_, {}, &Listed::transform);
  }

  /// Where it stands now. One that is gone or stands nowhere is never found, so it is in no square.
  void Place(size_t place) {
    const Enemy& enemy = AiPool[place];
    where_[place] = enemy ? enemy->Position() : Vec3(NAN);
    const Vec3 where = where_[place];
    const bool isNowhere = std::isnan(where.x) || std::isnan(where.z);
    const int square = isNowhere ? kNowhere : (Column(where.z) * kSide) + Column(where.x);
    if (square == squareOf_[place]) return;
    if (squareOf_[place] != kNowhere) {
      std::vector<size_t>& old = squares_[squareOf_[place]];
      *std::ranges::find(old, place) = old.back();
      old.pop_back();
    }
    if (square != kNowhere) squares_[square].push_back(place);
    squareOf_[place] = square;
  }

  std::uint64_t changes_ = 0;
  std::vector<std::vector<size_t>> squares_ = std::vector<std::vector<size_t>>(size_t{kSide} * kSide);
  std::vector<Vec3> where_;
  std::vector<int> squareOf_;
  /// By transform, for those that moved.
  std::vector<Listed> listed_;
};

/// The most asked search, a few times for every blow: the distance comes first, since most of the field is far away and
/// a death is one more record to read.
Enemies Around(Vec3 center, float distance) {
  static Squares squares;
  Enemies found;
  const auto isFound = [&](const Enemy& enemy, Vec3 where) {
    return enemy && HorizontalDistance(where, center) <= distance && !enemy->GetLocalDeath();
  };
  if (const auto near = squares.Near(center, distance)) {
    for (const size_t place : *near) {
      if (isFound(AiPool[place], squares.Where(place))) found.push_back(AiPool[place]);
    }
    return found;
  }
  for (const Enemy& enemy : AiPool) {
    if (enemy && isFound(enemy, enemy->Position())) found.push_back(enemy);
  }
  return found;
}

}  // namespace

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
  std::ranges::partial_sort(ranking, ranking.begin() + choices);
  return candidates[ranking[GetRandomValue(0, choices)].second];
}

Enemy GetAiToDistance(Vec3 local, const Enemies& list, float distance) {
  return Nearest(AiPool, local, list, distance);
}

Enemy GetAiInDestance(Vec3 point, const Enemies& ais, float aiDistance) {
  const Enemy found =
      FirstLive([&](const Enemy& enemy) { return IsFresh(enemy, ais) && Distance(enemy, point) >= aiDistance; });
  return found || AiPool.empty() ? found : AiPool.front();
}

Enemy FindClosestMonster(Vec3 attackObj, float dis) {
  return FirstLive([&](const Enemy& enemy) { return Distance(enemy, attackObj) < dis; });
}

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
  Enemies found = Around(targent.LastPosition(), distance);
  std::erase_if(found, [&](const Enemy& enemy) { return targent == enemy || targent.Get() == &enemy->Object(); });
  found.resize(std::clamp<ptrdiff_t>(count, 0, std::ssize(found)));
  return found;
}

}  // namespace GlobalData
