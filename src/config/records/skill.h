#pragma once

#include <string>

#include "engine/data/fields.h"

/// One row of the list "Skill": a weapon, an ultimate, a chain skill or an assistant's buff. This is what is stored;
/// `BasicsSkill` derives from it and adds the state of one battle.
struct Skill {
  /// Up to 100 a weapon that a level-up can offer; 1001 to 1003 the ultimates.
  int ID = 0;
  std::string Name;
  std::string TexturePath;
  std::string Description;
  int Quality = 0;
  /// The commander level from which the skill is available.
  int UnlockLevel = 0;
  int UnlockStages = 0;
  /// 1 is a weapon; an assistant's skill of any other type is a buff.
  int SkillType = 0;
  int UsingUnit = 0;
  int UsingSkill = 0;
  /// The level bought in the lobby.
  int FoundationGrade = 0;
  int ReleaseType = 0;
  float ReleaseDistance = 0;
  int InjuryType = 0;
  /// The damage attribute, 1 to 6.
  int DamageAtfloattribute = 0;
  float DamageInterval = 0;
  int NumberOfInjuries = 0;
  int DamageValue = 0;
  int SustainedTime = 0;
  int FlightSpeed = 0;
  float SkillCooldown = 0;
  int PenetrationQuantity = 0;
  int RangeType = 0;
  float SkillRange = 0;
  float RangeInjury = 0;
  float CenterArea = 0;
  int CriticalHitChance = 0;
  int CriticalHitDamage = 0;
  /// 2 fires the skill `SkillEffectID` when an enemy that was hit dies.
  int SkillCondition = 0;
  int SkillEffectID = 0;
  int EffectTrigger = 0;
  /// The status effect that the skill carries.
  int TriggerEffect = 0;
  float EjectionDistance = 0;
  int EjectionNumber = 0;
  int Repel = 0;
  int Attenuation = 0;
  std::string SkillPath;
  std::string CallEntity;
  int CallNum = 0;
  int CallDamage = 0;
  int CallAttackFrequency = 0;
  int CallAttackRange = 0;
  int CallDuration = 0;
  std::string ScriptName;
  FIELDS(ID, Name, TexturePath, Description, Quality, UnlockLevel, UnlockStages, SkillType, UsingUnit, UsingSkill,
         FoundationGrade, ReleaseType, ReleaseDistance, InjuryType, DamageAtfloattribute, DamageInterval,
         NumberOfInjuries, DamageValue, SustainedTime, FlightSpeed, SkillCooldown, PenetrationQuantity, RangeType,
         SkillRange, RangeInjury, CenterArea, CriticalHitChance, CriticalHitDamage, SkillCondition, SkillEffectID,
         EffectTrigger, TriggerEffect, EjectionDistance, EjectionNumber, Repel, Attenuation, SkillPath, CallEntity,
         CallNum, CallDamage, CallAttackFrequency, CallAttackRange, CallDuration, ScriptName)
};

namespace QueryTypeName {

/// The display name of a damage attribute; empty outside 1 to 6.
std::string GetDamageAtfloattribute(int id);

}  // namespace QueryTypeName
