#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/game_currency.h"
#include "config/records/skill.h"
#include "config/records/upgrading.h"
#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui_ctrl.h"

/// The lobby levels of weapons, bought with coins and an item between battles. Each level is a row of
/// "SkillUpgrading.xlsx"; the weapon's `FoundationGrade` is the level it has reached.
namespace WeaponLevels {

/// The weapon's rows in sheet order.
std::vector<SkillUpgrading> RowsOf(int weaponId);
/// The row that leads from `grade` to the next level, if there is one.
std::optional<SkillUpgrading> NextOf(const std::vector<SkillUpgrading>& rows, int grade);
/// Whether the commander's level has opened the weapon.
bool IsUnlocked(const Skill& weapon);
/// How much of the next step's item the live wallet holds, 0 to 1. A step that costs no item is full, and the top
/// level empty.
float ItemShare(const std::optional<SkillUpgrading>& next);
/// The palette's colour of a damage attribute, 1 to 6, and the plain text colour for any other.
Color AttributeColour(int attribute);
/// A float in its shortest form.
std::string Figure(float value);
/// A copy of the cached weapon that nothing else holds, or null.
std::shared_ptr<Skill> FreshCopy(int id);
/// What a gain column adds, as the page shows it: "+2" above 0, and nothing else, since only such columns are applied.
std::string GainText(float gain);

}  // namespace WeaponLevels
