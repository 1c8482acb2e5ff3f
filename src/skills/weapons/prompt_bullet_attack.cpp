#include "skills/weapons/weapon_entity.h"

/// The drone: it flies until it meets an enemy, rides on that one and strikes it once, 0.3 s later. Whatever happens,
/// it goes back to its pool after 1.5 s, so a catch later than 1.2 s comes to no blow. Its follow-ups run when the
/// enemy is dead after the blow.
class PromptBulletAttack final : public WeaponEntity {
 public:
  PromptBulletAttack()
      : WeaponEntity(
            Seizing({.critical = CriticalForm::Multiple, .knockBack = When::AfterDamage, .followUps = FollowUps::Kill}),
            JustOver(kSeconds)) {}

 private:
  static constexpr float kSeconds = 1.5f;

  void BeforeDamage(Blow&) override {
    Log::Info("无人机范围伤害:{}", basicsSkill->RangeInjury);
    Log::Info("触发技能");
  }

  void OnHit(Blow&) override {
    SetTrigger("Attack");
    PlayEffect("au_skill_04_01");
    SetTrigger("Death");
  }

  Routine Land(Blow blow) override {
    co_await WeaponEntity::Land(blow);
    Log::Info("无人机-敌人受到瞬发伤害:{}", !IsLive(blow.enemy));
  }
};
REGISTER_CLASS(PromptBulletAttack);
