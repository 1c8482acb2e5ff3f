#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/behaviour.h"

/// Keeps its object turning or swelling while it is enabled, in real time, as rays that turn behind a prize or a
/// warning that pulses. Content attaches it; no code does.
class IdleMotion final : public Behaviour {
 public:
  /// Degrees and the added share of its size, and the seconds that either takes.
  float turn = 0;
  float swell = 0;
  float seconds = 1;
  FIELDS(turn, swell, seconds)

 private:
  void OnEnable() override;
  void Repeat(const Tween& tween, LoopStyle style);
};
