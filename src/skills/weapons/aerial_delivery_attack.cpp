#include "skills/offer.h"
#include "skills/weapons/weapon_entity.h"

namespace {

constexpr int kStubbornObjects = 1188;

}  // namespace

/// The air drop: it lands on the area, strikes every live enemy within `SkillRange` at once, and then seizes the first
/// enemy that meets it. That one is pushed back at once and struck 0.3 s later, and the drop sets off a blast of
/// `RangeInjury` around itself that feeds the split-hit callbacks. Its ring shows the reach; its animation ends it.
class AerialDeliveryAttack final : public WeaponEntity {
 public:
  AerialDeliveryAttack() : WeaponEntity(Seizing({.rides = false, .knockBack = When::BeforeDamage})) {}

  /// The landing.
  void Attack(Vec3, bool) override {
    std::vector<Blow> blows = BlowsInRange();
    Log::Info("空天范围伤害:{}", basicsSkill->SkillRange);
    Log::Info("  被伤害到的怪物个数:{}", blows.size());
    for (Blow& blow : blows) blow.Roll(CriticalForm::Flat).Deal();
  }

  /// The seizure for an enemy that is handed in: it does not use up the drop's own and pushes nothing, its critical
  /// hit adds whole multiples, and it sets off the blast.
  void Collider(const Enemy& enemy) { CatchHandedIn(enemy, CriticalForm::Multiple); }

 private:
  void OnLaunch() override {
    if (GlobalData::GetAdvanceSkill(*basicsSkill, kStubbornObjects)) {
      Log::Info("空天投放的 1188 的顽固物体的进阶技能");
      FireSkillOfUpgrade(kStubbornObjects);
    }
    Object().Child(0).SetActive(true);
    // Child 1 is the explosion, and the ring's first mark too: laying the ring shows it again.
    Object().Child(1).SetActive(false);
    LayRing();
    PlayEffect("au_skill_10_01");
  }

  void BeforeDamage(Blow& blow) override {
    if (blow.isCritical) Log::Info("空天投放触发暴击");
    Log::Info("空天投放触发技能");
  }

  void OnHit(Blow&) override { Blast(); }

  /// Never critical.
  void Blast() const {
    for (Blow& blow : BlowsInRange()) {
      blow.Roll(CriticalForm::None, TruncateToInt(basicsSkill->RangeInjury)).Deal();
      blow.Run(basicsSkill->DivisionHitCallBack);
    }
    Log::Info("空天投放敌人受到瞬发伤害");
  }
};
REGISTER_CLASS(AerialDeliveryAttack).Method("Collider", &AerialDeliveryAttack::Collider);
