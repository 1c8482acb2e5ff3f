#pragma once

#include <cstdint>
#include <random>

#include "driver/hands.h"

/// Taps, drags and types at random, mostly on live controls, and often too quickly. It has dice of its own, so that it
/// does not change what the game draws.
class Monkey {
 public:
  Monkey(Hands& hands, std::uint32_t seed) : hands_(hands), dice_(seed) {}

  void Play(float seconds);

 private:
  void Act();
  void TapControl();
  Vec2 AnyPoint();
  int Roll(size_t sides) { return static_cast<int>(dice_() % sides); }
  template <class Range>
  auto Pick(const Range& range) {
    return range[Roll(std::size(range))];
  }

  Hands& hands_;
  std::mt19937 dice_;
};
