/*
 * Carries the columns of one upgrade row as plain public members, without checks or logic of its
 * own. Each member starts at zero or empty, so a record is fully initialised before anything fills
 * it. `FIELDS` at the end repeats the members for the data layer, in the order of their
 * declaration. Code that reads a number here has to know the row's script first, since the record
 * itself gives no unit or meaning.
 */
#pragma once

#include <string>

#include "engine/data/fields.h"

/// One row of the list "AdvancedSkill": an upgrade of a weapon or, with an empty `Name`, a weapon's permanent passive.
/// The script that `ScriptsName` names decides what the numbers mean. `AdvancedSkill` derives from it.
struct AdvanceSkillBase {
  // The number by which `PreAdvancedSkills` of other rows refers to this one.
  int ID = 0;
  // Empty is a meaningful value here, the mark of a passive, and not a sign of missing data.
  std::string Name;
  std::string Description;
  std::string TexturePath;
  int Quality = 0;
  // A single number, unlike `PreAdvancedSkills`, whose text can list several ids.
  int PreFoundationSkills = 0;
  /// Ids of upgrades that must have been taken, separated by commas.
  std::string PreAdvancedSkills;
  /// The lobby level that the weapon needs. Only rows above 0 enter its pool.
  int PreSkillLevel = 0;
  int Type = 0;
  /// The weapon that the upgrade belongs to.
  int AdaptiveSkill = 0;
  int AffectSkillType = 0;
  std::string AffectSkill;
  int NewSkill = 0;
  // Differs from the next member by one letter; both are `int`, so the compiler won't notice a
  // mix-up.
  int ReplacedSkill = 0;
  int ReplaceSkill = 0;
  int SkillLevel = 0;
  std::string ChangeSkillEntity;
  // A `float`, so 1.5 is kept as it is; the `int` members around it can only hold whole numbers.
  float SkillEntityScale = 0;
  int FlightSpeed = 0;
  float UpgradableTimes = 0;
  int NumberOfAttacks = 0;
  int BallisticNumber = 0;
  int AffectTargetSource = 0;
  int GivenTargetType = 0;
  int TargetNum = 0;
  // Separate from `PercentChange` below, which is an `int`: assigning 12.5 from here to that one
  // would leave 12.
  float PercentageChange = 0;
  int DamageChange = 0;
  int DamageChangeStyle = 0;
  int PercentChange = 0;
  int CriticalHit = 0;
  // Keeps fractions, while `DamageChange` is whole.
  float HitDamageChanged = 0;
  int PenetrationVariable = 0;
  int RepelEffectVariable = 0;
  int RepelValue = 0;
  int AdsorptionValue = 0;
  int AdsorptionRange = 0;
  int SustainedType = 0;
  int SustainedVariable = 0;
  int TriggerType = 0;
  int TriggerProbability = 0;
  int ProbabilityIncrement = 0;
  int TriggerEffect = 0;
  int TriggerSkill = 0;
  int TriggerSkillNum = 0;
  int ExplosionConditions = 0;
  int ExplosionRange = 0;
  int ExplosionInjury = 0;
  int ExplosionRangeVariable = 0;
  std::string DerivedEntity;
  int NumberOfDivisions = 0;
  float SplittingDistance = 0;
  int FissionInjury = 0;
  int EjectionNumber = 0;
  int RangeType = 0;
  int SkillRangeVariable = 0;
  int MonsterCarryingEffect = 0;
  int AffectEffect = 0;
  int AffectVariablePercentage = 0;
  int EffectDurationType = 0;
  int DurationOfEffect = 0;
  int DebuffDuration = 0;
  int NumberOfRefraction = 0;
  int CallObjectNum = 0;
  int CallObjectDamage = 0;
  int CallObjectRange = 0;
  int AdaptationElement = 0;
  int MonsterHealth = 0;
  int BelowHealth = 0;
  int AdaptiveWaveFrequency = 0;
  int StartOfWave = 0;
  int EndOfWave = 0;
  int NumberOfCount = 0;
  int WallHealthType = 0;
  int WallHealthChanges = 0;
  int DamageRelief = 0;
  // Independent of `DamageRelief`; setting one leaves the other at its default.
  int WallDamageRelief = 0;
  int WallHealthThreshold = 0;
  int WallTriggerEffect = 0;
  int WallRestorationCondition = 0;
  int MonsterCount = 0;
  int WallRestorationType = 0;
  int WallRestorationValue = 0;
  int IgnoreMonsterImmunity = 0;
  std::string SkillShift;
  int DistanceWall = 0;
  // Rows with equal numbers can act differently when this name differs, so compare it before
  // comparing numbers.
  std::string ScriptsName;
  // A member added above has to be named here as well, spelled exactly alike; the declaration
  // alone doesn't put it in this list.
  FIELDS(ID, Name, Description, TexturePath, Quality, PreFoundationSkills, PreAdvancedSkills, PreSkillLevel, Type,
         AdaptiveSkill, AffectSkillType, AffectSkill, NewSkill, ReplacedSkill, ReplaceSkill, SkillLevel,
         ChangeSkillEntity, SkillEntityScale, FlightSpeed, UpgradableTimes, NumberOfAttacks, BallisticNumber,
         AffectTargetSource, GivenTargetType, TargetNum, PercentageChange, DamageChange, DamageChangeStyle,
         PercentChange, CriticalHit, HitDamageChanged, PenetrationVariable, RepelEffectVariable, RepelValue,
         AdsorptionValue, AdsorptionRange, SustainedType, SustainedVariable, TriggerType, TriggerProbability,
         ProbabilityIncrement, TriggerEffect, TriggerSkill, TriggerSkillNum, ExplosionConditions, ExplosionRange,
         ExplosionInjury, ExplosionRangeVariable, DerivedEntity, NumberOfDivisions, SplittingDistance, FissionInjury,
         EjectionNumber, RangeType, SkillRangeVariable, MonsterCarryingEffect, AffectEffect, AffectVariablePercentage,
         EffectDurationType, DurationOfEffect, DebuffDuration, NumberOfRefraction, CallObjectNum, CallObjectDamage,
         CallObjectRange, AdaptationElement, MonsterHealth, BelowHealth, AdaptiveWaveFrequency, StartOfWave, EndOfWave,
         NumberOfCount, WallHealthType, WallHealthChanges, DamageRelief, WallDamageRelief, WallHealthThreshold,
         WallTriggerEffect, WallRestorationCondition, MonsterCount, WallRestorationType, WallRestorationValue,
         IgnoreMonsterImmunity, SkillShift, DistanceWall, ScriptsName)
};
