#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"

/// One row of the list "Equipment": a gem chip. A loadout stores the whole record, not just its id.
struct Equipmentattributes {
  int ID = 0;
  std::optional<std::string> ActionDescription;
  int Subtype = 0;
  int SameIdentity = 0;
  int Uniqueness = 0;
  /// The quality.
  int ComposeID = 0;
  /// Above 0: only this weapon is strengthened, and only if it has the attribute.
  int AdaptationSkills = 0;
  int MonsterBloodHigher = 0;
  int MonsterBloodLower = 0;
  int WaveStart = 0;
  int WaveOver = 0;
  std::optional<std::string> CauseOfTheDurabilityChange;
  int TypeVariable = 0;
  int TypeOfTheDurabilityChange = 0;
  int ChangeNumber = 0;
  int DisplacementSkill = 0;
  int ReplacementSkills = 0;
  /// The damage attribute of the weapons strengthened; 0 is every weapon.
  int AdaptProperty = 0;
  int AdaptTargetType = 0;
  int EffectiveTargetRequirements = 0;
  int PercentChangeDamage = 0;
  int DamageChangeFixedValue = 0;
  int CDAffectsTheTarget = 0;
  int PercentageOfCDChange = 0;
  int CriticalStrikeChange = 0;
  int DamageInjuryChange = 0;
  int PenetrationVariableConditions = 0;
  int PenetrationVariable = 0;
  int ExplosionDamage = 0;
  int ExplosionRangeVariable = 0;
  int EffectTarget = 0;
  int Effect = 0;
  int EffectVariable = 0;
  int EffectDuration = 0;
  int AttackNum = 0;
  int TriggerSkills = 0;
  int SkillNum = 0;
  int ConditionsForInjuryReduction = 0;
  int ExemptionConditionValue = 0;
  int TypesOfRelief = 0;
  int ReductionValue = 0;
  int FirstTime = 0;
  int LowerThanDurability = 0;
  int DistanceOfDefense = 0;
  int IgnoringTheProbabilityOfRelief = 0;
  int WearCount = 0;
  FIELDS(ID, ActionDescription, Subtype, SameIdentity, Uniqueness, ComposeID, AdaptationSkills, MonsterBloodHigher,
         MonsterBloodLower, WaveStart, WaveOver, CauseOfTheDurabilityChange, TypeVariable, TypeOfTheDurabilityChange,
         ChangeNumber, DisplacementSkill, ReplacementSkills, AdaptProperty, AdaptTargetType,
         EffectiveTargetRequirements, PercentChangeDamage, DamageChangeFixedValue, CDAffectsTheTarget,
         PercentageOfCDChange, CriticalStrikeChange, DamageInjuryChange, PenetrationVariableConditions,
         PenetrationVariable, ExplosionDamage, ExplosionRangeVariable, EffectTarget, Effect, EffectVariable,
         EffectDuration, AttackNum, TriggerSkills, SkillNum, ConditionsForInjuryReduction, ExemptionConditionValue,
         TypesOfRelief, ReductionValue, FirstTime, LowerThanDurability, DistanceOfDefense,
         IgnoringTheProbabilityOfRelief, WearCount)
};

/// One loadout. Null is an empty place.
struct ChipSlot {
  static constexpr int kPlaces = 20;

  std::vector<std::shared_ptr<Equipmentattributes>> buffs{kPlaces};
  FIELDS(buffs)
};

/// Every loadout, by its key.
struct EquipmentMatchingGem {
  OrderedMap<int, ChipSlot> EquipmentMatching;
  FIELDS(EquipmentMatching)
};

/// Shows or hides the pop-up of one chip.
struct ShowOpenBuffUIEvent {
  bool Ison = false;
  bool IsLock = false;
  std::shared_ptr<Equipmentattributes> AdvancedSkill;
  bool IsFitOut = false;
  int index = 0;
  Ref<SceneObject> Local;
};
