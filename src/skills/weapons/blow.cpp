/*
 * Carries out the steps of a hit on one enemy, and builds area damage and blast visuals beside
 * them. `Roll` settles `damage` and `isCritical`, which `Deal` then passes to the enemy, so a blow
 * dealt without a roll does the weapon's plain damage. Each step returns the blow itself, so steps
 * run in the order they are chained.
 */
#include "skills/weapons/blow.h"

#include "battle/battle_math.h"
#include "battle/pools.h"
#include "battle/targeting.h"
#include "engine/animation/animator.h"
#include "framework/audio_manager.h"
#include "framework/prefab_utility.h"

namespace {

/// Values of `EffectTrigger`.
constexpr int kEffectsOnLiving = 1;
constexpr int kEffectsOnDead = 2;

constexpr int kBoomKey = 10000;
constexpr int kAirBoomKey = 20000;

// Gives only the addition. For amount 50 and damage 25, `Percent` adds 13, `TruncatedPercent` 12,
// `Multiple` 0 and `Flat` 50.
int CriticalBonus(CriticalForm form, int amount, int damage) {
  switch (form) {
    case CriticalForm::Percent: return PercentOf(amount, damage);
    case CriticalForm::TruncatedPercent: return TruncateToInt(amount / 100.f * damage);
    case CriticalForm::Multiple: return SaturatingMultiply(damage, amount / 100);
    case CriticalForm::Flat: return amount;
    case CriticalForm::None: return 0;
  }
}

}  // namespace

// `damage` reads the member `weapon` because `by` has been moved from, which relies on `weapon`
// being declared before `damage`.
Blow::Blow(SkillPtr by, Place from, Enemy at)
    : weapon(std::move(by)), source(std::move(from)), enemy(std::move(at)), damage(weapon->DamageValue) {}

Blow& Blow::Roll(CriticalForm form, int base) {
  isCritical = form != CriticalForm::None && RollChance(weapon->CriticalHitChance);
  // Starts from `base`, so a second roll replaces the first instead of adding to it.
  damage = isCritical ? SaturatingAdd(base, CriticalBonus(form, weapon->CriticalHitDamage, base)) : base;
  return *this;
}

Blow& Blow::Deal() {
  if (enemy) enemy->RecycleObj(GlobalData::GetAttackNumber(damage), *weapon, isCritical);
  return *this;
}

Blow& Blow::KnockBack() {
  if (enemy) enemy->KnockBack(weapon->Repel);
  return *this;
}

Blow& Blow::Run(const HitCallbacks& callbacks) {
  if (enemy) callbacks.Run(source, enemy);
  return *this;
}

Blow& Blow::HookDeathCallbacks() {
  if (!enemy) return *this;
  for (const HitCallback& callback : weapon->DeathCallBack.Snapshot()) {
    // Captures copies, not `this`: the blow is often a temporary that is gone before the enemy
    // dies.
    enemy->ai->SetDeathFunction([callback, from = source, at = enemy] { callback(from, at); });
  }
  return *this;
}

Blow& Blow::HookChainOnKill() {
  if (!enemy || weapon->SkillCondition != kChainsOnKill) return *this;
  enemy->ai->SetDeathFunction(
      [skillId = weapon->SkillEffectID, from = source] { GlobalData::FireChain(skillId, from); });
  return *this;
}

Blow& Blow::PutEffectsByTrigger() {
  // Liveness is judged at this call, so running it before or after `Deal` can change which trigger
  // matches.
  const int due = IsLive(enemy) ? kEffectsOnLiving : kEffectsOnDead;
  if (enemy && weapon->EffectTrigger == due) weapon->TriggerEffectToObject(*enemy);
  return *this;
}

Blow& Blow::PutEffectsIfAlive() {
  if (IsLive(enemy)) weapon->TriggerEffectToObject(*enemy);
  return *this;
}

std::vector<Blow> BlowsAround(const SkillPtr& weapon, const Place& source, Vec3 centre, float radius) {
  std::vector<Blow> blows;
  for (const Enemy& enemy : GlobalData::IsHightWithinTheRange(radius, centre))
    blows.emplace_back(weapon, source, enemy);
  return blows;
}

void DamageAround(const SkillPtr& weapon, Vec3 centre, float radius, int damage) {
  // The source can be null because neither `Roll` nor `Deal` reads it; `Run` would pass that null
  // on to the callbacks.
  for (Blow& blow : BlowsAround(weapon, nullptr, centre, radius)) blow.Roll(CriticalForm::None, damage).Deal();
}

SceneObject& ShowExplosion(Vec3 point, float radius, Explosion kind) {
  PoolUtility& pool = PoolUtility::Instance();
  SceneObject& blast = kind == Explosion::Air
                           ? pool.GetPrefabInID(kAirBoomKey, PrefabUtility::GetAirBoomPrefab(), point)
                           : pool.GetPrefabInID(kBoomKey, PrefabUtility::GetBoomPrefab(), point);
  // Set on every call, since a pooled object may still have the size of an earlier blast.
  blast.SetLocalScale(Vec3(radius));
  blast.Require<Animator>().SetTrigger("Boom");
  return blast;
}

void PlayOwnSound(const SceneObject& object) {
  const auto source = object.Get<AudioSource>();
  if (!source) return;
  source->SetVolume(GlobalBaseData::Music);
  source->Play();
}
