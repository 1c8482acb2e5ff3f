#include "skills/weapons/weapon_kinds.h"

/// The mice: each flies until it meets an enemy, clings to it and bites it every 0.3 s. The latch's critical raises
/// every bite by whole multiples, and each critical bite raises the later ones by its percent. When its victim dies it
/// jumps to the nearest enemy within `EjectionDistance`, up to `EjectionNumber` times, and it gives up after 15 s of
/// flight without a catch.
class RunAwayAttack final : public BitingEntity {
 public:
  RunAwayAttack()
      : BitingEntity({.latchCritical = CriticalForm::Multiple,
                      .biteCritical = CriticalForm::Percent,
                      .hitCallbacks = true,
                      .knocksBack = true,
                      .flightSeconds = kFlightSeconds}) {}

 private:
  static constexpr float kFlightSeconds = 15;

  void OnLaunch() override { PlayEffect("au_skill_07_01"); }

  void BeforeDamage(Blow&) override {
    Log::Info("触发技能");
    for (size_t i = 0; i < basicsSkill->DeathCallBack.Snapshot().size(); ++i) Log::Info("老鼠攻击怪物死亡的:{}", i);
  }

  bool BitesAfter(int jumps) const override { return jumps < basicsSkill->EjectionNumber; }
  float JumpRange() const override { return basicsSkill->EjectionDistance; }
  void OnLatch(int bites) override {
    SetTrigger("Attack");
    Log::Info("老鼠攻击次数:{}   EjectionNumber:{}", bites, basicsSkill->EjectionNumber);
  }
  void OnJump() override { Log::Info("更换目标:  EjectionDistance:{}", basicsSkill->EjectionDistance); }
};
REGISTER_CLASS(RunAwayAttack);
