#include "battle/battle_state.h"
#include "battle/pools.h"
#include "battle/targeting.h"
#include "config/game_control.h"
#include "config/global_cache_data.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "skills/advanced/splitting.h"
#include "skills/offer.h"
#include "skills/weapons/weapon_entity.h"

namespace Upgrades {
namespace {

constexpr int kThunderous = 1065;
/// A passive that would add a drone to each relaunch. The weapon's passives all have its own id, so none is found.
constexpr int kSecondRelaunch = 1076;
/// More than any cooldown, so that a copy fires at once.
constexpr float kAtOnce = 1000;
constexpr float kLightningSpeed = 10;

/// Fires the copy once from that place, at the enemies nearest to it, if one is within its reach.
void FireCopy(const SkillPtr& copy, const Place& from) { copy->CalculatedCoolingTime(kAtOnce, from, true); }

/// This weapon, else the commander's first of that id, else the record from which this battle copies that skill.
Step ForNamedSkills(Steps steps) {
  return [steps = std::move(steps)](const Cue& cue) {
    ForNamedIds(cue, [&](int id) {
      Cue named = cue;
      named.named = id == cue.weapon.ID ? &cue.weapon : GlobalData::GetBaseSkill(id).get();
      if (named.named) return Run(steps, named);
      RunOnCachedSkill(id, steps, cue);
    });
  };
}

Step ForNamedCachedSkills(Steps steps) {
  return [steps = std::move(steps)](const Cue& cue) {
    ForNamedIds(cue, [&](int id) { RunOnCachedSkill(id, steps, cue); });
  };
}

/// An entity of the battery's copy leaves as soon as an enemy that it hit dies, unless its flight has ended already.
void LeaveWithTheEnemy(const Place& entity, const Enemy&) {
  const Ref<PoolUse> use = entity.As<PoolUse>();
  Log::Info("当怪物死亡的时候:{}", use ? use->Object().Name() : "");
  if (use) use->Return();
}

/// The chain skill `TriggerSkill`, fired from the enemy.
void BatteryStrike(const Cue& cue) {
  const SkillPtr copy = GlobalCacheData::GetBasicsSkillData(cue.upgrade.TriggerSkill, true);
  if (!copy || !cue.enemy) return;
  copy->SetDeathAction({&cue.script, LeaveWithTheEnemy});
  FireCopy(copy, cue.enemy);
}

Amount Relaunches() {
  return [](const Cue& cue) -> float {
    const auto passives = GameControl::GetAllPassiveSkill(cue.weapon.ID);
    return 1 + std::ranges::any_of(passives, [](const auto& passive) { return passive->ID == kSecondRelaunch; });
  };
}

/// A fresh drone from the commander, with the values that this battle gives the drone's row.
void Relaunch(const Cue&) {
  const SkillPtr copy = GlobalCacheData::GetBasicsSkillData(SkillId::kDrone, true);
  if (!copy) return;
  copy->ScriptName = "RepeatedEntiry";
  FireCopy(copy, GlobalData::Player);
}

/// Children of the upgrade's derived entity fly from the enemy at up to as many others as its levels' divisions, within
/// their distances added up.
void ChainLightning(const Cue& cue) {
  if (!cue.enemy) return;
  const Amount number = Summed(NumberOfDivisions), distance = Summed(SplittingDistance);
  for (const Enemy& target : GlobalData::GetAiInRangerToNumber(distance(cue), number.Whole(cue), cue.enemy)) {
    const Vec3 to = target->Position();
    const Ref<SceneObject> child = Instantiate(cue.upgrade.DerivedEntityObj, Vec3(0));
    const auto fission = child->Get<IFissionAttack>();
    if (!fission) {
      child->Destroy();
      continue;
    }
    fission->SetNumber(cue.upgrade.FissionInjury, cue.enemy, cue.weapon.shared_from_this());
    const Vec3 away = to - cue.enemy->Position();
    if (glm::length(away) > 1e-5f) child->Require<RigidBody>().AddImpulse(Normalized(away) * kLightningSpeed);
  }
}

/// The blast's picture, as wide as the blast.
void ShowStorm(const Cue& cue) { ShowExplosion(PointOf(At::Enemy, cue), Summed(ExplosionRange)(cue)); }

// clang-format off
const Family kDrone = {
  // It changes nothing in play, and has no card.
  {"AerialVehiclePassiveOne", Counts::Never, {}},
  {"AerialVehiclePassiveThere", Counts::Never, {OnHit({Chance(TriggerProbability, {ChainFromEnemy()})})}},
  {"AerialVehiclePassiveTwo", Counts::Never, {OnHit({Chance(TriggerProbability, {ApplyEffects()})}), AddEffect()}},
  {"BatteryTombSkill", Counts::EveryLevel, {OnHit({BatteryStrike}), LogAttacks()}},
  {"EnhancedBattery", Counts::EveryLevel, {
      ForNamedCachedSkills({Add(Named(SustainedTime), SustainedVariable), Raise(Named(DamageValue), PercentageChange)})}},
  {"HighExplosive", Counts::EveryLevel, {
      RaiseUnrounded(SkillRange, ExplosionRangeVariable), Add(DamageValue, Ceil(ExplosionInjury / 100 * AtGrant(DamageValue)))}},
  {"OvercastSkill", Counts::EveryLevel, {RaiseFromGrant(DamageValue, PercentageChange)}},
  {"PartsPower", Counts::PickedLevels, {
      Raise(Of(kThunderous, FissionInjury), PercentageChange), AddEffect(TriggerEffect, {Add(Duration, DurationOfEffect)}),
      OnHit({ApplyEffects()})}},
  {"ProficientMagneticEnergy", Counts::PickedLevels, {ForNamedSkills({Raise(Named(DamageValue), PercentageChange)})}},
  {"QuickRelease", Counts::EveryLevel, {CutCooldown(Abs(PercentChange))}},
  {"RayOnRaySkill", Counts::EveryLevel, {
      Add(TrajectoryCount, BallisticNumber), RaiseAndShift(Abs(PercentageChange) / 100 * AtGrant(DamageValue))}},
  {"RepeatedStrikes", Counts::EveryLevel, {
      LogLine("重新生成一个无人机-击杀目标时产生的效果"),
      OnKill({LogLine("无人机击杀目标时:{}", {Relaunches()}), Repeat(Relaunches(), {Relaunch})})}},
  {"ThunderousSkill", Counts::PickedLevels, {OnHit({ChainLightning})}},
  {"UnrelentingThunderstormSkill", Counts::EveryLevel, {
      OnDeath({LogLine("触发雷击爆炸"), ShowStorm,
               ForEnemiesNear(At::Midway, Summed(ExplosionRange), {Strike(Summed(ExplosionInjury)), LogLine("敌人受到爆炸伤害")})})}},
  {"ViolentThunderFallSkill", Counts::EveryLevel, {Add(CriticalHitChance, CriticalHit)}},
};
// clang-format on

}  // namespace
}  // namespace Upgrades

