/*
 * Runs the course that status effects share. Init stores the record and the weapon, lets the
 * subclass prepare and, unless that overrides TriggerEffect, starts TardySpeed, which shows the
 * visual, begins, waits and undoes the changes. OnFrame meanwhile moves the visual and watches for
 * the enemy's death. OnDisable can come before or after the normal end, so the raise and the
 * visual are cleared as they are given back, and a second call finds nothing to do.
 */
#include "skills/effects/status_effect.h"

#include "battle/pools.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "skills/weapons/blow.h"

void StatusEffect::Init(const EffectPtr& type, const SkillPtr& weapon) {
  basicsEffect = type;
  basicsSkill = weapon;
  if (!basicsEffect) return;
  aiBasics = Object().Require<AiBasics>();
  ai = aiBasics->ai;
  // Comes before the course, because a first tick may need the values worked out here, such as
  // BurningEffect's hp_.
  Prepare();
  TriggerEffect();
}

void StatusEffect::TriggerEffect() { StartRoutine(TardySpeed()); }

void StatusEffect::EnableEffect() {
  SetVisualTrigger("Death");
  if (const auto visual = std::exchange(effectObj_, nullptr)) EffectUtility::Instance().RecoveryPool(*visual);
}

bool StatusEffect::IsOn(const AiBasics& enemy, const EffectPtr& record) {
  // Asked at every blow that brings effects, so it lists nothing. A record is only ever put on as its own class.
  const ComponentClass* type = record->Type();
  return std::ranges::any_of(enemy.Object().Components(), [&](const std::shared_ptr<Component>& component) {
    if (&component->Class() != type) return false;
    const StatusEffect* effect = type->Cast<StatusEffect>(*component);
    return effect && effect->basicsEffect == record;
  });
}

Routine StatusEffect::TardySpeed() {
  ShowVisual();
  Begin();
  co_await Seconds(basicsEffect->Duration);
  ai->Speed -= speedChange_;
  TakeBackRaise();
  End();
  EnableEffect();
  if (traits_.leavesAtEnd) Remove();
}

void StatusEffect::ShowVisual() {
  if (!basicsEffect->obj) return;
  const Vec3 point{Position().x, traits_.startY.value_or(Position().y), Position().z};
  effectObj_ = EffectUtility::Instance().GetPrefabInID(point, basicsEffect->obj, basicsEffect->ID);
  if (traits_.startTrigger) SetVisualTrigger(traits_.startTrigger);
  SoundVisual();
}

void StatusEffect::SoundVisual() const {
  // One splash can afflict a crowd in a frame; it is heard once.
  static std::unordered_map<const AudioClip*, long> lastFrames;
  const auto source = effectObj_->Get<AudioSource>();
  if (!source || !source->Clip()) return;
  long& last = lastFrames[source->Clip().get()];
  // The exchange writes this frame and yields the one before: of three enemies afflicted in frame
  // 120, the first plays the clip, and the other two find 120 and stay silent.
  if (std::exchange(last, Time::Frame()) != Time::Frame()) PlayOwnSound(*effectObj_);
}

float StatusEffect::ChangeSpeed() {
  speedChange_ = ai->Speed * (basicsEffect->VelocityVariation / 100.f);
  ai->Speed += speedChange_;
  return speedChange_;
}

void StatusEffect::RaiseWeapon() {
  const int before = basicsSkill->DamageValue;
  basicsSkill->DamageValue = SaturatingAdd(before, TruncateToInt(Bonus()));
  // The real difference, as the sum may have hit the integer limit. From 100 damage at 25 percent,
  // one enemy adds 25 and the next, from 125, adds 31; each takes back its own share, in either
  // order.
  raise_ = basicsSkill->DamageValue - before;
}

void StatusEffect::TakeBackRaise() {
  if (raise_ != 0) basicsSkill->DamageValue = SaturatingSubtract(basicsSkill->DamageValue, std::exchange(raise_, 0));
}

void StatusEffect::OnFrame() {
  if (!basicsEffect) return;
  if (effectObj_ && traits_.follows) effectObj_->SetPosition(Position() - kUp * traits_.depth);
  // Read before Step, so an enemy that dies during Step keeps the component until the next frame.
  const bool isLeaving = traits_.leavesAtDeath && ai->IsDeath;
  Step();
  if (isLeaving) Remove();
}

void StatusEffect::OnDisable() {
  TakeBackRaise();
  EnableEffect();
}

void StatusEffect::SetVisualTrigger(const char* name) const {
  if (const auto animator = effectObj_ ? effectObj_->GetInTree<Animator>() : nullptr) animator->SetTrigger(name);
}
