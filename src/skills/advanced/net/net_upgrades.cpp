/*
 * Ties the class names of the net's upgrades to the steps that a level performs, mostly raises of
 * damage, cuts of cooldown and hooks on the hit callback. Two passives reach past the weapon's own
 * numbers: one edits upgrade records that are still on offer, and the other levels an upgrade that
 * the weapon already has. Both act once, when their own level runs.
 */
#include "skills/advanced/words.h"
#include "skills/offer.h"

namespace Upgrades {
namespace {

/// `ThunderPassiveTwo` levels the second once more when both are taken.
constexpr int kPairFirst = 1226;
constexpr int kPairSecond = 1230;
// `StrengtheningIronMesh` sets this count instead of adding to it, so further levels widen the
// range but leave the fan at 8.
constexpr int kWideFan = 8;

/// Each upgrade of `AffectSkill` still on offer cuts no cooldown when taken, and raises the damage once now.
void TradeCooldownsForDamage(const Cue& cue) {
  ForNamedIds(cue, [&](int id) {
    const auto& pool = cue.weapon.advanSkills;
    const auto offered = std::ranges::find(pool, id, &AdvancedSkill::ID);
    // Leaves this id only, and the walk goes on to the next. An upgrade no longer in the pool
    // keeps its cooldown cut and brings no damage.
    if (offered == pool.end()) return;
    (*offered)->PercentChange = 0;
    // Runs at once, on the damage that the previous id left, so the raises compound: at 10
    // percent, two offered upgrades take 100 to 110 and then to 121.
    Raise(DamageValue, PercentageChange)(cue);
  });
}

void LevelPairAgain(const Cue& cue) {
  const UpgradePtr second = GlobalData::GetAdvanceSkill(cue.weapon, kPairSecond);
  // With either one missing nothing happens, and completing the pair later does not run this
  // again.
  if (!second || !GlobalData::GetAdvanceSkill(cue.weapon, kPairFirst)) return;
  GlobalData::SetAdvanSkillsInPlayer(second, cue.weapon.shared_from_this(), true);
}

// clang-format off
const Family kNet = {
  {"ConductiveEffect", Counts::IfFirstPicked, {OnHit({Blast(At::Enemy)})}},
  {"DoubleShock", Counts::EveryLevel, {OnHit({Push()}), Raise(DamageValue, PercentageChange), Add(Repel, RepelValue)}},
  {"ExplosionStrengthening", Counts::EveryLevel, {Raise(DamageValue, PercentageChange)}},
  {"FocusingMineExplosions", Counts::EveryLevel, {Raise(DamageValue, PercentageChange), CutCooldown(Abs(PercentChange))}},
  {"ForcedAcceleration", Counts::EveryLevel, {
      CutCooldown(Abs(PercentChange)), Raise(Repel, RepelEffectVariable), OnHit({Push()})}},
  {"HangingThunderboltGlue", Counts::PickedLevels, {
      Raise(DamageValue, PercentageChange), OnHit({ApplyEffects()}), AddEffect()}},
  {"QuickAttack", Counts::EveryLevel, {Raise(DamageValue, PercentageChange), AddIfPositive(TrajectoryCount, BallisticNumber)}},
  {"QuickResponse", Counts::PickedLevels, {
      AddIfPositive(TrajectoryCount, BallisticNumber), Raise(DamageValue, PercentageChange), CutCooldown(Abs(PercentChange))}},
  {"RampageConductive", Counts::EveryLevel, {OnHit({Strike(ExplosionInjury)})}},
  {"RapidResponse", Counts::EveryLevel, {
      Raise(DamageValue, PercentageChange), CutCooldown(Abs(PercentChange)), AddIfPositive(TrajectoryCount, BallisticNumber)}},
  {"ShockingThunderstorm", Counts::PickedLevels, {
      OnHit({Push()}), Raise(DamageValue, PercentageChange), Add(Repel, RepelValue)}},
  {"StrengtheningIronMesh", Counts::EveryLevel, {RaiseUnrounded(SkillRange, SkillRangeVariable), Set(GenerateCount, kWideFan)}},
  {"ThunderPassiveFour", Counts::Never, {TradeCooldownsForDamage}},
  // It finds the enemies around the one hit, and does nothing to them.
  {"ThunderPassiveOne", Counts::Never, {OnHit({ForEnemiesNear(At::Enemy, ExplosionRange, {})})}},
  {"ThunderPassiveThere", Counts::Never, {AddEffect(), OnHit({ApplyEffects()})}},
  {"ThunderPassiveTwo", Counts::Never, {LevelPairAgain}},
};
// clang-format on

}  // namespace
}  // namespace Upgrades
