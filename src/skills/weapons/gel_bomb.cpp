#include "skills/weapons/weapon_kinds.h"

/// The gel bomb: a splasher whose critical hit adds whole multiples of its damage, which runs the weapon's hit
/// callbacks and follows up at its first enemy.
class GelBomb final : public SplashingEntity {
 public:
  GelBomb() : SplashingEntity(CriticalForm::Multiple, /*hitCallbacks=*/true, FollowUps::FirstHit) {}

 private:
  void BeforeDamage(Blow& blow) override {
    if (blow.isCritical) Log::Info("触发暴击");
    if (basicsSkill->SkillCondition == kChainsOnKill) Log::Info("触发技能");
  }
};
REGISTER_CLASS(GelBomb);
