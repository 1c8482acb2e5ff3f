#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

class Transform;

namespace GlobalData {

/// Where the listed enemies stand, by squares of the ground, each moved as it moves and all placed again when the list
/// changes. The search around a point is asked a few times for every blow, and with a thousand enemies on the field,
/// reading where each one stands every time was the largest part of a frame.
class EnemySquares {
 public:
  /// The places in `AiPool`, in its order, of those that may stand within `distance` of `center` on the ground;
  /// nothing where reading every enemy is as quick, or the question has no squares.
  std::optional<std::vector<size_t>> Near(Vec3 center, float distance);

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

  static int Column(float metres);
  void Renew();
  void PlaceAll();
  /// Where it stands now. One that is gone or stands nowhere is never found, so it is in no square.
  void Place(size_t place);

  std::uint64_t changes_ = 0;
  std::vector<std::vector<size_t>> squares_ = std::vector<std::vector<size_t>>(size_t{kSide} * kSide);
  std::vector<Vec3> where_;
  std::vector<int> squareOf_;
  /// By transform once sorted, for those that moved.
  std::vector<Listed> listed_;
  bool isListedSorted_ = true;
};

}  // namespace GlobalData
