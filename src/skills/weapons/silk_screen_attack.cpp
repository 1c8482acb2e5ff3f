#include "engine/scene/template.h"
#include "skills/offer.h"
#include "skills/weapons/weapon_entity.h"

namespace {

/// The upgrade that narrows the fan.
constexpr int kNarrowFan = 1222;
constexpr float kFanAngle = 180;
constexpr float kNarrowFanAngle = 120;
/// The `RangeType` of a weapon whose net is given `generateCount` items.
constexpr int kFanOfItems = 3;

}  // namespace

class SilkScreenAttack;

/// A strand of the net's fan. It strikes the first enemy of each kind that it touches, 0.3 s later, and pushes it back
/// at once. It stays on its object from throw to throw, and is idle until its net readies it.
class SilkScreenItem final : public Striker {
 public:
  SilkScreenItem()
      : Striker({.contacts = Contacts::OncePerKind,
                 .hitsDead = true,
                 .rollsFirst = true,
                 .critical = CriticalForm::Flat,
                 .chainsOnKill = false,
                 .isDelayed = true,
                 .knockBack = When::BeforeDamage,
                 .followUps = FollowUps::Never,
                 .limitsPenetration = false}) {}

  /// Forgets the kinds that it has struck.
  void SetSilkAttackScript(const SkillPtr& weapon) { Ready(weapon); }

  /// On the first item, the template that the others are made from.
  Asset<Template> copy;
  FIELDS(copy)

 private:
  int BaseDamage() const override {
    const float range = basicsSkill->RangeInjury;
    return range > 0 ? TruncateToInt(range) : basicsSkill->DamageValue;
  }

  void BeforeDamage(Blow& blow) override {
    if (blow.isCritical) Log::Info("触发暴击");
    Log::Info("范围伤害:{}", basicsSkill->RangeInjury);
    Log::Info("触发技能");
  }
};
REGISTER_CLASS(SilkScreenItem);

/// The net: it lies at the wall with its fan of strands, catches the first enemy that meets it, rides on that one and
/// strikes it 0.3 s later. The fan goes with it. Its animation ends it.
class SilkScreenAttack final : public WeaponEntity {
 public:
  SilkScreenAttack() : WeaponEntity(Seizing({.critical = CriticalForm::Multiple})) {}

  /// The event at the end of its animation.
  void AniPlayFinish() { Recycle(); }

 private:
  void OnLaunch() override {
    fanAngle = GlobalData::GetAdvanceSkill(*basicsSkill, kNarrowFan) ? kNarrowFanAngle : kFanAngle;
    LayFan();
  }

  /// The items stand where the net stands now, in local terms, and so lie far from it: their triggers must be tall.
  void LayFan() {
    const int count = basicsSkill->generateCount;
    if (count < 2) {
      Log::Error("丝网的扇形数量无效:{}", count);
      for (int i = 1; i < Object().ChildCount(); ++i) Object().Child(i).SetActive(false);
      return;
    }
    if (basicsSkill->RangeType == kFanOfItems && Object().ChildCount() < count) {
      const Asset<Template> item = Object().Child(0).Require<SilkScreenItem>().copy;
      for (int i = Object().ChildCount(); i <= count; ++i) Instantiate(item, Object());
    }
    const Vec3 at = Position();
    for (int i = 1; i < Object().ChildCount(); ++i) {
      SceneObject& strand = Object().Child(i);
      const float angle = fanAngle / static_cast<float>(count - 1) * static_cast<float>(i - 1);
      strand.SetLocalPosition({at.x, 0, at.z});
      strand.SetLocalRotation(FromEuler({0, 0, angle}));
      strand.SetActive(true);
      strand.Require<SilkScreenItem>().SetSilkAttackScript(basicsSkill);
    }
    Object().SetRotation(FromEuler({90, count < 6 ? 40.f : 60.f, 0}));
  }

  void OnTouch(AiBasics&) override { SetTrigger("Attack"); }

  Routine Land(Blow blow) override {
    co_await WeaponEntity::Land(blow);
    PlayEffect("au_skill_12_01");
  }

  float fanAngle = kFanAngle;
};
REGISTER_CLASS(SilkScreenAttack).Method("AniPlayFinish", &SilkScreenAttack::AniPlayFinish);
