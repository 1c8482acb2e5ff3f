/*
 * Builds the table of boomerang upgrades: each row gives a name, a rule for counting its levels,
 * and the steps to run. Steps at the top of a row act on the weapon's values or set things up,
 * while those wrapped in `OnHit` or `OnKill` wait for a hit or a kill. `MagneticBlast` takes a
 * `Cue` as the shared steps do, so it can stand in a row beside them.
 */
#include "battle/targeting.h"
#include "skills/advanced/words.h"

namespace Upgrades {
namespace {

/// The `SameTypeLogo` of the marks that can carry a release skill.
constexpr int kReleaseMarks = 8;

/// The blast of `MagneticEnergySkill`: the first enemy that it damages, dead or not, feeds the kill callbacks, with
/// the commander as their entity.
void MagneticBlast(const Cue& cue) {
  // Lives for one blast only, so the next blast feeds the callbacks again.
  bool isFirst = true;
  for (const Enemy& enemy : GlobalData::IsHightWithinTheRange(ExplosionRange.Read(cue), PointOf(At::Midway, cue))) {
    // Skipped before `isFirst` is touched, so an empty entry doesn't use up the one callback run.
    if (!enemy) continue;
    // `Strike` finds its target in the cue, so each enemy gets a copy and the caller's cue keeps
    // its own.
    Cue struck = cue;
    struck.enemy = enemy;
    Strike(ExplosionInjury)(struck);
    // `std::exchange` hands back the old value and clears the flag: with enemies A, B and C, all
    // three are struck but the callbacks run for A alone.
    if (std::exchange(isFirst, false)) cue.weapon.HitKillCallBack.Run(cue.script.Object(), enemy);
  }
}

// clang-format off
const Family kBoomerang = {
  {"BoomerangPassiveOne", Counts::Never, {
      If(TriggerEffect > 0, {ForEffects(TargetNum, Among::Held, {Set(FollowUpEffect, TriggerEffect)})})}},
  {"BoomerangPassiveTwo", Counts::Never, {
      AddEffect(), OnHit({ForEnemiesNear(At::Enemy, AdsorptionRange, {Impel(AdsorptionValue)})})}},
  {"CatapultStrike", Counts::PickedLevels, {
      RaiseByHundreds(CriticalHitChance, Abs(CriticalHit)), Raise(CriticalHitDamage, Abs(HitDamageChanged))}},
  {"CounteMomentumEnergy", Counts::EveryLevel, {Add(EjectionNumber, RowEjectionNumber)}},
  {"CurrentAttack", Counts::PickedLevels, {OnKill({Repeat(TriggerSkillNum, {ChainFromEnemy()})})}},
  {"FlashOfMagneticSkill", Counts::EveryLevel, {
      RaiseFromGrant(DamageValue, PercentageChange), Add(EjectionNumber, RowEjectionNumber)}},
  {"FullMagneticEnergy", Counts::EveryLevel, {
      If(AffectEffect > 0, {OnHit({ApplyEffects()}), AddEffect(AffectEffect, {Set(Duration, DurationOfEffect)})})}},
  {"FullOfElasticity", Counts::EveryLevel, {Add(EjectionNumber, RowEjectionNumber)}},
  {"LanguishSkill", Counts::EveryLevel, {
      RaiseFromGrant(DamageValue, PercentageChange), AddEffect(), OnHit({ApplyEffects()})}},
  {"MagneticBoos", Counts::EveryLevel, {
      RaiseFromGrant(DamageValue, PercentageChange), AddEffect(), OnHit({ApplyEffects()})}},
  {"MagneticEnergySkill", Counts::PickedLevels, {OnHit({ShowBlast(), MagneticBlast})}},
  {"MagneticEnergyTransfer", Counts::PickedLevels, {
      ForEffects(kReleaseMarks, Among::Held, {Set(ReleaseSkill, TriggerSkill)})}},
  {"PowerBoost", Counts::EveryLevel, {RaiseFromGrant(DamageValue, PercentageChange)}},
  {"ProficientMagneticForce", Counts::EveryLevel, {
      ForNamedWeapons({CutCooldown(Abs(PercentChange), Named(SkillCooldown))}, BadId::Skipped)}},
};
// clang-format on

}  // namespace
}  // namespace Upgrades
