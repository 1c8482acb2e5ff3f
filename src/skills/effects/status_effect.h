#pragma once

#include <optional>

#include "battle/ai_basics.h"
#include "skills/basics_skill.h"
#include "skills/effects/basics_effect.h"

/// A status effect on an enemy. Its course is a start, a wait of `Duration` and an end, with a visual from the pool
/// meanwhile. A subclass says what the start changes and the end takes back.
///
/// A weapon skips every class that the enemy already bears. So one that stays after its course, as most do, reaches an
/// enemy once in its life.
class StatusEffect : public Behaviour, public IEffectInit {
 public:
  /// Does nothing without a record.
  void Init(const EffectPtr& type, const SkillPtr& weapon) final;
  void TriggerEffect() override;
  void EnableEffect() final;

  /// Whether this very record has been put on the enemy.
  static bool IsOn(const AiBasics& enemy, const EffectPtr& record);

 protected:
  struct Traits {
    bool leavesAtEnd = false;
    bool leavesAtDeath = true;
    /// The visual follows the enemy, this far below it.
    bool follows = true;
    float depth = 0;
    /// The visual's height until it first follows.
    std::optional<float> startY = std::nullopt;
    /// For the visual's animator.
    const char* startTrigger = nullptr;
  };

  explicit StatusEffect(const Traits& traits) : traits_(traits) {}

  /// Before the course.
  virtual void Prepare() {}
  virtual void Begin() {}
  /// Not reached when the enemy dies first.
  virtual void End() {}
  /// Every frame.
  virtual void Step() {}

  void ShowVisual();
  /// The weapon's damage, never critical.
  void Strike(int damage) const { aiBasics->RecycleObj(damage, *basicsSkill, false); }
  /// By `VelocityVariation`, until the end. Yields the change.
  float ChangeSpeed();
  /// Raises the whole weapon's damage by `TakeDamageBonus`, until the end or its removal.
  void RaiseWeapon();
  /// Every hit on the enemy deals `TakeDamageBonus` percent of the weapon's damage more.
  void Expose() const { aiBasics->reflushHp = Bonus(); }

  EffectPtr basicsEffect;
  SkillPtr basicsSkill;
  Enemy aiBasics;
  std::shared_ptr<AI> ai;

 private:
  void OnFrame() final;
  void OnDisable() final;

  Routine TardySpeed();
  float Bonus() const { return basicsEffect->TakeDamageBonus / 100.f * basicsSkill->DamageValue; }
  void TakeBackRaise();
  void SetVisualTrigger(const char* name) const;
  /// The visual's own sound, once a frame however many enemies it appears on.
  void SoundVisual() const;

  Traits traits_;
  Ref<SceneObject> effectObj_;
  float speedChange_ = 0;
  int raise_ = 0;
};
