#include "skills/weapons/weapon_entity.h"

/// The drilling machine breaks out of the ground where it is put and strikes every live enemy within `SkillRange` at
/// once, with the multiple critical and a knock-back. It seizes the first enemy that meets it, follows it and strikes
/// it once more 0.3 s later, with the flat critical. It goes back to its pool 1.5 s after its launch, whatever is still
/// due; its weapon charges again through its release.
class DrillingMachine final : public WeaponEntity {
 public:
  DrillingMachine() : WeaponEntity(Seizing(), kSeconds) {}

  void Attack(Vec3, bool) override {
    PlayEffect("au_skill_13_01");
    std::vector<Blow> blows = BlowsInRange();
    Log::Info("钻地机范围伤害:{}  被伤害到的怪物个数:{}", basicsSkill->SkillRange, blows.size());
    for (Blow& blow : blows) {
      if (blow.enemy) blow.Roll(CriticalForm::Multiple).KnockBack().Deal();
    }
  }

 private:
  static constexpr float kSeconds = 1.5f;

  /// Its bits ring its reach.
  void OnLaunch() override { LayRing(); }

  Routine Land(Blow blow) override {
    co_await WeaponEntity::Land(blow);
    Log::Info("敌人受到瞬发伤害-钻地机:{}", blow.damage);
    PlayEffect("au_skill_13_01");
  }
};
REGISTER_CLASS(DrillingMachine);
