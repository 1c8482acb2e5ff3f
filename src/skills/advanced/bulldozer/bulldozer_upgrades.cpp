/*
 * Builds the table of bulldozer upgrades, with a few helpers for amounts that the shared words
 * lack. The helpers return functions that read the cue only when a step runs, so building the
 * table needs no upgrade or weapon. Rows mostly raise the weapon's values or attach status effects
 * to its hits; `SpareWheel` also keeps watch on the wall and chains a skill from the commander
 * while enemies are near it.
 */
#include "skills/advanced/words.h"

namespace Upgrades {
namespace {

// The time between two looks at the wall in `SpareWheel`; an enemy that comes and goes in between
// triggers nothing.
constexpr float kWallWatchSeconds = 2;
// `WheelPassiveOne` takes its radius and damage from these constants, not from its row.
constexpr float kSplashRadius = 2;
constexpr float kSplashDamage = 2;

// Lets a log line print the ID as it prints other amounts. A float holds whole numbers exactly up
// to 16777216.
Amount UpgradeId() {
  return [](const Cue& cue) { return static_cast<float>(cue.upgrade.ID); };
}

/// A column of the upgrade as its first level found it.
Amount AtFirstLevel(Stat column) {
  // Needs at least one entry in `atLevels`, and a column that is an `int` of `AdvanceSkillBase`.
  // `ImpactTechniques` uses it so that its chance stays that of the first level as more levels are
  // picked.
  return [=](const Cue& cue) {
    return static_cast<float>(cue.script.atLevels.front().*std::get<int AdvanceSkillBase::*>(column.member));
  };
}

/// Adds `Truncate(percent / 100 * of)`.
Step RaiseTruncated(Stat stat, const Amount& percent, const Amount& of) {
  // The base is separate from the stat raised, so `SpareWheel` can raise damage by a share of its
  // granted value but `Repel` by a share of its current one. With 30 percent of 45, 13.5 is cut to
  // 13.
  return Add(stat, Truncate(percent / 100 * of));
}

// clang-format off
const Family kBulldozer = {
  {"BulldozerMultiple", Counts::EveryLevel, {
      LogLine("进阶技能-多个推土机弹道数量:{}   Id:{}", {BallisticNumber, UpgradeId()}),
      AddIfPositive(TrajectoryCount, BallisticNumber), RaiseAndShift(PercentageChange / 100 * AtGrant(DamageValue))}},
  {"BulldozingFireWheel", Counts::EveryLevel, {OnHit({ApplyEffects()}), AddEffect()}},
  {"ChargeshoulderShoulder", Counts::EveryLevel, {
      AddIfPositive(TrajectoryCount, BallisticNumber), RaiseFromGrant(DamageValue, PercentageChange)}},
  {"ConsequencesCrushing", Counts::PickedLevels, {If(TriggerEffect > 0, {AddEffect()}), OnHit({ApplyEffects()})}},
  {"DeadGasPedal", Counts::EveryLevel, {Raise(FlightSpeed, Abs(RowFlightSpeed)), CutCooldown(Abs(PercentChange))}},
  {"HeavyGiantWheel", Counts::PickedLevels, {RaiseUnrounded(EntiyScale, SkillEntityScale), OnSpawn({Resize(EntiyScale)})}},
  {"ImpactConsequences", Counts::EveryLevel, {If(TriggerEffect > 0, {AddEffect()}), OnHit({ApplyEffects()})}},
  {"ImpactTechniques", Counts::EveryLevel, {
      Raise(Repel, RepelEffectVariable), If(TriggerEffect > 0, {AddEffect()}),
      OnHit({Chance(AtFirstLevel(TriggerProbability), {ApplyEffects()})})}},
  {"RollingTechniques", Counts::EveryLevel, {RaiseFromGrant(DamageValue, PercentageChange)}},
  {"SpareWheel", Counts::PickedLevels, {
      RaiseUnrounded(EntiyScale, SkillEntityScale), RaiseTruncated(DamageValue, PercentageChange, AtGrant(DamageValue)),
      RaiseTruncated(Repel, RepelEffectVariable, Repel), OnHit({Push()}),
      Every(kWallWatchSeconds, {If(EnemiesNear(At::Wall, DistanceWall) > 0, {Repeat(TriggerSkillNum, {ChainFromCommander()})})})}},
  // Without `HeavyGiantWheel` the wheels keep their size.
  {"SuperLargeShip", Counts::PickedLevels, {
      RaiseUnrounded(EntiyScale, SkillEntityScale), RaiseFromGrant(DamageValue, PercentageChange),
      Raise(Repel, RepelEffectVariable)}},
  {"ViscousCompaction", Counts::EveryLevel, {
      ForEffects(TargetNum, Among::HeldAndCached, {Raise(TakeDamageBonus, PercentageChange)})}},
  // Its count never starts again, so it splashes once in a battle.
  {"WheelPassiveOne", Counts::Never, {OnHit({Once({Blast(At::Enemy, kSplashRadius, kSplashDamage)})})}},
};
// clang-format on

}  // namespace
}  // namespace Upgrades
