#include "skills/weapons/weapon_entity.h"

/// Electromagnetic debris: it seizes the first enemy that touches it, rides on it and strikes it 0.3 s later with the
/// flat critical bonus, then stays stuck to it, spent, until `SustainedTime` has passed. It pushes nothing back and
/// starts no chain, whatever its row says.
class ElectromagneticDebris final : public WeaponEntity {
 public:
  ElectromagneticDebris() : WeaponEntity(Seizing()) {}

 private:
  float LifeSeconds() const override { return static_cast<float>(basicsSkill->SustainedTime); }

  void BeforeDamage(Blow& blow) override {
    if (blow.isCritical) Log::Info("触发暴击");
  }

  void OnHit(Blow&) override { Log::Info("电磁残骸让敌人受到瞬发伤害"); }
};
REGISTER_CLASS(ElectromagneticDebris);

/// Small black holes: they stand where they are put for `SustainedTime` and strike every enemy at every entry, the
/// dying too, with the flat critical bonus and the chain skill on kill, sounding at each strike. No knock-back, no
/// status effects, no first-hit callbacks.
class SmallBlackHoles final : public WeaponEntity {
 public:
  SmallBlackHoles()
      : WeaponEntity({.contacts = Contacts::EveryEntry,
                      .hitsDead = true,
                      .critical = CriticalForm::Flat,
                      .playsOwnSound = true,
                      .knockBack = When::Never,
                      .followUps = FollowUps::Never,
                      .limitsPenetration = false}) {}

 private:
  float LifeSeconds() const override { return static_cast<float>(basicsSkill->SustainedTime); }

  void OnTouch(AiBasics&) override { Log::Info("攻击到敌人"); }

  void BeforeDamage(Blow& blow) override {
    if (blow.isCritical) Log::Info("触发暴击");
    if (basicsSkill->SkillCondition == kChainsOnKill) Log::Info("触发技能");
    if (basicsSkill->TriggerEffect == 1) Log::Info("触发效果");
  }
};
REGISTER_CLASS(SmallBlackHoles);
