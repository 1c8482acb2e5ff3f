/*
 * Turns the saved loadout into a battle's first weapons, free upgrades and damage bonuses.
 * `LoadStartingBonuses` fills the two lists that later steps read: chips for `OpenChipEffect`,
 * upgrade ids for `SetStartOpenAdvanSkill`. `OpenChipEffect` reaches only weapons already owned or
 * waiting, so any that `SetGlobalSkillData` has yet to hand out miss their bonus.
 */
#include "skills/starting_weapons.h"

#include "battle/player.h"
#include "config/equipment_global_data.h"
#include "config/global_base_data.h"
#include "config/global_cache_data.h"
#include "config/progress_cells.h"
#include "engine/core/log.h"
#include "skills/advanced_skill.h"
#include "skills/basics_skill.h"
#include "skills/offer.h"

namespace GlobalData {
namespace {

bool IsStarSkill(int id) { return std::ranges::count(PlayerData->StarSkills(), id) > 0; }

bool IsOffered(const Skill& row) {
  return row.ID <= SkillId::kLastOffered && GlobalBaseData::RoleLevel >= row.UnlockLevel;
}

bool Strengthens(const Equipmentattributes& chip, const BasicsSkill& weapon) {
  return chip.AdaptProperty == 0 || (weapon.DamageAtfloattribute == chip.AdaptProperty &&
                                     (chip.AdaptationSkills <= 0 || weapon.ID == chip.AdaptationSkills));
}

/// A chip for one weapon raises the first that fits, waiting ones before owned ones; any other raises all that fit.
void ApplyChip(const Equipmentattributes& chip) {
  // With `AdaptProperty` 0 the chip counts as general even if `AdaptationSkills` names a weapon,
  // just as in `Strengthens`.
  const bool isForOne = chip.AdaptProperty != 0 && chip.AdaptationSkills > 0;
  for (const std::vector<SkillPtr>* weapons : {&GlobalSkill, &PlayerData->BaseSkills}) {
    for (const SkillPtr& weapon : *weapons) {
      if (!Strengthens(chip, *weapon)) continue;
      RaiseByPercent(weapon->DamageValue, chip.PercentChangeDamage);
      if (isForOne) return;
    }
  }
}

}  // namespace

void LoadStartingBonuses() {
  skillBuffs = EquipmentGlobalData::GetEqUIPmentInIndex().buffs;
  CurrentActivateSkill.clear();
  // The old ids are already gone here, so a save that yields none leaves no free upgrades.
  if (const auto ids = ExcelUtility::GetSkillValidationInExcel()) {
    std::ranges::transform(*ids, std::back_inserter(CurrentActivateSkill), ParseInt);
  }
}

void SetGlobalSkillData() {
  Log::Info("开始游戏时塞入全局所有技能数据: {}", GlobalCacheData::GetAllBasicSkillData().size());
  std::vector<SkillPtr> weapons;
  for (const auto& [id, row] : GlobalCacheData::GetAllBasicSkillData()) {
    // Either test is enough: a star weapon comes in even above `kLastOffered` or below its
    // `UnlockLevel`.
    if (IsStarSkill(id) || IsOffered(*row)) weapons.push_back(GlobalCacheData::GetBasicsSkillData(id, false));
  }
  for (const SkillPtr& weapon : weapons) {
    IsStarSkill(weapon->ID) ? PlayerData->SetBasicsSkill(weapon) : GlobalSkill.push_back(weapon);
  }
  EventCenter::TriggerEvent<RoteUIEvent>();
}

void SetStartOpenAdvanSkill(BasicsSkill& basicsSkill) {
  for (const int id : CurrentActivateSkill) {
    // The copy keeps this loop valid even if taking an upgrade changes `advanSkills`.
    for (const UpgradePtr& upgrade : std::vector(basicsSkill.advanSkills)) {
      if (upgrade->ID == id) upgrade->SetData(false);
    }
  }
}

void OpenChipEffect() {
  for (const auto& chip : skillBuffs) {
    if (chip) ApplyChip(*chip);
  }
}

}  // namespace GlobalData
