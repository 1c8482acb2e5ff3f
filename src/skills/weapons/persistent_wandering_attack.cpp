#include "battle/field_points.h"
#include "battle/pools.h"
#include "battle/targeting.h"
#include "engine/animation/tween.h"
#include "engine/core/game_time.h"
#include "framework/prefab_utility.h"
#include "skills/weapons/weapon_entity.h"

namespace {

constexpr int kBombKey = 100000;
constexpr float kBombY = -0.63f;
/// From then on the airship feeds the split-hit callbacks in every running frame.
constexpr float kSplitHitsFrom = 0.9f;

}  // namespace

/// A bomb of the airship. Each enemy that touches it, once, sets off a whole blast of `SkillRange` around it, with a
/// critical roll for every enemy in it; the touched enemy only sets it off. Its animation makes it fall, burst and end.
class AirBoom final : public Striker {
 public:
  AirBoom()
      : Striker({.hitCallbacks = false,
                 .deathCallbacks = false,
                 .chainsOnKill = false,
                 .knockBack = When::Never,
                 .followUps = FollowUps::Never,
                 .limitsPenetration = false}) {}

  void SetBasicSkill(const SkillPtr& weapon) { Ready(weapon); }
  void Hide() { Recycle(); }

 private:
  void Strike(Blow blow) override {
    blow.Run(basicsSkill->HitAiCallBack).HookDeathCallbacks();
    std::vector<Blow> blast = BlowsInRange();
    Log::Info("空中快球的子弹炸到怪物了:{}  count:{}", basicsSkill->DamageValue, blast.size());
    for (Blow& each : blast) {
      if (each.enemy) each.Roll(CriticalForm::Percent).Deal();
    }
  }
};
REGISTER_CLASS(AirBoom).Method("Hide", &AirBoom::Hide);

/// Ends a bomb's effect that stands on its own in the bomb pool.
class AirBoomAniEvent final : public Behaviour {
 public:
  void Hide() {
    Log::Info("空中巡逻炸弹特效隐藏");
    PoolUtility::Instance().RecoveryPool(Object());
  }
};
REGISTER_CLASS(AirBoomAniEvent).Method("Hide", &AirBoomAniEvent::Hide);

/// The patrol airship: it flies in legs, each to the live enemy farthest from it that no other airship is after, or to
/// a random point of the field, and drops a bomb every `DamageInterval` seconds, for `SustainedTime` seconds. It does
/// no damage itself.
class PersistentWanderingAttack final : public WeaponEntity {
 public:
  PersistentWanderingAttack() : WeaponEntity({.hitCallbacks = false, .followUps = FollowUps::Never}) {}

  void Attack(Vec3 point, bool init) override {
    Log::Info("巡逻快球的Attack：{}", count);
    move_.Kill();
    move_ = Tween::Move(Object(), point, static_cast<float>(LegSeconds()))
                .SetEase(Ease::Linear)
                .EndWith(*this)
                .OnComplete([this, init] { Arrive(init); });
  }

 private:
  void OnLaunch() override {
    totalNum = basicsSkill->SustainedTime / LegSeconds();
    PlayEffect("au_skill_11_01");
  }

  /// Whole seconds: `FlightSpeed` 9 or more gives 1.
  int LegSeconds() const { return std::max(10 - basicsSkill->FlightSpeed, 1); }

  /// Its contacts are no hits.
  void Strike(Blow) override {}

  float LifeSeconds() const override { return static_cast<float>(basicsSkill->SustainedTime); }

  void OnLifeEnd() override {
    move_.Kill();
    Unmark();
    RecycleAndRecharge();
  }

  /// Also in the frame of its end, which may drop a last bomb. A paused frame feeds no callback, or an offer that
  /// waits would find them piled up behind it.
  void Step() override {
    if (Age() >= kSplitHitsFrom && Time::Scale() > 0) basicsSkill->DivisionHitCallBack.Run(Use(), nullptr);
    attackTime += Time::Delta();
    if (attackTime < basicsSkill->DamageInterval) return;
    attackTime = 0;
    SceneObject& bomb = PoolUtility::Instance().GetPrefabInID(kBombKey, PrefabUtility::GetAirshipBoomPrefab(),
                                                              {Position().x, kBombY, Position().z});
    bomb.Require<AirBoom>().SetBasicSkill(basicsSkill);
  }

  void Arrive(bool init) {
    Unmark();
    if (init) StartRoutine(Patrol());
  }

  /// Lifts its mark from the enemy that it flew to, and forgets that enemy, so that no later lift can clear another
  /// airship's mark.
  void Unmark() {
    if (SignObj) SignObj->Object().SetTag("Untagged");
    SignObj = nullptr;
  }

  Routine Patrol() {
    Log::Info("巡逻快球的count个数：{}", count);
    co_await Seconds(static_cast<float>(LegSeconds()));
    if (++count >= totalNum) co_return;
    Vec3 point;
    SignObj = GlobalData::IsHightWithinMaxTheRange(Position());
    if (SignObj) {
      point = SignObj->Position();
      Log::Info("找到最远距离的怪物的位置:{}", ToString(point));
    } else {
      point = ToolKitUtility::GetTerrainPositionRanage(Position().y);
    }
    Attack(point, true);
  }

  int count = 0;
  int totalNum = 0;
  float attackTime = 0;
  /// Bound to that enemy's life.
  Enemy SignObj;
  Tween move_;
};
REGISTER_CLASS(PersistentWanderingAttack);
