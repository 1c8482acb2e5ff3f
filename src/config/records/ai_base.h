#pragma once

#include <string>

#include "engine/data/fields.h"

/// One row of the list "AI": a kind of enemy. `AI` derives from it and adds the state of one enemy on the field.
struct AIBase {
  int ID = 0;
  std::string Name;
  /// 1 is an ordinary enemy, anything else a boss.
  int Type = 0;
  int AttributeType = 0;
  std::string Description;
  std::string TexturePath;
  std::string AIPath;
  /// The damage attributes shown as its weaknesses; 0 is none.
  int BekeAttributeOne = 0;
  int DegreeOfRestraintOne = 0;
  int BekeAttributeTwo = 0;
  int DegreeOfRestraintTwo = 0;
  int Attack = 0;
  /// Seconds between two blows or shots.
  float AttackFrequency = 0;
  int AttackDistance = 0;
  /// The template of its shot; empty for melee.
  std::string FlightEntity;
  float Speed = 0;
  int MovingMode = 0;
  int DefensivePower = 0;
  int HP = 0;
  int EvasionRate = 0;
  int ShieldLayers = 0;
  int ShieldEffect = 0;
  int EXP = 0;
  int CritResistance = 0;
  int ImmunityAttackOne = 0;
  int ImmunityAttackTwo = 0;
  int ImmunityAttackThree = 0;
  int Invulnerability = 0;
  int PeculiarityOne = 0;
  int PeculiarityTwo = 0;
  int PeculiarityThree = 0;
  int Peculiarityfour = 0;
  int Peculiarityfive = 0;
  int ReduceOrAbateOne = 0;
  int ReduceOrAbateTwo = 0;
  int ReduceOrAbateThree = 0;
  int DamageRelief = 0;
  int DamageReliefScale = 0;
  int HitTrigger = 0;
  int LowBlood = 0;
  int LowBloodTrigger = 0;
  int DurationOfEffect = 0;
  int DeathTrigger = 0;
  int SummonMonsters = 0;
  int AiCount = 0;
  /// Percent of its template's scale.
  int ZoomRatio = 0;
  std::string ScriptName;
  FIELDS(ID, Name, Type, AttributeType, Description, TexturePath, AIPath, BekeAttributeOne, DegreeOfRestraintOne,
         BekeAttributeTwo, DegreeOfRestraintTwo, Attack, AttackFrequency, AttackDistance, FlightEntity, Speed,
         MovingMode, DefensivePower, HP, EvasionRate, ShieldLayers, ShieldEffect, EXP, CritResistance,
         ImmunityAttackOne, ImmunityAttackTwo, ImmunityAttackThree, Invulnerability, PeculiarityOne, PeculiarityTwo,
         PeculiarityThree, Peculiarityfour, Peculiarityfive, ReduceOrAbateOne, ReduceOrAbateTwo, ReduceOrAbateThree,
         DamageRelief, DamageReliefScale, HitTrigger, LowBlood, LowBloodTrigger, DurationOfEffect, DeathTrigger,
         SummonMonsters, AiCount, ZoomRatio, ScriptName)
};
