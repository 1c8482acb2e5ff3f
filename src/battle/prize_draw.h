#pragma once

#include <vector>

#include "battle/records.h"
#include "engine/tasks/task.h"

/// Opens the prize wheel.
struct PrizeDrawEvent {
  bool IsOn = false;
  std::vector<SkillCard> AdvancedSkills;
};

namespace GlobalData {

/// One to three of the upgrades that the commander's weapons can take, perhaps the same one twice; none when there is
/// no such upgrade. It takes up to 0.4 s of real time.
Task<std::vector<SkillCard>> DrawPrizes();
/// A boss has died: draws its prizes and opens the wheel. While another screen is open, the draw waits in
/// `TakeCardQueue`, or its prizes in `ReardList`.
Task<> StartPrizeDraw();

}  // namespace GlobalData
