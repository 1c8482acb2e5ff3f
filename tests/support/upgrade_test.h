#pragma once

#include <functional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "support/battle_test.h"

/// What each card and passive of one weapon changes. Defining one puts the weapon through `every_card_test.cpp`.
///
/// A card is taken to its highest level (once, if it has none) on a weapon of round numbers, so that balancing a weapon
/// changes no figure here. Its prerequisites have been taken once, and the weapons that it names are owned and as
/// round:
///
///     DamageValue 100      FlightSpeed 10    SkillCooldown 4      SkillRange 2            RangeInjury 50
///     CriticalHitChance 10 Repel 10          SustainedTime 10     CriticalHitDamage 100   PenetrationQuantity 1
///     EjectionNumber 2     CallNum 2         CallDamage 50        CallAttackRange 10      NumberOfInjuries 0
///
/// `changes` lists all that then differs from before the card, in any order, with fractions to four digits. Every
/// chance succeeds.
///
///     DamageValue=130 isRotate=1    the weapon           hit=1 kill=1 split=1 death=1 spawn=1   its callbacks
///     effects=1,1                   its effects' ids     e16.Duration=5       the last of its copies of that effect
///     1008.FissionInjury=18         one of its upgrades  cache.e16.Duration=5 a cached effect
///     w3.DamageValue=120            another weapon       cache.s804.SustainedTime=9  a cached skill, as shipped and
///     raised wall.HP=1200 wall.MaxHP=1200  the wall, from 1000
struct CardFigures {
  struct Card {
    int id;
    std::string changes;
  };

  CardFigures(int weaponId, std::vector<Card> cards);
  static std::vector<CardFigures>& All();

  int weaponId;
  std::vector<Card> cards;
};

/// A row taken for some levels, and one number of the weapon's as it leaves it.
struct RowCase {
  AdvanceSkillBase row;
  int levels;
  std::variant<int BasicsSkill::*, float BasicsSkill::*> number;
  float expected;
};

/// An arena for upgrade scripts.
class UpgradeTest : public BattleTest {
 protected:
  /// Takes each row on a weapon of its own, which `make` readies.
  static void ExpectRows(std::span<const RowCase> cases, const std::function<SkillPtr()>& make);

  void SetUp() override;

  /// A weapon of the round numbers above, as if its card had been picked.
  static SkillPtr GiveRound(int weaponId);
  /// The same, but it fires only through `Shoot`.
  static SkillPtr Hold(int weaponId);
  /// A row of the test's own, in the weapon's pool. `SetData(false)` picks it.
  static UpgradePtr MakeCard(const SkillPtr& weapon, const AdvanceSkillBase& row);
  static UpgradePtr Take(const SkillPtr& weapon, const AdvanceSkillBase& row, int levels = 1);
  static bool IsInPool(const BasicsSkill& weapon, int upgradeId);
  /// An object at that place on the field, for callbacks to be told of as their entity.
  static Ref<SceneObject> EntityAt(float x, float z);
  /// The objects in play that bear a script of that class.
  static std::vector<Ref<SceneObject>> Bearing(std::string_view className);
};
