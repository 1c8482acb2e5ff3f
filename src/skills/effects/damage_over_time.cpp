// The status effects that wear an enemy down.

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "skills/effects/status_effect.h"

namespace {

/// Changes the enemy's speed, and ticks at once and then every `Frequency`, while the enemy has health left.
class TickingEffect : public StatusEffect {
 protected:
  TickingEffect() : StatusEffect({.leavesAtDeath = false}) {}

  virtual void Tick() = 0;
  virtual void OnDrained() {}

  void Begin() override {
    ChangeSpeed();
    ticks_ = StartRoutine(DeathAi());
  }

 private:
  void End() final { ticks_.Stop(); }

  Routine DeathAi() {
    while (ai->HP > 0) {
      Tick();
      co_await Seconds(basicsEffect->Frequency);
    }
    OnDrained();
  }

  RoutineHandle ticks_;
};

}  // namespace

/// Each tick is a share of the enemy's full health, dealt as the weapon's damage.
class BurningEffect final : public TickingEffect {
 private:
  void Prepare() override { hp_ = std::abs(basicsEffect->PercentageBloodVolume) / 100 * ai->MaxHP; }
  void Tick() override { Strike(TruncateToInt(hp_)); }

  float hp_ = 0;
};
REGISTER_CLASS(BurningEffect);

/// Each tick takes a share of the health that is left. That is no hit: it shows no number and never kills.
class BleedOne final : public TickingEffect {
 private:
  void Begin() override {
    TickingEffect::Begin();
    Log::Info("流血中");
  }

  void Tick() override {
    ai->HP = SaturatingSubtract(ai->HP, TruncateToInt(basicsEffect->PercentageBloodVolume * ai->HP / 100));
  }

  void OnDrained() override { Remove(); }
};
REGISTER_CLASS(BleedOne);

/// Deals `BloodVolume` after each `Frequency`. Its course is a number of ticks, and not a time.
class Corrosion final : public StatusEffect {
 public:
  Corrosion() : StatusEffect({}) {}

  void TriggerEffect() override { ShowVisual(); }

 private:
  void Prepare() override {
    if (basicsEffect->Frequency > 0) ticksLeft_ = TruncateToInt(basicsEffect->Duration / basicsEffect->Frequency);
  }

  void Step() override {
    if (ticksLeft_ <= 0) return EnableEffect();
    time_ += Time::Delta();
    if (time_ < basicsEffect->Frequency) return;
    time_ = 0;
    --ticksLeft_;
    Strike(basicsEffect->BloodVolume);
  }

  int ticksLeft_ = 0;
  float time_ = 0;
};
REGISTER_CLASS(Corrosion);
