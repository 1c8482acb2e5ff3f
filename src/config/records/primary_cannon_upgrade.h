#pragma once

#include <array>

#include "engine/data/fields.h"

/// One level of the cannon `BasicSkills`. A cannon's row k names, for each location, the `SkillUpgrading` row that
/// takes that location from level k to k + 1.
struct PrimaryCannonUpgrade {
  /// By location; 0 is the core.
  std::array<int, 6> Steps() const {
    return {CoreUpgrade, Location1Upgrade, Location2Upgrade, Location3Upgrade, Location4Upgrade, Location5Upgrade};
  }

  int ID = 0;
  int BasicSkills = 0;
  /// How many locations the screen shows; read from a cannon's first row.
  int NumberOfColumn = 0;
  int CoreUpgrade = 0;
  int Location1Upgrade = 0;
  int Location2Upgrade = 0;
  int Location3Upgrade = 0;
  int Location4Upgrade = 0;
  int Location5Upgrade = 0;
  FIELDS(ID, BasicSkills, NumberOfColumn, CoreUpgrade, Location1Upgrade, Location2Upgrade, Location3Upgrade,
         Location4Upgrade, Location5Upgrade)
};
