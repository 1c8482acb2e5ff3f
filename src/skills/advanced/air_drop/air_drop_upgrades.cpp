#include "config/global_cache_data.h"
#include "skills/advanced/words.h"

namespace Upgrades {
namespace {

/// The chain skill whose time `FuelDoubling` lengthens.
constexpr int kDebris = 804;
/// The `SameTypeLogo` of the effects whose duration `AerialPassiveOne` doubles.
constexpr int kDoubledEffects = 10;

/// For this battle only, each later copy of the debris lasts longer; and then the drop hits harder. Without the debris
/// neither.
void LengthenDebris(const Cue& cue) {
  if (!GlobalCacheData::GetCurrentSkill(kDebris)) return;
  RunOnCachedSkill(kDebris, {Add(Named(SustainedTime), SustainedVariable)}, cue);
  Raise(DamageValue, PercentageChange)(cue);
}

// clang-format off
const Family kAirDrop = {
  {"AerialPassiveOne", Counts::Never, {ForEffects(kDoubledEffects, Among::Held, {Set(Duration, Duration * 2)})}},
  {"AerialPassiveThere", Counts::Never, {Add(Repel, RepelValue), OnHit({Push()})}},
  {"AerialPassiveTwo", Counts::Never, {Chance(PercentageChange, {Add(DamageValue, DamageValue)})}},
  {"BurningFalling", Counts::PickedLevels, {AddEffect(), OnSplitHit({ApplyEffects()})}},
  {"ContinuousFall", Counts::EveryLevel, {
      RaiseFromGrant(DamageValue, PercentageChange), AddIfPositive(TrajectoryCount, BallisticNumber)}},
  {"EmergencyCall", Counts::EveryLevel, {
      RaiseIfPositive(DamageValue, PercentageChange), CutCooldown(Abs(PercentChange))}},
  {"FuelDoubling", Counts::EveryLevel, {LengthenDebris}},
  {"GiantObjects", Counts::EveryLevel, {Raise(SkillRange, SkillRangeVariable)}},
  {"GroupFall", Counts::EveryLevel, {OnHit({Repeat(TriggerSkillNum, {ChainFromCommander()})})}},
  {"HeavyDamageGround", Counts::EveryLevel, {
      RaiseFromGrant(DamageValue, PercentageChange), OnHit({ApplyEffects()}), AddEffect()}},
  {"HowlingFall", Counts::EveryLevel, {RaiseFromGrant(DamageValue, PercentageChange)}},
  {"LocalImpact", Counts::PickedLevels, {
      OnHit({ForEnemiesNear(At::Enemy, SkillRange, {
          Strike(Truncate(DamageValue + PercentageChange / 100 * DamageValue))})})}},
  {"MultipleFall", Counts::EveryLevel, {
      AddIfPositive(TrajectoryCount, BallisticNumber),
      If(PercentageChange > 0, {RaiseFromGrant(DamageValue, PercentageChange)})}},
  {"RapidFall", Counts::EveryLevel, {
      RaiseFromGrant(DamageValue, PercentageChange), RaiseByHundreds(CriticalHitChance, Abs(CriticalHit))}},
  {"StubbornObjects", Counts::EveryLevel, {OnHit({Repeat(TriggerSkillNum, {ChainFromCommander()})})}},
};
// clang-format on

}  // namespace
}  // namespace Upgrades
