#pragma once

#include <vector>

#include "battle/records.h"

struct Equipmentattributes;

/// What the lobby gives a battle to start with: the commander's weapons, free upgrades and the chips' bonuses.
namespace GlobalData {

/// The ids of the upgrades that a weapon takes as soon as it is owned.
inline std::vector<int> CurrentActivateSkill;
/// The chips of the current loadout. Null is an empty place.
inline std::vector<std::shared_ptr<Equipmentattributes>> skillBuffs;

/// Fills those two from the save.
void LoadStartingBonuses();
/// Gives the commander the weapons of the star slots, and fills `GlobalSkill` with the others that are unlocked.
void SetGlobalSkillData();
void SetStartOpenAdvanSkill(BasicsSkill& basicsSkill);
/// Raises the damage of the owned and the waiting weapons, one chip after another.
void OpenChipEffect();

}  // namespace GlobalData
