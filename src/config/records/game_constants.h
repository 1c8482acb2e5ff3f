#pragma once

#include <string>

#include "engine/data/fields.h"

/// One row of the list "GameConstants": a tuning value as text, which its user parses.
struct GameConstants {
  /// The ids that the game reads.
  enum Id {
    kStarShards = 8,
    kVideoStamina = 12,
    kDailyStaminaVideos = 13,
    kBoughtStamina = 14,
    kStaminaPrice = 15,
    kDailyStaminaPurchases = 16,
    kSweepDegreesPerSecond = 25,
    kWallHealth = 26,
    kDepthSortSeconds = 27,
  };

  int ID = 0;
  std::string Name;
  std::string ConstantsData;
  FIELDS(ID, Name, ConstantsData)
};
