#pragma once

#include <string>

#include "engine/data/fields.h"

/// One row of the list "Effect": a status effect. `BasicsEffect` derives from it and adds what a battle sets.
struct EffectBase {
  int ID = 0;
  std::string Name;
  std::string Instructions;
  std::string ObjPath;
  /// The family by which upgrades find all effects of one kind.
  int SameTypeLogo = 0;
  float Duration = 0;
  /// Seconds between damage ticks.
  float Frequency = 0;
  int NumberFloors = 0;
  int StackableLayers = 0;
  /// Percent of the walking speed; below 0 slows.
  int VelocityVariation = 0;
  int BloodVolume = 0;
  float PercentageBloodVolume = 0;
  int TakeDamageBonus = 0;
  int InjuryChange = 0;
  float DisplacementChange = 0;
  int HitRatioChange = 0;
  int CriticalHitRateChanges = 0;
  int CriticalHit = 0;
  std::string ScriptName;
  FIELDS(ID, Name, Instructions, ObjPath, SameTypeLogo, Duration, Frequency, NumberFloors, StackableLayers,
         VelocityVariation, BloodVolume, PercentageBloodVolume, TakeDamageBonus, InjuryChange, DisplacementChange,
         HitRatioChange, CriticalHitRateChanges, CriticalHit, ScriptName)
};
