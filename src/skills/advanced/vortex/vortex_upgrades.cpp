#include "battle/battle_math.h"
#include "engine/physics/rigid_body.h"
#include "skills/advanced/splitting.h"
#include "skills/offer.h"
#include "skills/weapons/vortex_arc_attack.h"

namespace Upgrades {
namespace {

/// With this upgrade the split vortices' records are raised, in numbers that they never use.
constexpr int kStrongerSplits = 1291;
constexpr float kSplitY = -0.9316667f;
constexpr float kSplitScale = 0.5f;
/// A split vortex starts from 1 to 3 units right of the commander.
constexpr std::pair<int, int> kSplitOffset{1, 4};

/// A record of its own, so that each split vortex books the damage that it deals.
SkillPtr SplitRecord(const Cue& cue) {
  const BasicsSkill& vortex = cue.weapon;
  auto record = std::make_shared<BasicsSkill>();
  record->DamageValue = vortex.DamageValue;
  record->CriticalHitChance = vortex.CriticalHitChance;
  record->CriticalHitDamage = vortex.CriticalHitDamage;
  record->FlightSpeed = vortex.FlightSpeed;
  record->SustainedTime = vortex.SustainedTime;
  record->DivisionDamage = vortex.DivisionDamage;
  record->DivisionSpeed = vortex.DivisionSpeed;
  if (GlobalData::GetAdvanceSkill(vortex, kStrongerSplits)) {
    const AdvancedSkill& row = cue.upgrade;
    record->DamageValue = SaturatingAdd(record->DamageValue, record->DamageValue * (row.SkillRangeVariable / 100));
    record->FlightSpeed =
        SaturatingAdd(record->FlightSpeed, TruncateToInt(row.FlightSpeed / 100.f * record->FlightSpeed));
  }
  return record;
}

/// One split vortex near the commander, at the depth where the vortex is or ended, pushed for one physics step away
/// from `targetPos`.
void SpawnSplitVortex(const Cue& cue) {
  const Vec3 start{PointOf(At::Commander, cue).x + GlobalData::GetRandomValue(kSplitOffset.first, kSplitOffset.second),
                   kSplitY, PointOf(At::Entity, cue).z + cue.upgrade.SplittingDistance * 0.5f};
  SceneObject& piece = TakePiece(cue, start);
  piece.SetLocalScale(Vec3(cue.weapon.EntiyScale * kSplitScale));
  const SkillPtr record = SplitRecord(cue);
  const Vec3 away = -Normalized(cue.script.targetPos - piece.Position());
  piece.Require<RigidBody>().AddForce(away * static_cast<float>(record->DivisionSpeed));
  StartPiece(piece, "OrtexSplittingEntiy", record, cue);
}

/// Adds to the ultimate that `TriggerSkill` names, when that is in the table.
Step OnUltimate(Steps steps) {
  return [steps = std::move(steps)](const Cue& cue) {
    const SkillPtr ultimate = GlobalSkillData::GreatMoveSkill.ValueOr(cue.upgrade.TriggerSkill);
    if (!ultimate) return;
    Cue onUltimate = cue;
    onUltimate.named = ultimate.get();
    Run(steps, onUltimate);
  };
}

// clang-format off
const Family kVortex = {
  {"ArcStrengthening", Counts::EveryLevel, {RaiseIfPositive(DamageValue, PercentageChange)}},
  {"BlackHoleMaintenance", Counts::EveryLevel, {OnUltimate({RaiseByHundreds(Named(SustainedTime), SustainedVariable)})}},
  // Each level rolls once: a success hooks the callback for good, and a failure leaves it as it was.
  {"ElectromagneticLocking", Counts::PickedLevels, {
      RaiseIfPositive(DamageValue, PercentageChange), Chance(ProbabilityIncrement, {OnHit({ChainFromCommander()})})}},
  {"EnhancedEddyCurrent", Counts::EveryLevel, {
      RaiseIfPositive(DamageValue, PercentageChange),
      OnHit({ForEnemiesNear(At::Enemy, AdsorptionRange, {PullToEntity()}, "强化涡流:{}")})}},
  // The carrier's laser bombs bear it too, without a row, and so without a level.
  {"LaserBomb", Counts::Never, {AddIfPositive(AttackCount, NumberOfAttacks)}},
  // The vortex runs its kill callbacks once, 10 s into its life, also when that is its last frame.
  {"OrtexSplitting", Counts::PickedLevels, {
      OnKill({Repeat(NumberOfDivisions, {SpawnSplitVortex})}),
      Set(DivisionDamage, DamageValue), Set(DivisionSpeed, FlightSpeed)}},
  // The vortex runs its split-hit callbacks once, at the end of its life.
  {"SpatialTearing", Counts::PickedLevels, {OnSplitHit({ChainFromCommander()})}},
  {"StagnantGrowthRate", Counts::EveryLevel, {RaiseByHundreds(SustainedTime, SustainedVariable)}},
  {"SteamExpansion", Counts::EveryLevel, {OnSpawn({
      Set(EntiyScale, FirstScale() + FirstScale() * (SkillEntityScale / 100)),
      Resize(FirstScale() + FirstScale() * (SkillEntityScale / 100))})}},
  {"StrengtheningCentrifugation", Counts::EveryLevel, {
      Add(DivisionDamage, Ceil(PercentageChange / 100 * DamageValue)),
      Add(DivisionSpeed, Ceil(RowFlightSpeed / 100 * FlightSpeed))}},
  {"StrikeSlow", Counts::EveryLevel, {
      ForEffects(TargetNum, Among::HeldAndCached, {Set(TakeDamageBonus, Truncate(PercentageChange))})}},
  {"VoltageIncrease", Counts::EveryLevel, {}},
  {"VortexAcceleration", Counts::EveryLevel, {
      RaiseIfPositive(DamageValue, PercentageChange), Raise(FlightSpeed, RowFlightSpeed)}},
  {"VortexArcPassiveFour", Counts::Never, {Raise(CallAttackRange, CallObjectRange)}},
  {"VortexArcPassiveOne", Counts::Never, {
      OnHit({Chance(TriggerProbability, {Blast(At::Enemy)})})}},
  // Once in the battle: the script's first hit, whatever the vortex.
  {"VortexArcPassiveThere", Counts::Never, {OnHit({Once({ChainFromEnemy()})})}},
  {"VortexArcPassiveTwo", Counts::Never, {
      If(TriggerEffect > 0, {AddEffect()}), OnHit({Chance(TriggerProbability, {ApplyEffects()})})}},
};
// clang-format on

}  // namespace
}  // namespace Upgrades

/// A small vortex split from a vortex. It strikes every enemy that it enters with its record's `DivisionDamage`, turns
/// at the screen's edges by leans of its own, and leaves when its age reaches its record's `SustainedTime`.
class OrtexSplittingEntiy final : public SplitEntity {
 public:
  OrtexSplittingEntiy() : SplitEntity(PieceRules(Contacts::EveryEntry, CriticalForm::Flat)) {}

 private:
  static constexpr EdgeLeans kLeans{{90, 180}, {30, 90}, {0, 41}, {0, 41}};

  int BaseDamage() const override { return basicsSkill->DivisionDamage; }
  float LifeSeconds() const override { return static_cast<float>(basicsSkill->SustainedTime); }
  void Step() override {
    if (Use()) BounceOffScreenEdges(Object(), kLeans);
  }
};
REGISTER_CLASS(OrtexSplittingEntiy);
