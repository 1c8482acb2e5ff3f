/*
 * Ties the class names of the musket's upgrades to the steps that a level performs, and defines
 * the piece that a split bullet becomes. A level changes numbers at once or hooks steps onto the
 * weapon's hit, kill and split-hit callbacks. A kill can then throw `DivisionBullteEntiy` pieces,
 * which run the split-hit steps themselves. Some steps read or raise another upgrade's record,
 * found by its id.
 */
#include "battle/ai_basics.h"
#include "engine/core/log.h"
#include "skills/advanced/splitting.h"
#include "skills/basics_skill.h"
#include "skills/offer.h"

namespace Upgrades {
namespace {

constexpr int kStrongerDivision = 1008;
constexpr int kHighEnergy = 1009;

/// The values of `AffectTargetSource`.
constexpr int kSplitBullets = 2;
constexpr int kAllBullets = 3;

/// Rounds the sum up and not the share, which now and then gives one less than `Raise`.
Step RaiseWhole(Stat stat, const Amount& percent) { return Set(stat, Ceil(percent / 100 * stat + stat)); }
// Both numbers belong to the upgrade `id`, not to the row being levelled. A `FissionInjury` of 50
// with a `PercentageChange` of 25 gives 62.5, so 63, and the next level starts from that 63.
Step EmpowerSplit(int id) { return RaiseWhole(Of(id, FissionInjury), Of(id, PercentageChange)); }

Steps Crack() {
  // The other upgrade's `ExplosionInjury` serves as a percentage here: 25 there and 80 here give a
  // boost of 20, and so a strike of 100.
  const Amount boost = Truncate(Of(kHighEnergy, ExplosionInjury) / 100 * ExplosionInjury);
  const Amount damage = PositiveOr(ExplosionInjury + boost, ExplosionInjury);
  const Step report = LogLine("敌人受到爆裂弹头-爆炸伤害:{}   ExplosionInjury:{}", {damage, ExplosionInjury});
  return {LogLine("触发爆炸"), ShowBlast(), ForEnemiesNear(At::Midway, ExplosionRange, {Strike(damage), report})};
}

void LogIsAdd(const Cue& cue) { Log::Info("短筒火枪1005技能：{}", cue.script.isAdd ? "True" : "False"); }

// clang-format off
const Family kMusket = {
  {"BulletPower", Counts::PickedLevels, {
      EmpowerSplit(SkillId::kDivision), EmpowerSplit(SkillId::kOtherDivision),
      If(Equal(AffectTargetSource, kAllBullets), {RaiseWhole(DamageValue, PercentageChange)})}},
  {"CartridgeExplosive", Counts::EveryLevel, {SwitchOn(&BasicsSkill::changeEntiy), AddEffect(), OnHit({ApplyEffects()})}},
  {"DivisionBullte", Counts::EveryLevel, {
      OnKill({SplitInto({.entityClass = "DivisionBullteEntiy", .y = -0.8347346f})}), LogAttacks()}},
  {"EffectCracking", Counts::EveryLevel, {
      Add(ExplosionInjury, Ceil(ExplosionInjury / 100 * DamageValue)),
      OnHit({Chance(TriggerProbability + (Levels() - 1) * ProbabilityIncrement, Crack())})}},
  {"HighEnergyExplosion", Counts::EveryLevel, {}},
  {"ItStinks", Counts::EveryLevel, {RaiseFromGrant(DamageValue, PercentageChange), RaiseFromGrant(FlightSpeed, RowFlightSpeed)}},
  {"MicroExplosion", Counts::EveryLevel, {
      OnSplitHit({ShowBlast(), ForEnemiesNear(At::Entity, ExplosionRange, {Strike(ExplosionInjury)}, "针对分裂子弹造成的爆炸:{}")})}},
  {"PassiveBallisticOne", Counts::Never, {OnHit({ApplyEffects()}), AddEffect()}},
  {"PassiveBallisticThere", Counts::Never, {AddIfPositive(TrajectoryCount, BallisticNumber)}},
  {"PassiveBallisticTwo", Counts::Never, {Raise(DamageValue, PercentageChange)}},
  {"ProngedApproach", Counts::EveryLevel, {Add(TrajectoryCount, BallisticNumber)}},
  {"SameTaste", Counts::EveryLevel, {
      AddIfPositive(AttackCount, NumberOfAttacks), AddIfPositive(TrajectoryCount, BallisticNumber),
      LogLine("{}", {PercentageChange / 100 * AtGrant(DamageValue)}),
      RaiseAndShift(PercentageChange / 100 * AtGrant(DamageValue)), LogAttacks()}},
  {"Stink", Counts::PickedLevels, {CutCooldown(PercentChange), LogIsAdd}},
  {"StrengtheningDivision", Counts::EveryLevel, {
      If(Equal(AffectTargetSource, kSplitBullets), {Raise(FissionInjury, PercentageChange)})}},
};
// clang-format on

}  // namespace
}  // namespace Upgrades

/// A piece of a bullet that has split. It hits one enemy.
class DivisionBullteEntiy final : public SplitEntity {
 public:
  DivisionBullteEntiy() : SplitEntity(PieceRules(Contacts::FirstOnly), JustOver(2)) {}

 private:
  // Upgrade 1008 replaces the damage of the upgrade that threw the piece, and is not added to it:
  // with 40 there and 70 in 1008, the base is 70. Without 1008, or with 0 in it, the base stays
  // 40.
  int BaseDamage() const override {
    const UpgradePtr stronger = GlobalData::GetAdvanceSkill(*basicsSkill, Upgrades::kStrongerDivision);
    return stronger && stronger->FissionInjury > 0 ? stronger->FissionInjury : SplitEntity::BaseDamage();
  }

  // `PieceRules` turns the hit callbacks off, so the split-hit steps, such as those of
  // `MicroExplosion`, run only because of this call.
  void BeforeDamage(Blow& blow) override { blow.Run(basicsSkill->DivisionHitCallBack); }
  void OnHit(Blow&) override { Leave(); }
  void OnObstacle(SceneObject& other) override { LeaveIfEdge(other); }
};
REGISTER_CLASS(DivisionBullteEntiy);
