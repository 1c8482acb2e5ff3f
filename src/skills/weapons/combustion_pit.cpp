#include "skills/weapons/weapon_entity.h"

/// The combustion pit: it seizes the first enemy that steps on it, rides on it and burns it 0.3 s later, adding the
/// flat critical bonus. The weapon's kill callbacks run when the enemy is dead after that blow. Its animation ends
/// the entity; should the animation run longer, the component leaves the entity after 8 s.
class CombustionPit : public WeaponEntity {
 public:
  CombustionPit() : WeaponEntity(Seizing({.followUps = FollowUps::Kill}), JustOver(kSeconds)) {}

 private:
  static constexpr float kSeconds = 8;

  Routine Land(Blow blow) override {
    co_await WeaponEntity::Land(blow);
    if (blow.enemy) Log::Info("敌人受到瞬发伤害:{}", blow.enemy->GetLocalDeath() ? "True" : "False");
  }

  void OnLifeEnd() override { Remove(); }
};
REGISTER_CLASS(CombustionPit);

/// The death current strikes as the combustion pit does; only its picture and sound differ.
class DeathCurrent final : public CombustionPit {};
REGISTER_CLASS(DeathCurrent);
