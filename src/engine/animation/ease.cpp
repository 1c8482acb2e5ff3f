/*
 * Turns the share of time passed into the share of change done. Both ends are settled before any
 * curve is worked out, so rounding in a curve cannot leave a change short of its goal.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
/// Overshoots by a tenth.
constexpr float kOvershoot = 1.70158f;

float Square(float value) { return value * value; }

/// A fall and three hops, each half as long as the one before.
float Bounce(float progress) {
  // The fall takes 1 and the hops 1, 0.5 and 0.25. Progress 0.5 gives time 1.375, in the first
  // hop: 1 - 0.25 + 0.015625 = 0.765625.
  constexpr float kFallsInAll = 2.75f;
  const float time = progress * kFallsInAll;
  if (time < 1) return Square(time);
  float start = 1;
  float half = 0.5f;
  for (; time > start + 2 * half; half /= 2) start += 2 * half;
  return 1 - Square(half) + Square(time - start - half);
}

}  // namespace

float Eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  const float rest = 1 - progress;
  switch (ease) {
    case Ease::Linear: return progress;
    // The end was answered above, so the jump to 1 happens there.
    case Ease::Step: return 0;
    case Ease::InSine: return 1 - std::cos(progress * kQuarterTurn);
    case Ease::OutSine: return std::sin(progress * kQuarterTurn);
    case Ease::InOutSine: return Square(std::sin(progress * kQuarterTurn));
    case Ease::InQuad: return Square(progress);
    case Ease::OutQuad: return 1 - Square(rest);
    case Ease::InOutQuad: return progress < rest ? 2 * Square(progress) : 1 - 2 * Square(rest);
    case Ease::OutBack: return 1 + Square(rest) * (kOvershoot - (kOvershoot + 1) * rest);
    case Ease::OutBounce: return Bounce(progress);
  }
  return progress;
}
