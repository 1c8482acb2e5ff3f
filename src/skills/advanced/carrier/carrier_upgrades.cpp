#include "battle/pools.h"
#include "engine/physics/rigid_body.h"
#include "skills/advanced/words.h"

namespace Upgrades {
namespace {

/// A laser bomb's key in the skill pool is the weapon's id plus this.
constexpr int kLaserBombKey = 10000;
constexpr float kLaserBombImpulse = 10;

/// A laser bomb at the commander, from the template that the row names, with a `LaserBomb` that has no upgrade to
/// apply. The template ends it.
void DropLaserBomb(const Cue& cue) {
  const Vec3 at = cue.script.Position();
  SceneObject& bomb = SkillPoolUtility::Instance().GetPrefabInID(cue.weapon.shared_from_this(), at, "LaserBomb",
                                                                 std::to_string(cue.weapon.ID + kLaserBombKey),
                                                                 cue.upgrade.DerivedEntity);
  PlayOwnSound(bomb);
  bomb.Require<RigidBody>().AddImpulse(Normalized(cue.script.Position() - bomb.Position()) * kLaserBombImpulse);
}

// clang-format off
const Family kCarrier = {
  {"AircraftCarrier", Counts::Never, {
      AddIfPositive(AttackCount, NumberOfAttacks), Every(DamageInterval, {DropLaserBomb})}},
  {"AircraftPassiveOne", Counts::Never, {Raise(CallAttackRange, CallObjectRange)}},
  {"AircraftPassiveThere", Counts::Never, {Raise(CallDamage, CallObjectDamage), Add(CallNum, CallObjectNum)}},
  {"AircraftPassiveTwo", Counts::Never, {AddEffect(), OnHit({Chance(TriggerProbability, {ApplyEffects()})})}},
  {"CannonUpgrade", Counts::PickedLevels, {RaiseIfPositive(DamageValue, PercentageChange)}},
  {"ClusterCodeAddition", Counts::EveryLevel, {Add(CallNum, CallObjectNum)}},
  {"ClusterUpgrade", Counts::EveryLevel, {Add(CallNum, CallObjectNum)}},
  {"ComprehensiveStrengthening", Counts::EveryLevel, {
      If(PercentageChange > 0, {Raise(DamageValue, PercentageChange), Raise(CallDamage, PercentageChange)})}},
  // One copy of the effect for the script, at its first success; copies without end would all start at once.
  {"DizzyAttack", Counts::EveryLevel, {OnHit({Chance(TriggerProbability, {Once({AddEffect()}), ApplyEffects()})})}},
  {"DizzyCannon", Counts::PickedLevels, {AddEffect(), OnHit({ApplyEffects()})}},
  {"GoTwoHand", Counts::EveryLevel, {
      RaiseIfPositive(DamageValue, PercentageChange), AddIfPositive(TrajectoryCount, BallisticNumber)}},
  {"NavalGunReinforcement", Counts::EveryLevel, {Add(CriticalHitChance, CriticalHit)}},
  {"NumbShell", Counts::EveryLevel, {
      AddEffect(), OnHit({ApplyEffects()}), RaiseIfPositive(DamageValue, PercentageChange)}},
  {"ReinstallationFleet", Counts::PickedLevels, {RaiseIfPositive(CallDamage, CallObjectDamage)}},
  {"SlowTravel", Counts::EveryLevel, {Raise(FlightSpeed, RowFlightSpeed)}},
  {"TakeSwiftAttack", Counts::EveryLevel, {CutCooldown(PercentChange)}},
};
// clang-format on

}  // namespace
}  // namespace Upgrades
