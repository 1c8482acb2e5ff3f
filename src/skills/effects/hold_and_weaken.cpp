// The status effects that hold an enemy or weaken it.

#include "config/global_cache_data.h"
#include "engine/core/log.h"
#include "framework/event_center.h"
#include "framework/events/battle_events.h"
#include "skills/effects/status_effect.h"

namespace {

/// Enemies walk without their agent, so this holds nobody.
void SetAgent(const SceneObject& enemy, bool isOn) {
  if (const auto agent = enemy.Get<NavAgent>()) agent->SetEnabled(isOn);
}

}  // namespace

/// Stops the enemy and strengthens the weapon. While it is the enemy's latest effect, any hit sets that walking again.
class Vertigo final : public StatusEffect {
 public:
  Vertigo() : StatusEffect({.leavesAtEnd = true, .follows = false}) {}

 private:
  void Prepare() override {
    basicsEffect->IsInterrupt = true;
    EventCenter::TriggerEvent(VertigoEvent{Object()});
  }

  void Begin() override {
    aiBasics->StopSeekWay();
    RaiseWeapon();
  }

  void End() override {
    Log::Info("眩晕使其无法移动：{}", basicsEffect->Duration);
    aiBasics->StartSeekWay();
  }
};
REGISTER_CLASS(Vertigo);

/// Stops the enemy, and makes every hit on it harder.
class MucusEffect final : public StatusEffect {
 public:
  MucusEffect() : StatusEffect({.depth = 1.2f}) {}

 private:
  void Begin() override {
    aiBasics->StopSeekWay();
    Expose();
  }

  void End() override {
    aiBasics->StartSeekWay();
    aiBasics->reflushHp = 0;
  }
};
REGISTER_CLASS(MucusEffect);

/// Makes every hit on the enemy harder, runs the weapon's split-hit callbacks, and may bring a follow-up effect.
class ParalysisEffect final : public StatusEffect {
 public:
  ParalysisEffect() : StatusEffect({.startTrigger = "Paralysis"}) {}

  void ParalyRepalseEff() const { basicsSkill->DivisionHitCallBack.Run(aiBasics, aiBasics); }

 private:
  void Prepare() override {
    const EffectPtr followUp = GlobalCacheData::GetBasicsEffectData(basicsEffect->TriggerEffect);
    if (!followUp) return;
    if (std::ranges::count(basicsSkill->Effects, followUp->ID, &BasicsEffect::ID) == 0)
      basicsSkill->SetEffects(followUp);
    basicsSkill->TriggerEffectToObject(*aiBasics);
  }

  void Begin() override {
    SetAgent(Object(), false);
    Expose();
    ParalyRepalseEff();
    Log::Info("麻痹中");
  }

  void End() override {
    SetAgent(Object(), true);
    aiBasics->reflushHp = 0;
  }
};
REGISTER_CLASS(ParalysisEffect);

/// Ends with one fixed blow.
class Slow final : public StatusEffect {
 public:
  Slow() : StatusEffect({.leavesAtEnd = true}) {}

 private:
  static constexpr int kFinalBlow = 200;

  void Begin() override {
    SetAgent(Object(), false);
    Log::Info("迟缓中");
  }

  void End() override {
    SetAgent(Object(), true);
    Strike(kFinalBlow);
  }
};
REGISTER_CLASS(Slow);

/// Changes the enemy's speed, and strengthens the weapon.
class TardyEffect final : public StatusEffect {
 public:
  TardyEffect() : StatusEffect({.depth = 1, .startY = -2.085f, .startTrigger = "Moderate"}) {}

 private:
  void Begin() override {
    Log::Info("{}", ChangeSpeed());
    RaiseWeapon();
  }
};
REGISTER_CLASS(TardyEffect);

/// Only a mark.
class Vulnerable final : public StatusEffect {
 public:
  Vulnerable() : StatusEffect({.leavesAtEnd = true, .depth = 1, .startY = -1.59f}) {}

 private:
  void Begin() override { Log::Info("易伤中"); }
};
REGISTER_CLASS(Vulnerable);
