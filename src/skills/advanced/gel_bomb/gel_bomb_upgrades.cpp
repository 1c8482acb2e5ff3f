#include "engine/core/log.h"
#include "skills/advanced/splitting.h"

namespace Upgrades {
namespace {

/// The corrosion that a gel ball's split-hit adds.
constexpr int kErosion = 19;
constexpr float kBallSpeed = 15;

// clang-format off
const Family kGelBomb = {
  {"ComponentDoubling", Counts::EveryLevel, {
      Add(FlightSpeed, AtGrant(FlightSpeed)), RaiseFromGrant(DamageValue, PercentageChange)}},
  {"ContinuousHairGel", Counts::IfFirstPicked, {
      AddIfPositive(AttackCount, NumberOfAttacks), RaiseFromGrant(DamageValue, PercentageChange)}},
  {"DoubleHairGel", Counts::EveryLevel, {
      AddIfPositive(TrajectoryCount, BallisticNumber), RaiseFromGrant(DamageValue, PercentageChange)}},
  {"GelBombPassiveOne", Counts::Never, {ForEffects(TargetNum, Among::HeldAndCached, {Raise(TakeDamageBonus, PercentageChange)})}},
  {"GelBombPassiveTwo", Counts::Never, {SwitchOn(&BasicsSkill::isReflectDirection)}},
  {"GelErosion", Counts::EveryLevel, {AddEffect(), OnHit({Repeat(5, {ApplyEffects()})})}},
  {"GelSplitting", Counts::PickedLevels, {
      OnKill({LogLine("触发分裂凝胶"),
              SplitInto({.entityClass = "GelSplittingEntiy", .y = -0.63f, .x = Across::AtEnemy, .speed = kBallSpeed})}),
      SwitchOn(&BasicsSkill::advanceDivision)}},
  {"ReinforcedGel", Counts::EveryLevel, {RaiseFromGrant(DamageValue, PercentageChange)}},
  {"ShockRecoilImpact", Counts::PickedLevels, {
      Add(PenetrationQuantity, PenetrationVariable), Raise(Repel, RepelEffectVariable), OnHit({Push()})}},
  // One copy of the corrosion, at the first split-hit: a copy at each would pile up on every later enemy.
  {"SphericalErosion", Counts::EveryLevel, {OnSplitHit({Once({AddEffect(kErosion)}), ApplyEffects()})}},
  {"SphericalPenetration", Counts::EveryLevel, {Add(PenetrationQuantity, PenetrationVariable)}},
  {"SphericalReinforcement", Counts::EveryLevel, {RaiseFromGrant(DamageValue, PercentageChange)}},
  {"StrongPenetration", Counts::PickedLevels, {
      Add(PenetrationQuantity, PenetrationVariable), RaiseFromGrant(DamageValue, PercentageChange)}},
  {"StrongViscosity", Counts::EveryLevel, {
      OnHit({ApplyEffects()}), AddEffect(TriggerEffect, {Add(Duration, DurationOfEffect)}),
      RaiseFromGrant(DamageValue, PercentageChange)}},
};
// clang-format on

}  // namespace
}  // namespace Upgrades

/// A ball of gel that a bomb has split into. It strikes every enemy that it passes, and leaves at the edge of the field
/// or after three seconds. The glue mine's splits throw it too.
class GelSplittingEntiy final : public SplitEntity {
 public:
  GelSplittingEntiy() : SplitEntity(PieceRules(Contacts::EveryEntry), JustOver(3)) {}

 private:
  void OnObstacle(SceneObject& other) override { LeaveIfEdge(other); }

  void OnLifeEnd() override {
    Log::Info("凝胶球分裂隐藏的:{}", Object().Name());
    Leave();
  }
};
REGISTER_CLASS(GelSplittingEntiy);
