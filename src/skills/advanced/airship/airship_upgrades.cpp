#include "engine/core/log.h"
#include "framework/event_center.h"
#include "skills/advanced/words.h"

namespace Upgrades {
namespace {

/// `value`, but never below the floor, or below what already stands when that is lower.
Amount NoLowerThan(const Amount& floor, const Amount& now, const Amount& value) {
  return [=](const Cue& cue) { return std::max(std::min(floor(cue), now(cue)), value(cue)); };
}

/// Every enemy within `AdsorptionRange` of the struck one, that one too, moves toward the bomb.
Step PullToBomb() { return ForEnemiesNear(At::Enemy, AdsorptionRange, {PullToEntity()}); }

void LogVortex(const Cue& cue) {
  if (cue.enemy) Log::Info("高空涡旋的吸附效果:{}", cue.enemy->Object().Name());
}

/// A patrolling weapon has gained its passives: every `Encirclement` takes its share of the patrol time back, but never
/// below what the weapon had when the script came, and never raises it.
Step ListenForTakeBack() {
  const Steps takeBack = {
      Set(SustainedTime, NoLowerThan(AtGrant(SustainedTime), SustainedTime,
                                     SustainedTime + SustainedTime * Truncate(-SustainedVariable / 100)))};
  return Once({[takeBack](const Cue& cue) {
    UpgradeScript* script = &cue.script;
    EventCenter::ListenWhileEnabled<PatrolAddAdvance>(script, [script, takeBack] { script->Perform(takeBack); });
  }});
}

void AnnouncePassive(const Cue& cue) { EventCenter::TriggerEvent(PatrolAddAdvance{cue.upgrade.shared_from_this()}); }

Steps SputterBlast() {
  return {LogLine("触发爆炸"), ShowBlast(Explosion::Air),
          ForEnemiesNear(At::Midway, ExplosionRange, {Strike(ExplosionInjury), LogLine("敌人受到爆炸伤害")})};
}

// clang-format off
const Family kAirship = {
  {"AlleyLoop", Counts::PickedLevels, {OnSplitHit({ChainFromCommander()})}},
  {"Encirclement", Counts::PickedLevels, {
      RaiseByHundreds(SustainedTime, SustainedVariable), AddIfPositive(TrajectoryCount, BallisticNumber),
      ListenForTakeBack()}},
  {"FuelSupply", Counts::EveryLevel, {RaiseByHundreds(SustainedTime, SustainedVariable)}},
  {"HighAtitudeVortex", Counts::EveryLevel, {OnHit({LogVortex, PullToBomb()})}},
  {"HighSpeedImpactSkill", Counts::EveryLevel, {
      RaiseFromGrant(DamageValue, PercentageChange), Raise(FlightSpeed, RowFlightSpeed)}},
  {"MagneticEnergySputteringSkill", Counts::EveryLevel, {
      RaiseFromGrant(DamageValue, PercentageChange), OnHit(SputterBlast())}},
  {"OscillatingExplosive", Counts::EveryLevel, {
      RaiseFromGrant(DamageValue, PercentageChange), AddEffect(), OnHit({ApplyEffects()})}},
  {"PatrolPassiveFour", Counts::Never, {Raise(SkillRange, SkillRangeVariable)}},
  {"PatrolPassiveOne", Counts::Never, {OnHit({PullToBomb()})}},
  {"PatrolPassiveThere", Counts::Never, {AnnouncePassive}},
  {"PatrolPassiveTwo", Counts::Never, {AddEffect(), OnHit({Chance(TriggerProbability, {ApplyEffects()})})}},
  {"QuickDeparture", Counts::EveryLevel, {Raise(DamageValue, PercentageChange), CutCooldown(Abs(PercentChange))}},
  {"RadiationBreach", Counts::PickedLevels, {AddEffect(), OnHit({ApplyEffects()})}},
  {"RangeRaisingSkill", Counts::EveryLevel, {Add(SkillRange, AtGrant(SkillRange) * SkillRangeVariable / 100)}},
  {"RelayStrike", Counts::EveryLevel, {OnHit({Chance(TriggerProbability, {ChainFromCommander()})})}},
};
// clang-format on

}  // namespace
}  // namespace Upgrades
