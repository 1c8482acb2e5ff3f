/*
 * Sorts the enemies of `AiPool` into a grid of ground squares, so that a search around a point
 * reads a few squares instead of the whole list. `Near` first calls `Renew`, which either places
 * everyone again or only those that moved, and then gathers the squares that the search area
 * touches. `where_` and `squareOf_` are indexed by place in `AiPool` and must agree with
 * `squares_`. `Where` does not renew anything, so it answers as of the last `Near` that got as far
 * as `Renew`.
 */
#include "battle/enemy_squares.h"

#include <algorithm>
#include <cmath>

#include "battle/ai_basics.h"
#include "battle/battle_state.h"
#include "engine/scene/scene_object.h"

namespace GlobalData {

std::optional<std::vector<size_t>> EnemySquares::Near(Vec3 center, float distance) {
  // Written as a negation so that a NaN distance is refused too. The limit is 16 metres, a quarter
  // of the grid's side.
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
  // Squares are gathered row by row, and `Place` shuffles each one, so sorting is what restores
  // the list's order.
  std::ranges::sort(found);
  return found;
}

int EnemySquares::Column(float metres) {
  // Zero lies in the middle: -32 m gives 0, 0 m gives 32, and 31 m or more gives 63. NaN must not
  // get here, since it passes through the clamp and has no int value.
  return static_cast<int>(std::floor(std::clamp((metres / kSquare) + (kSide / 2.f), 0.f, kSide - 1.f)));
}

void EnemySquares::Renew() {
  const std::vector<const Transform*> moved = Transform::TakeMoved();
  // A changed list can put another enemy at the same place, so nothing indexed by place can be
  // kept.
  if (changes_ != AiPoolChanges || where_.size() != AiPool.size()) {
    PlaceAll();
    return;
  }
  if (moved.empty()) return;
  // Sorted only when asked: the list often changes again before anything moves.
  if (!std::exchange(isListedSorted_, true)) std::ranges::sort(listed_, {}, &Listed::transform);
  for (const Transform* transform : moved) {
    // The range is empty for a transform that is no listed enemy's.
    for (const Listed& listed : std::ranges::equal_range(listed_, transform, {}, &Listed::transform)) {
      Place(listed.place);
    }
  }
}

void EnemySquares::PlaceAll() {
  changes_ = AiPoolChanges;
  for (std::vector<size_t>& square : squares_) square.clear();
  where_.assign(AiPool.size(), Vec3(NAN));
  // Must go with the clearing of the squares: `Place` would otherwise look for an entry that is no
  // longer there.
  squareOf_.assign(AiPool.size(), kNowhere);
  listed_.clear();
  for (size_t place = 0; place < AiPool.size(); ++place) {
    if (AiPool[place]) listed_.push_back({&AiPool[place]->Object(), place});
    Place(place);
  }
  isListedSorted_ = false;
}

void EnemySquares::Place(size_t place) {
  const Enemy& enemy = AiPool[place];
  // Stored before the early return below, so `Where` stays exact for a move within one square.
  where_[place] = enemy ? enemy->Position() : Vec3(NAN);
  const Vec3 where = where_[place];
  const bool isNowhere = std::isnan(where.x) || std::isnan(where.z);
  // Rows follow z and columns x: x 1.5 and z -2.25 give column 33 and row 29, so square 29 * 64 +
  // 33 = 1889.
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

}  // namespace GlobalData
