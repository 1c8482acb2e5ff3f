#include "config/global_cache_data.h"
#include "engine/core/log.h"
#include "skills/advanced/splitting.h"

namespace Upgrades {
namespace {

/// The effect whose share of health `PutridGel` lends to the others of a family.
constexpr int kLendingEffect = 30;
/// The family of the sticky effects, and how much longer `StrengtheningViscosity` makes them.
constexpr int kSticky = 9;
constexpr float kLongerSticky = 2;
/// The gel balls fly off the mine's enemy at this speed.
constexpr float kBallSpeed = 5;

void RememberEnemy(const Cue& cue) { cue.script.targetPos = PointOf(At::Enemy, cue); }

void LogAimedBall(Vec3 direction, bool isAimed) {
  if (isAimed) Log::Info("有目标点的:{}", ToString(direction));
  Log::Info("最后的位置:{}", ToString(direction));
}

/// Balls to the enemies near the mine's. Those of `AddAmmunitionDoubeling` turn to their targets; with none left, they
/// keep their own facing, which is then reset.
Step GelSplit(bool isAimed) {
  const SplitRule aimed = {.entityClass = "GelSplittingEntiy",
                           .y = -0.63f,
                           .x = Across::Shifted,
                           .otherwise = Otherwise::OwnForward,
                           .speed = kBallSpeed,
                           .onLaunch = LogAimedBall};
  SplitRule plain = aimed;
  plain.turnsToTarget = false;
  plain.otherwise = Otherwise::TowardWall;
  plain.onLaunch = nullptr;
  return OnHit({RememberEnemy, SplitInto(isAimed ? aimed : plain)});
}

/// Every effect of the family `TargetNum` takes the share of health that effect 30 has in the cache.
void ShareBlood(const Cue& cue) {
  const auto lender = GlobalCacheData::GetAllEffectData().ValueOr(kLendingEffect);
  if (lender)
    ForEffects(TargetNum, Among::HeldAndCached, {Set(PercentageBloodVolume, lender->PercentageBloodVolume)})(cue);
}

void FileUnderAffectEffect(const Cue& cue) {
  GlobalSkillData::AddOperationSimilarEffect(cue.weapon, cue.upgrade.shared_from_this(), cue.upgrade.AffectEffect);
}

/// The same size for every mine, however many levels: that of the first mine, grown once.
Step GrowMines() {
  const Amount size = FirstScale() + FirstScale() * SkillEntityScale / 100;
  return OnSpawn({LogLine("SetObjScale-x:{}  scalex:{}", {size, FirstScale()}), Resize(size)});
}

// clang-format off
const Family kGlueMine = {
  {"AddAmmunitionDoubeling", Counts::EveryLevel, {GelSplit(true)}},
  {"BlastingImpact", Counts::PickedLevels, {
      Add(SkillRange, Ceil(SkillRange * SkillRangeVariable / 100)),
      Add(RangeInjury, Ceil(RangeInjury * PercentageChange / 100))}},
  {"ChainMine", Counts::EveryLevel, {
      RaiseFromGrant(DamageValue, PercentageChange), AddIfPositive(TrajectoryCount, BallisticNumber)}},
  {"ExpansiveLandmines", Counts::EveryLevel, {RaiseUnrounded(SkillRange, ExplosionRangeVariable), GrowMines()}},
  // The cut is the glue mine's, by a share of the named weapon's cooldown.
  {"GelProcess", Counts::PickedLevels, {ForNamedWeapons({CutCooldown(Abs(PercentChange), Named(SkillCooldown))})}},
  // `Repel` doubles, and then grows by the row's value.
  {"GelRetardation", Counts::EveryLevel, {Add(Repel, Ceil(Repel + RepelValue)), OnHit({Push()})}},
  {"GlueMinePassiveOne", Counts::Never, {FileUnderAffectEffect}},
  {"GlueMinePassiveThere", Counts::Never, {
      Raise(DamageValue, PercentageChange), AddIfPositive(TrajectoryCount, BallisticNumber)}},
  {"GlueMinePassiveTwo", Counts::Never, {If(TriggerEffect > 0, {AddEffect()}), OnHit({ApplyEffects()})}},
  {"HeavyInjuryCenter", Counts::EveryLevel, {Set(NumberOfInjuries, NumberOfAttacks)}},
  // The raise is the glue mine's, by a share of the named weapon's damage.
  {"ImprovedGel", Counts::EveryLevel, {
      ForNamedWeapons({Add(DamageValue, Ceil(PercentageChange / 100 * Named(DamageValue)))})}},
  {"LandmineRefueling", Counts::PickedLevels, {GelSplit(false)}},
  {"PutridGel", Counts::EveryLevel, {ShareBlood, If(TriggerEffect > 0, {AddEffect()}), OnHit({ApplyEffects()})}},
  {"StrengtheningLandmines", Counts::EveryLevel, {RaiseFromGrant(DamageValue, PercentageChange)}},
  {"StrengtheningViscosity", Counts::EveryLevel, {
      RaiseFromGrant(DamageValue, PercentageChange),
      ForEffects(kSticky, Among::HeldAndCached, {Add(Duration, kLongerSticky)})}},
};
// clang-format on

}  // namespace
}  // namespace Upgrades
