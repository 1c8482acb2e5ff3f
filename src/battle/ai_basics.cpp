/*
 * Runs an enemy from its walk to the wall until its return to the pool. Hits pass through
 * RecycleObj to AI::BeWounded, which fires the "Death" trigger on a lethal one; the animator's
 * AIDeath state then pays the experience and recycles the object. The wall is shared knowledge:
 * SetStop stores the line in wallZ_, StartMove clears it, and walking and melee read it. Shots
 * come from a pool of their own and carry the shooter's AI record.
 */
#include "battle/ai_basics.h"

#include "battle/battle_math.h"
#include "battle/battle_state.h"
#include "battle/player.h"
#include "battle/pools.h"
#include "config/global_base_data.h"
#include "engine/animation/animator.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderers.h"
#include "skills/basics_skill.h"
#include "skills/effects/basics_effect.h"

namespace {

/// World units a second, for each point of `Speed`.
constexpr float kPace = 0.4f;
constexpr float kFieldNearZ = -10;
constexpr float kFieldFarZ = 17;
constexpr float kShotImpulse = 10;
constexpr float kShotSeconds = 2;
constexpr int kMuzzleChild = 1;

}  // namespace

Enemy AiBasics::Of(const SceneObject& object) {
  // Off the enemy layer the answer is null, even for an object that has the component.
  return object.Layer() == Layers::kEnemy ? object.Get<AiBasics>() : nullptr;
}

void AiBasics::RecycleObj(int attack, BasicsSkill& basicsSkill, bool criticalHit) {
  if (!IsAlive()) return;
  // The effect comes before the damage, so a hit that is reduced to nothing can still interrupt it
  // or release its skill.
  if (basicseffect) {
    if (basicseffect->IsInterrupt) StartSeekWay();
    TriggerSkil(basicsSkill);
  }
  // With an attack of 10, a reflushHp of 2.9 gives 12, while -10.5 gives 0. That lands no hit, so
  // callbacks waiting for the next hit stay in place.
  const int damage = SaturatingAdd(attack, TruncateToInt(reflushHp));
  if (damage >= 1) ai->BeWounded(*this, damage, criticalHit, basicsSkill);
}

void AiBasics::TriggerSkil(const BasicsSkill& cause) {
  // A skill that was itself released sets off nothing further, which keeps a chain from feeding
  // itself.
  if (basicseffect->ReleaseSkill <= 0 || cause.isReleased) return;
  GlobalData::FireChain(basicseffect->ReleaseSkill, *this, ChainKind::Released);
}

void AiBasics::KnockBack(float repel) {
  // A repel of 6 at a repelLevel of 2 pushes an ordinary enemy by 3 and a boss by 1.5.
  if (repel > 0) PushBy(repel / (GlobalData::repelLevel * (ai->IsBoss ? 2 : 1)));
}

void AiBasics::PushBy(float distance) {
  Vec3 position = Position();
  // Only z changes, and it stays on the field: an enemy at 15 that is pushed by 5 stops at 17, not
  // at 20.
  position.z = std::clamp(position.z + distance, kFieldNearZ, kFieldFarZ);
  Object().SetPosition(position);
}

void AiBasics::SetStop() {
  StopSeekWay();
  // The first contact since StartMove fixes the line, so touching the wall again after a push does
  // not shift it.
  if (!wallZ_) wallZ_ = Position().z;
  GlobalData::SetAiCity(*this);
}

void AiBasics::StartMove() {
  wallZ_.reset();
  StartSeekWay();
  GlobalData::RemoveWallAI(*this);
}

Routine AiBasics::SetRig() {
  co_await Seconds(1);
  Object().Require<RigidBody>().Stop();
}

void AiBasics::SetTrigger(std::string_view name) const {
  if (animator_) animator_->SetTrigger(name);
}

Ref<SpriteRenderer> AiBasics::Picture() const {
  return Object().ChildCount() > 0 ? Object().Child(0).Get<SpriteRenderer>() : nullptr;
}

