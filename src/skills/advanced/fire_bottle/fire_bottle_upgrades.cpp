/*
 * Builds the table of fire bottle upgrades and defines the fireball that one of them throws off.
 * Most rows raise the weapon's values or change its burn; others act at a hit or a kill. On a
 * kill, `FireballsSplatter` splits the bottle into entities of the class at the end, which then
 * move and strike by the rules of `SplitEntity`.
 */
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "skills/advanced/splitting.h"
#include "skills/offer.h"

namespace Upgrades {
namespace {

// `ImprovedFireball` uses this id to raise the `FissionInjury` of another upgrade instead of a
// value of its own.
constexpr int kFireballs = 1029;
/// The bottle's own burn.
constexpr int kBurn = 16;

/// An enemy whose own object has an animator shows that it spreads the fire.
void FlagBlast(const Cue& cue) {
  // With no enemy or no animator there is nothing to show, and the step returns quietly; the blast
  // that follows it in `BurningSpread` is a separate step.
  if (!cue.enemy) return;
  SceneObject& enemy = cue.enemy->Object();
  const auto animator = enemy.Get<Animator>();
  if (!animator) return;
  // Comes before the flag, so that the animator's object is active when the flag is set.
  enemy.SetActive(true);
  // Only ever set to true here, so further hits on the same enemy change nothing.
  animator->SetBool("IsBlast", true);
}

// clang-format off
const Family kFireBottle = {
  {"BurningSpread", Counts::PickedLevels, {
      OnHit({FlagBlast, ForEnemiesNear(At::Enemy, ExplosionRange, {Strike(ExplosionInjury, CriticalForm::Flat)})})}},
  {"CombustionDiffusion", Counts::PickedLevels, {RaiseUnrounded(SkillRange, ExplosionRangeVariable)}},
  {"DeflagrationShock", Counts::EveryLevel, {RaiseFromGrant(DamageValue, PercentageChange)}},
  {"DoubleBottleAttack", Counts::EveryLevel, {
      AddIfPositive(AttackCount, NumberOfAttacks), RaiseFromGrant(DamageValue, PercentageChange)}},
  {"FireballsSplatter", Counts::PickedLevels, {
      OnKill({LogLine("触发火球四溅的技能:{}", {NumberOfDivisions}),
              SplitInto({.entityClass = "FireballsSplatterEntiy", .y = -0.8347346f})}),
      LogAttacks()}},
  {"FireCurtainAttack", Counts::EveryLevel, {Add(PenetrationQuantity, PenetrationVariable)}},
  {"HighEnergyCombustion", Counts::EveryLevel, {
      ForOwnEffect(kBurn, {Add(PercentageBloodVolume, Ceil(PercentageBloodVolume * AffectVariablePercentage / 100))})}},
  {"ImprovedFireball", Counts::EveryLevel, {Raise(Of(kFireballs, FissionInjury), PercentageChange)}},
  {"MolotovPassiveOne", Counts::Never, {OnHit({Chance(TriggerProbability, {ApplyEffects()})})}},
  {"MolotovPassiveTwo", Counts::Never, {OnHit({Blast(At::Enemy)})}},
  {"RapidProjection", Counts::EveryLevel, {
      AddIfPositive(TrajectoryCount, BallisticNumber), RaiseFromGrant(DamageValue, PercentageChange)}},
  {"SkilledThrower", Counts::EveryLevel, {CutCooldown(PercentChange), RaiseFromGrant(DamageValue, PercentageChange)}},
  {"StubbornCombustion", Counts::EveryLevel, {ForOwnEffect(kBurn, {Add(Duration, DurationOfEffect)})}},
  {"StubbornFlames", Counts::EveryLevel, {SwitchOn(&BasicsSkill::changeEntiy), AddEffect(), OnHit({ApplyEffects()})}},
};
// clang-format on

}  // namespace
}  // namespace Upgrades

/// A fireball that a bottle has thrown off. It burns the first enemy that it meets, and is gone after three seconds.
class FireballsSplatterEntiy final : public SplitEntity {
 public:
  // `FirstOnly` keeps it to one enemy, and the time limit ends a fireball that meets none.
  FireballsSplatterEntiy() : SplitEntity(PieceRules(Contacts::FirstOnly), JustOver(3)) {}

 private:
  // The first hit ends the fireball at once, without waiting for the time limit.
  void OnHit(Blow&) override { Leave(); }
};
// `SplitInto` names this class by a string in the `FireballsSplatter` row, so a change of the
// class name must be made there too, in the same spelling.
REGISTER_CLASS(FireballsSplatterEntiy);
