/*
 * Turns trigger contacts into blows and carries an entity through one use. `Ready` opens the use,
 * and frames and contacts are ignored while `use_` is empty. A contact passes from
 * `OnTriggerEnter` through `Meet`, which filters and counts it, to `Strike`, which prepares the
 * blow, and on to `Land`, which deals it at once or after the delay. `HitRules` switches the steps
 * on that path, and subclasses hook in between them.
 */
#include "skills/weapons/striker.h"

#include "battle/object_pool.h"
#include "engine/animation/animator.h"
#include "engine/core/game_time.h"
#include "engine/physics/rigid_body.h"

namespace {

constexpr float kDelaySeconds = 0.3f;

}  // namespace

HitRules Seizing(const SeizeRules& rules) {
  return {.contacts = Contacts::FirstOnly,
          .hitsDead = true,
          .rides = rules.rides,
          .rollsFirst = true,
          .hitCallbacks = rules.hitCallbacks,
          .critical = rules.critical,
          .chainsOnKill = false,
          .playsOwnSound = true,
          .isDelayed = true,
          .knockBack = rules.knockBack,
          .followUps = rules.followUps,
          .limitsPenetration = false};
}

// Everything left from the previous use is cleared before `OnLaunch`, because that hook already
// reads `basicsSkill` and may rely on fresh state. An object without a `PoolUse` stands for its
// own use, and `Recycle` then has nothing to return.
void Striker::Ready(const SkillPtr& weapon) {
  basicsSkill = weapon;
  const Ref<PoolUse> use = Object().Get<PoolUse>();
  use_ = use ? Place(use) : Place(*this);
  age_ = 0;
  counted_.clear();
  countedKinds_.clear();
  ridden_ = nullptr;
  hasFollowedUp_ = false;
  OnLaunch();
}

void Striker::Recycle() {
  if (const auto use = use_.As<PoolUse>()) use->Return();
}

void Striker::OnFrame() {
  if (!use_) return;
  if (ridden_) Object().SetPosition(ridden_->Position());
  age_ += Time::Delta();
  if (age_ >= LifeSeconds()) OnLifeEnd();
  Step();
}

void Striker::OnTriggerEnter(SceneObject& other) {
  if (!use_) return;
  if (const Enemy enemy = AiBasics::Of(other)) {
    if (!Meet(enemy)) return;
  } else {
    OnObstacle(other);
  }
  // With a `PenetrationQuantity` of 2, the third counted enemy spends the entity. A dying enemy
  // that the rules do not hit is counted too, but leaves above, so the limit it exceeds takes
  // effect at the next hit or obstacle.
  if (rules_.limitsPenetration && std::ssize(counted_) > basicsSkill->PenetrationQuantity) OnSpent();
}

bool Striker::Admits(const Enemy& enemy) const {
  switch (rules_.contacts) {
    case Contacts::OncePerEnemy: return std::ranges::find(counted_, enemy) == counted_.end();
    case Contacts::OncePerKind: return std::ranges::find(countedKinds_, enemy->ai->ID) == countedKinds_.end();
    case Contacts::EveryEntry: return true;
    case Contacts::FirstOnly: return counted_.empty();
  }
}

bool Striker::Meet(const Enemy& enemy) {
  if (!Admits(enemy)) return false;
  counted_.push_back(enemy);
  countedKinds_.push_back(enemy->ai->ID);
  OnTouch(*enemy);
  if (!rules_.hitsDead && !IsLive(enemy)) return false;
  if (rules_.rides) {
    ridden_ = enemy;
    StopMoving();
  }
  Strike(BlowAt(enemy));
  return true;
}

void Striker::Strike(Blow blow) {
  if (rules_.rollsFirst) blow.Roll(rules_.critical, BaseDamage());
  if (rules_.hitCallbacks) blow.Run(basicsSkill->HitAiCallBack);
  if (!rules_.rollsFirst) blow.Roll(rules_.critical, BaseDamage());
  if (rules_.deathCallbacks) blow.HookDeathCallbacks();
  if (rules_.chainsOnKill) blow.HookChainOnKill();
  if (rules_.playsOwnSound) PlayOwnSound(Object());
  BeforeDamage(blow);
  TakeStepsDue(blow, When::BeforeDamage);
  StartRoutine(rules_.isDelayed ? LandLater(blow) : Land(blow));
  OnHit(blow);
}

Routine Striker::LandLater(Blow blow) {
  co_await Seconds(kDelaySeconds);
  if (blow.enemy) co_await Land(blow);
}

Routine Striker::Land(Blow blow) {
  TakeStepsDue(blow.Deal(), When::AfterDamage);
  co_return;
}

// Runs twice for a standard hit, once on each side of the damage. A step set to `When::Never`
// matches neither call.
void Striker::TakeStepsDue(Blow& blow, When when) {
  if (rules_.knockBack == when) blow.KnockBack();
  if (rules_.effects == when) blow.PutEffectsByTrigger();
  if (TakeFollowUp(blow, when)) blow.Run(basicsSkill->HitKillCallBack);
}

bool Striker::TakeFollowUp(const Blow& blow, When when) {
  const When due = rules_.followUps == FollowUps::FirstHitBeforeDamage ? When::BeforeDamage : When::AfterDamage;
  if (rules_.followUps == FollowUps::Never || when != due) return false;
  // The flag is touched only once `when` is the due point, so under `FirstHit` the call before the
  // damage does not use it up. `Kill` ignores the flag and can follow up at several enemies in one
  // use.
  return rules_.followUps == FollowUps::Kill ? !IsLive(blow.enemy) : !std::exchange(hasFollowedUp_, true);
}

std::vector<Blow> Striker::BlowsInRange() const {
  return BlowsAround(basicsSkill, use_, Position(), basicsSkill->SkillRange);
}

void Striker::RangeDamage() const {
  DamageAround(basicsSkill, Position(), basicsSkill->SkillRange, TruncateToInt(basicsSkill->RangeInjury));
}

// Sets a bool that stays true until something clears it, as `SetBool` with false does.
void Striker::SetTrigger(std::string_view name) const { SetBool(name, true); }

void Striker::SetBool(std::string_view name, bool value) const {
  if (const auto animator = Object().GetInTree<Animator>()) animator->SetBool(name, value);
}

void Striker::StopMoving() const {
  if (const auto body = Object().Get<RigidBody>()) body->Stop();
}