/// A drone that a kill relaunched. It strikes as a drone does, but for the record that relaunched it: no hit or kill
/// callbacks, and no knock-back, so it never relaunches another.
class RepeatedEntiry final : public WeaponEntity {
 public:
  RepeatedEntiry()
      : WeaponEntity(Seizing({.hitCallbacks = false, .critical = CriticalForm::Multiple}), JustOver(kSeconds)) {}

 private:
  static constexpr float kSeconds = 1.5f;

  // "Attack" only shows its settling; the discharge is what "Death" starts.
  void OnHit(Blow&) override {
    SetTrigger("Attack");
    SetTrigger("Death");
  }

  Routine Land(Blow blow) override {
    co_await WeaponEntity::Land(blow);
    Log::Info("无人机-重复打击的:{}", blow.damage);
  }
};
REGISTER_CLASS(RepeatedEntiry);

/// A child of chain lightning. It starts on the enemy that was struck, which it passes through, and strikes the first
/// other enemy that it meets. It belongs to no pool: it is destroyed after its strike, after 5 s or at the battle's
/// end.
class FissionObjSkill final : public Behaviour, public IFissionAttack {
 public:
  void SetNumber(int number, const Enemy& ai, const SkillPtr& basicsSkill) override {
    attNumber = number;
    _basicsSkill = basicsSkill;
    ai_ = ai;
    isAttack = false;
    battle_ = GlobalData::BattleToken();
    if (ai) Object().SetPosition(ai->Position());
    StartRoutine(DestroyLater());
  }

  int attNumber = 0;
  bool isAttack = false;

 private:
  static constexpr float kSeconds = 5;

  Routine DestroyLater() {
    co_await Seconds(kSeconds);
    Object().Destroy();
  }

  void OnFrame() override {
    if (battle_.IsCancelled()) Object().DestroyNow();
  }

  void OnTriggerEnter(SceneObject& other) override {
    const Enemy enemy = AiBasics::Of(other);
    if (!enemy || enemy == ai_ || isAttack || !_basicsSkill) return;
    isAttack = true;
    enemy->RecycleObj(attNumber, *_basicsSkill, false);
    Object().Destroy();
  }

  SkillPtr _basicsSkill;
  Enemy ai_;
  CancelToken battle_;
};
REGISTER_CLASS(FissionObjSkill);

/// An entity that lives 2 s and does nothing to what it touches. Nothing spawns it; a split template may carry it.
class BatteryTomb final : public SplitEntity {
 public:
  BatteryTomb() : SplitEntity(PieceRules(Contacts::FirstOnly), JustOver(kSeconds)) {}

  void Init(const SkillPtr& type, Vec3 pos, const UpgradePtr& newType) override {
    SplitEntity::Init(type, pos, newType);
    attackNumber = type ? type->DamageValue : 0;
  }

  int attackNumber = 0;

 private:
  static constexpr float kSeconds = 2;

  void Strike(Blow) override {}
  /// Back to its pool, and still on its object.
  void OnLifeEnd() override { Recycle(); }
};
REGISTER_CLASS(BatteryTomb);
