#include "skills/advanced/words.h"

namespace Upgrades {
namespace {

// Every raise here is of the value as it stands. The two that reach status effects change the cached ones too, for as
// long as the caches last.

// clang-format off
const Family kDrill = {
  {"AdditionalLandmines", Counts::EveryLevel, {OnHit({Repeat(TriggerSkillNum, {ChainFromCommander()})})}},
  {"AlloyDrillBit", Counts::EveryLevel, {Raise(DamageValue, PercentageChange)}},
  {"CombinedAction", Counts::EveryLevel, {Raise(DamageValue, PercentageChange), AddIfPositive(TrajectoryCount, BallisticNumber)}},
  {"DrillBitExpansion", Counts::EveryLevel, {Add(SkillRange, Ceil(SkillRange * SkillRangeVariable / 100))}},
  {"DrillBitImpact", Counts::EveryLevel, {OnHit({Push()}), Add(Repel, RepelValue)}},
  {"DrillBitThrust", Counts::PickedLevels, {Raise(DamageValue, PercentageChange), AddIfPositive(AttackCount, NumberOfAttacks)}},
  {"DrillingPassiveOne", Counts::Never, {
      OnHit({Chance(TriggerProbability, {Strike(Truncate(PercentageChange / 100 * DamageValue))})})}},
  {"DrillingPassiveThere", Counts::Never, {Raise(DamageValue, PercentageChange), AddEffect(), OnHit({ApplyEffects()})}},
  {"DrillingPassiveTwo", Counts::Never, {
      ForEffects(TargetNum, Among::HeldAndCached, {Set(TakeDamageBonus, Truncate(PercentageChange))})}},
  {"DrillReinforcement", Counts::EveryLevel, {Raise(DamageValue, PercentageChange)}},
  {"HeavyDutyDrilling", Counts::EveryLevel, {Raise(DamageValue, PercentageChange), CutCooldown(Abs(PercentChange))}},
  {"HighExplosiveLandmines", Counts::EveryLevel, {ForNamedWeapons({Raise(Named(DamageValue), PercentageChange)})}},
  {"OscillatingDrillBit", Counts::PickedLevels, {AddEffect(), OnHit({ApplyEffects()}), Raise(DamageValue, PercentageChange)}},
  {"ThermalEnergyTracking", Counts::EveryLevel, {
      ForEffects(TargetNum, Among::HeldAndCached, {Raise(TakeDamageBonus, PercentageChange)})}},
  {"UpgradeMotor", Counts::EveryLevel, {Raise(DamageValue, PercentageChange), CutCooldown(PercentChange)}},
};
// clang-format on

}  // namespace
}  // namespace Upgrades
