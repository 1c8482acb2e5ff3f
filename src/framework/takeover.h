#pragma once

#include "engine/scene/component.h"

/// Marks a screen that has the player to itself: while one is active the music is silent, and what reads the pointer or
/// the keys directly must stand back.
class Takeover final : public Component {
 public:
  static bool IsActive() { return count_ > 0; }

 private:
  void OnEnable() override { Count(1); }
  void OnDisable() override { Count(-1); }
  static void Count(int change);

  static inline int count_ = 0;
};

/// `Takeover::IsActive` may have changed.
struct TakeoverEvent {};
