#pragma once

#include <string>

#include "framework/class_factory.h"

/// One level of the commander: a row of "RoleUpgrading.xlsx".
struct RoleUpgrading {
  int ID = 0;
  int PlayType = 0;
  int BeforeLevel = 0;
  int AfterUpgrade = 0;
  /// A total: experience is never spent.
  int UpgradeExperience = 0;
  int SpendingCurrencyType = 0;
  int QuantityOfMoney = 0;
  int CostItem = 0;
  int CostItemCount = 0;
  FIELDS(ID, PlayType, BeforeLevel, AfterUpgrade, UpgradeExperience, SpendingCurrencyType, QuantityOfMoney, CostItem,
         CostItemCount)
};

/// One lobby level of a weapon or of a cannon's location: a row of "SkillUpgrading.xlsx".
struct SkillUpgrading {
  int ID = 0;
  int BasicSkill = 0;
  int PostUpgradeLevel = 0;
  /// The price: coins, and `ConsumedNumber` of the item `CostItemTypes`.
  int SpendGameCurrency = 0;
  int CostItemTypes = 0;
  int ConsumedNumber = 0;
  /// From here to `DamageInterval`: what is added to the weapon, if above 0.
  int Damage = 0;
  int Critical = 0;
  int PenetrationNumber = 0;
  float Cooling = 0;
  float DamageRange = 0;
  int RangeDamageValue = 0;
  int NumberOfInjuries = 0;
  float DamageInterval = 0;
  float DurationOfEffect = 0;
  std::string EffectDescription;
  int AdvancedSkillChangeEffect = 0;
  int ChangeEffectEnumeration = 0;
  /// An upgrade that is taken at battle start from this level on. It also switches on the weapon's passive.
  int EffectiveEffect = 0;
  /// An upgrade that joins the weapon's pool from this level on.
  int UnlockAdvance = 0;
  FIELDS(ID, BasicSkill, PostUpgradeLevel, SpendGameCurrency, CostItemTypes, ConsumedNumber, Damage, Critical,
         PenetrationNumber, Cooling, DamageRange, RangeDamageValue, NumberOfInjuries, DamageInterval, DurationOfEffect,
         EffectDescription, AdvancedSkillChangeEffect, ChangeEffectEnumeration, EffectiveEffect, UnlockAdvance)
};

namespace ClassFactory {

inline std::shared_ptr<RoleUpgrading> CrateRoleUpgrading(const RowText& str) { return CreateClass<RoleUpgrading>(str); }

}  // namespace ClassFactory