void AiBasics::OnEnable() {
  Object().SetLayer(Layers::kEnemy);
  Object().SetTag("Untagged");
  animator_ = Object().GetInTree<Animator>();
  StartSeekWay();
}

void AiBasics::OnDisable() {
  // Without this, ClickAIObj would go on naming an enemy that has left the field.
  if (!isAiming) return;
  GlobalBaseData::ClickAIObj = nullptr;
  if (GlobalBaseData::ClickAimingObj) GlobalBaseData::ClickAimingObj->SetActive(false);
}

void AiBasics::OnFrame() {
  if (Move) Walk();
  // The timer restarts even if AIAttack then finds the wall out of range, so the next try comes a
  // full AttackFrequency later.
  if (ai->BullteObject && IsAttackDue(shotTime_)) AIAttack();
  FaceWall();
  // Only a shot sets the animator's "Attack"; a blow at the wall has no animation of its own.
  if (wallZ_ && GlobalData::PlayerData && IsAttackDue(meleeTime_)) GlobalData::PlayerData->PlayerBeWounded(ai->Attack);
}

void AiBasics::SetWalking(bool isWalking) {
  Move = isWalking;
  if (const auto agent = Object().Get<NavAgent>()) agent->SetEnabled(isWalking);
}

void AiBasics::Walk() {
  Object().Translate(kForward * (ai->Speed * kPace * Time::Delta()));
  if (!IsAtWall()) return;
  // An interrupting hit restarts the walk without clearing wallZ_. The enemy then walks back to
  // the line where it first stopped, and is placed exactly on it.
  Object().SetPosition({Position().x, Position().y, *wallZ_});
  StopSeekWay();
}

void AiBasics::FaceWall() {
  // The sum is zero when the enemy faces directly against kForward. A turn in progress is left
  // alone, or it would begin afresh in each frame.
  if (IsZero(Object().Forward() + kForward) || turn_.IsRunning()) return;
  turn_ = Tween::Rotate(Object(), {0, 180, 0}, 0.1f);
}

bool AiBasics::IsAttackDue(float& timer) const {
  timer += Time::Delta();
  // AttackFrequency is a period: at 2, attacks come 2 seconds apart. A pause returns before the
  // reset, so the time already gathered is kept.
  if (timer < ai->AttackFrequency || ai->IsDeath || Time::Scale() == 0) return false;
  timer = 0;
  return true;
}

void AiBasics::AIAttack() {
  if (ai->AttackDistance <= 0 || glm::distance(Position(), GlobalData::WallTrans->Position()) > ai->AttackDistance)
    return;
  Move = false;
  SetTrigger("Attack");
  const Vec3 origin = Object().Child(kMuzzleChild).Position();
  SceneObject& shot = OtherPoolUtility::Instance().GetPrefabInID(origin, ai->BullteObject, ai->ID);
  // A pooled shot still holds its last shooter and flight time, so its scripts are set up anew
  // before it is sent off.
  for (const Ref<IAIAttack>& script : shot.GetAll<IAIAttack>()) script->Init(ai, origin);
  shot.Require<RigidBody>().AddImpulse(Normalized(Object().Forward()) * kShotImpulse);
}

void AiBasics::OnTriggerEnter(SceneObject& other) {
  if (other.Layer() == Layers::kWall) {
    Log::Info("AI怪物到达城墙的");
    SetStop();
  } else if (other.Layer() == Layers::kDamageZone && !playerPassed_) {
    EnterZone(other);
  }
}

void AiBasics::OnTriggerExit(SceneObject& other) {
  if (other.Layer() == Layers::kDamageZone) isExitDamage_ = true;
}

void AiBasics::EnterZone(SceneObject& zone) {
  Log::Info("AI怪物碰到特殊的大招了:{}", zone.Name());
  const auto script = zone.Get<Behaviour>().As<IAdvanceSkill>();
  if (!script) return;
  // While this is set, OnTriggerEnter passes over further zones, so a second damage loop cannot
  // start beside the first. A zone without a skill script does not use it up.
  playerPassed_ = true;
  if (const SkillPtr skill = script->GetBasicsSkill()) ExecuteSequentially(skill);
}

