#include "battle/battle_state.h"
#include "battle/targeting.h"
#include "config/game_control.h"
#include "config/global_base_data.h"
#include "skills/weapons/weapon_entity.h"

namespace {

/// Fired by hand. It has no trigger and never hits critically: it searches for its enemies, and destroys its entity
/// when it is done. Level-ups wait for as long as it runs.
class Ultimate : public WeaponEntity {
 protected:
  /// Real time before each blow of a series.
  static constexpr int kBlowGapMs = 10;

  int IntervalMs() const { return TruncateToInt(basicsSkill->DamageInterval * 1000); }
  int Ticks() const {
    return basicsSkill->DamageInterval > 0 ? TruncateToInt(basicsSkill->SustainedTime / basicsSkill->DamageInterval)
                                           : 0;
  }

  void Finish() {
    isFinished_ = true;
    Object().Destroy();
  }

 private:
  /// One that the teardown cuts short serves no level-up.
  void OnDisable() final {
    GlobalData::IsRepleaseMasteron = false;
    Log::Error("敌人收到大招伤害-销毁的");
    if (isFinished_ && GlobalData::GameStatus) GameControl::ComeSkillUpraQueue();
  }

  bool isFinished_ = false;
};

}  // namespace

/// Shells the area around it, tick after tick.
class MasterStroke final : public Ultimate {
 public:
  void Attack(Vec3, bool) override { Bombard(); }

 private:
  Task<> Bombard() {
    co_await EndsWith(*this);
    SetTrigger("Attack");
    std::vector<Blow> blows = BlowsInRange();
    for (int tick = Ticks(); tick > 0; --tick) {
      for (const Blow& blow : blows) co_await Shell(blow);
      blows = BlowsInRange();
      co_await GlobalData::WaitTime(IntervalMs());
    }
    Log::Error("敌人收到大招伤害-销毁的111");
    Finish();
  }

  Task<> Shell(Blow blow) {
    co_await GlobalData::WaitWhilePaused();
    if (!blow.enemy) co_return;
    blow.Run(basicsSkill->HitAiCallBack).HookDeathCallbacks();
    co_await GlobalData::WaitTime(kBlowGapMs);
    Log::Info("敌人收到大招伤害");
    blow.Roll(CriticalForm::None).Deal().PutEffectsIfAlive();
  }
};
REGISTER_CLASS(MasterStroke);

/// Strikes every enemy on the field once.
class GelPurgatory final : public Ultimate {
 public:
  void Attack(Vec3, bool) override { Flood(GlobalData::GetAllNotDeathAI()); }

 private:
  Task<> Flood(std::vector<Enemy> enemies) {
    co_await EndsWith(*this);
    Log::Info("大招伤害计算:{}", enemies.size());
    for (const Enemy& enemy : enemies) {
      co_await GlobalData::WaitWhilePaused();
      if (!enemy) continue;
      BlowAt(enemy).HookDeathCallbacks();
      co_await GlobalData::WaitTime(kBlowGapMs);
      BlowAt(enemy).Deal();
    }
    if (Ticks() > 0) co_await GlobalData::WaitTime(SaturatingMultiply(IntervalMs(), Ticks()));
    Finish();
  }
};
REGISTER_CLASS(GelPurgatory);

/// One blast around the tapped enemy, or else the healthiest.
class LaserBombardment final : public Ultimate {
 public:
  void Attack(Vec3, bool) override {
    const Place target = Target();
    if (!target) return;
    Object().SetPosition(target->Position() + kAboveTarget);
    DamageAround(basicsSkill, target->Position(), basicsSkill->SkillRange, basicsSkill->DamageValue);
  }

 private:
  static constexpr float kSearchRange = 30;
  static constexpr float kSeconds = 1.5f;
  static constexpr Vec3 kAboveTarget{0, 0, 6};

  static Place Target() {
    if (GlobalBaseData::ClickAIObj) return GlobalBaseData::ClickAIObj;
    return GlobalData::GetMaxHPAI(kSearchRange, {});
  }

  float LifeSeconds() const override { return kSeconds; }
  void OnLifeEnd() override { Finish(); }
};
REGISTER_CLASS(LaserBombardment);
