#pragma once

#include <algorithm>
#include <chrono>

#include "engine/core/game_time.h"

/// Keeps logic at its fixed rate whatever drawing costs. A slow picture is made up for with extra frames, but only with
/// a few: after a long stall the game goes on from where it stood.
class FramePacer {
 public:
  using Moment = std::chrono::steady_clock::time_point;
  static constexpr int kMostFramesAtOnce = 6;

  explicit FramePacer(Moment start) : due_(start) {}

  Moment NextDue() const { return due_; }
  /// How many frames to run now.
  int TakeDueFrames(Moment now) {
    due_ = std::max(due_, now - (kMostFramesAtOnce - 1) * kFrame);
    int frames = 0;
    for (; due_ <= now; due_ += kFrame) ++frames;
    return frames;
  }

 private:
  static constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;

  Moment due_;
};
