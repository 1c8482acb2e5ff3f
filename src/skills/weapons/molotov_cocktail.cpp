#include "engine/core/game_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "skills/weapons/weapon_entity.h"

namespace {

constexpr float kSeconds = 6;
constexpr float kBurningSeconds = 0.8f;
constexpr float kSpinDegreesPerSecond = 800;
/// Where the fire lies, from where the bottle broke.
constexpr Vec3 kFireOffset{0, 0, 1.5f};
constexpr Vec3 kFlat{90, 0, 0};

/// The trigger box in flight and while it burns. The burning one keeps its size whatever `SkillRange` is.
constexpr Vec3 kFlyingCenter{0, 0, -0.13f}, kFlyingSize{1.2f, 1, 1.28f};
constexpr Vec3 kBurningCenter{0, 0, -0.36f}, kBurningSize{3.29f, 1, 4.21f};

}  // namespace

/// The fire bottle: it spins in flight, passes through enemies, and once it has passed more than
/// `PenetrationQuantity` it breaks into a short fire that strikes whoever walks in. It puts the weapon's status effects
/// before the damage, also on the dying, and follows up at its first enemy, before the damage too.
class MolotovCocktail final : public WeaponEntity {
 public:
  MolotovCocktail()
      : WeaponEntity({.hitsDead = true,
                      .critical = CriticalForm::TruncatedPercent,
                      .effects = When::BeforeDamage,
                      .followUps = FollowUps::FirstHitBeforeDamage},
                     kSeconds) {}

 private:
  void OnLaunch() override {
    Object().Require<RigidBody>().SetKinematic(false);
    SetBool("IsBlast", false);
    SceneObject& bottle = Bottle();
    bottle.SetLocalScale(Vec3(1));
    bottle.SetLocalPosition({});
    PlayEffect("au_skill_02_01");
    SetBox(kFlyingCenter, kFlyingSize);
  }

  void BeforeDamage(Blow& blow) override {
    if (!blow.isCritical) return;
    const int before = BaseDamage();
    Log::Info("燃烧瓶触发暴击:{}   susTime:{}  CriticalHitDamage:{}", before,
              basicsSkill->CriticalHitDamage / 100.f * before, basicsSkill->CriticalHitDamage);
  }

  /// It breaks where it is; a newcomer to the fire is struck like any other.
  void OnSpent() override {
    SetBox(kBurningCenter, kBurningSize);
    SetBool("IsBlast", true);
    Object().Require<RigidBody>().SetKinematic(true);
    hasBroken_ = true;
  }

  void Step() override {
    if (!Use()) return;
    Object().SetRotation(FromEuler({}));
    SceneObject& bottle = Bottle();
    if (!hasBroken_) return bottle.RotateAround(bottle.Position(), kUp, kSpinDegreesPerSecond * Time::Delta());

    bottle.SetRotation(FromEuler(kFlat));
    if (!std::exchange(isBurning_, true)) {
      bottle.SetLocalScale(Vec3(basicsSkill->SkillRange));
      bottle.SetLocalPosition(bottle.LocalPosition() + kFireOffset);
      PlayEffect("au_skill_02_02");
    }
    Object().Require<RigidBody>().SetKinematic(true);
    burningAge_ += Time::Delta();
    if (burningAge_ < kBurningSeconds) return;
    SetBool("IsBlast", false);
    Recycle();
  }

  /// Child 0: the bottle, and later the fire.
  SceneObject& Bottle() const { return Object().Child(0); }

  void SetBox(Vec3 center, Vec3 size) const {
    auto& box = Object().Require<BoxCollider>();
    box.SetCenter(center);
    box.SetSize(size);
  }

  bool hasBroken_ = false;
  bool isBurning_ = false;
  float burningAge_ = 0;
};
REGISTER_CLASS(MolotovCocktail);