Task<> AiBasics::ExecuteSequentially(SkillPtr skill) {
  co_await EndsWith(*this);
  Log::Info("ExecuteSequentially:{}", skill->Name);
  // The loop steps by the interval, so without one there would be a hit every frame for ever.
  if (skill->DamageInterval <= 0) co_return;
  // A SustainedTime of 1 with an interval of 0.25 gives four hits, the first of them after one
  // interval.
  for (float elapsed = 0; elapsed < skill->SustainedTime; elapsed += skill->DamageInterval) {
    co_await GlobalData::WaitWhilePaused();
    co_await RealSeconds(skill->DamageInterval);
    // Tested after the wait, so leaving the zone cancels the hit that was due. The exchange also
    // clears the flag for a later zone.
    if (std::exchange(isExitDamage_, false)) break;
    RecycleObj(GlobalData::GetAttackNumber(skill->DamageValue), *skill, false);
    Log::Error("执行伤害的方法:{}", skill->ID);
  }
}

/// An enemy's shot. It stays on its object from one use to the next.
class AI_bullte final : public Behaviour, public IAIAttack {
 public:
  void Init(const std::shared_ptr<AI>& shooter, Vec3) override {
    // Sharing the record keeps Attack readable if the shooter dies while its shot is in flight.
    ai_ = shooter;
    time_ = 0;
  }

 private:
  void OnFrame() override {
    time_ += Time::Delta();
    if (time_ >= kShotSeconds) Recycle();
  }

  void OnTriggerEnter(SceneObject& other) override {
    if (other.Layer() != Layers::kWall) return;
    Log::Info("怪物子弹攻击到移动堡垒了");
    if (GlobalData::PlayerData) GlobalData::PlayerData->PlayerBeWounded(ai_->Attack);
    Recycle();
  }

  void Recycle() { OtherPoolUtility::Instance().RecoveryPool(Object()); }

  std::shared_ptr<AI> ai_;
  float time_ = 0;
};
REGISTER_CLASS(AI_bullte);

/// The death state of an enemy's animator, which is on the enemy's first child. Entering it pays the experience, and
/// leaving it returns the enemy to its pool.
class AIDeath final : public StateBehaviour {
 private:
  void OnStateEnter(Animator&) override {
    SceneObject& root = *Object().Parent();
    AiBasics& enemy = root.Require<AiBasics>();
    // Read before the early return below, since OnStateExit restores it in either case.
    scale_ = root.LocalScale();
    if (GlobalData::PlayerData) GlobalData::PlayerData->SetCurrentExp(enemy.ai->EXP);
    enemy.ai->IsDeath = true;
    enemy.EnableEffect();
    if (Object().ChildCount() < 2) return;
    SetSolid(false);
    root.SetLocalScale(Vec3(1));
  }

  void OnStateExit(Animator&) override {
    SceneObject& root = *Object().Parent();
    // What dying changed is put back before the pool takes the enemy, because the same object may
    // be handed out again.
    SetSolid(true);
    Object().Require<SpriteRenderer>().color = kWhite;
    root.SetLocalScale(scale_);
    AIPoolUtility::Instance().RecoveryPool(root);
  }

  /// What a dying enemy loses: its collider, and the picture at its muzzle.
  void SetSolid(bool isSolid) const {
    if (const auto collider = Object().GetInParents<Collider>()) collider->SetEnabled(isSolid);
    const SceneObject& root = *Object().Parent();
    // The muzzle is child 1, so there must be at least two children before it is looked up.
    if (root.ChildCount() <= kMuzzleChild) return;
    if (const auto muzzle = root.Child(kMuzzleChild).Get<SpriteRenderer>()) muzzle->SetEnabled(isSolid);
  }

  Vec3 scale_{1};
};
REGISTER_CLASS(AIDeath);
