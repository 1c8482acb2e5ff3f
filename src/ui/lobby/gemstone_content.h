#pragma once

#include "engine/scene/behaviour.h"

/// The chip inventory's grid, through which every grant of a chip goes: a chest, a stage's reward or sweep, a victory,
/// or a reward row. It stands in the game scene, so it takes grants from the start.
class GemstoneContent : public Behaviour {
 public:
  /// Grants one chip: a new row of the inventory, unlocked.
  void SetGemData(int id);

 private:
  void OnEnable() override;
};
