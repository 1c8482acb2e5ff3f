/*
 * Reads the level rows of a weapon and answers what its next step is, how much of that step's item
 * is held and how to show its figures. Nothing is kept between calls: the rows are built anew in
 * `RowsOf`, and a caller hands them to `NextOf`, whose result goes to `ItemShare`.
 */
#include "ui/lobby/weapon_levels.h"

#include <array>

#include "config/game_control.h"
#include "config/global_cache_data.h"
#include "config/global_const_data.h"
#include "config/table_readers.h"
#include "engine/core/log.h"
#include "engine/data/palette.h"
#include "engine/storage/preferences.h"
#include "framework/event_center.h"
#include "framework/ui_ctrl.h"
#include "ui/lobby/lobby_widgets.h"

namespace {

/// The palette's colour of each damage attribute, 1 to 6.
constexpr std::array<const char*, 6> kAttributeColours = {"damage-bullet",   "damage-blast",   "damage-chemical",
                                                          "damage-electric", "damage-machine", "damage-air"};

}  // namespace

namespace WeaponLevels {

Color AttributeColour(int attribute) {
  if (attribute < 1 || attribute > std::ssize(kAttributeColours)) return ParseColor("text");
  // Attributes count from 1 and the array from 0, so 3 takes index 2, "damage-chemical".
  return ParseColor(kAttributeColours[attribute - 1]);
}

std::string Figure(float value) { return fmt::format("{}", value); }

std::shared_ptr<Skill> FreshCopy(int id) { return GlobalCacheData::GetBasicsSkillData<Skill>(id, false); }

std::vector<SkillUpgrading> RowsOf(int weaponId) {
  std::vector<SkillUpgrading> rows;
  for (const RowText& row : ExcelUtility::GetAllSkillUpgradingInExcel(weaponId)) {
    const auto level = ClassFactory::CreateClass<SkillUpgrading>(row);
    // Keeps rows of other weapons out, whatever the reader has returned.
    if (level->BasicSkill == weaponId) rows.push_back(*level);
  }
  return rows;
}

std::optional<SkillUpgrading> NextOf(const std::vector<SkillUpgrading>& rows, int grade) {
  for (const SkillUpgrading& row : rows) {
    // The column holds the level reached by the step: from grade 3, the row with 4 is wanted.
    if (row.PostUpgradeLevel == grade + 1) return row;
  }
  return std::nullopt;
}

bool IsUnlocked(const Skill& weapon) { return Preferences::GetInt("RoleLevel", 1) >= weapon.UnlockLevel; }

float ItemShare(const std::optional<SkillUpgrading>& next) {
  if (!next) return 0;
  const Amounts price = Lobby::PriceOf(*next);
  if (price.items.empty()) return 1;
  const auto& [item, need] = *price.items.begin();
  const float share = static_cast<float>(GameCurrency::Live().GetPropCount(item)) / static_cast<float>(need);
  // Holding 3 of 12 gives 0.25; holding 20 would give 1.67 and is cut to 1.
  return std::clamp(share, 0.0f, 1.0f);
}

std::string GainText(float gain) { return gain > 0 ? "+" + Figure(gain) : ""; }

}  // namespace WeaponLevels
