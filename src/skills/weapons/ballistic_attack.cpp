#include "engine/physics/rigid_body.h"
#include "skills/weapons/weapon_entity.h"

namespace {

/// Flies as it was launched, and glances off the field's edges.
class Bullet : public WeaponEntity {
 protected:
  explicit Bullet(const HitRules& rules) : WeaponEntity(rules, kSeconds) {}

  void OnLaunch() override { PlayEffect("au_skill_01_01"); }

 private:
  static constexpr float kSeconds = 6;
  static constexpr float kBounceSpeed = 10;

  /// Every bounce mirrors the direction of the launch, since the bullet never turns.
  void OnCollision(const Collision& collision) override {
    if (collision.other.Layer() != Layers::kEdge) return;
    Log::Info("子弹碰到了边缘");
    Object().Require<RigidBody>().SetVelocity(glm::reflect(Object().Forward(), collision.normal) * kBounceSpeed);
  }
};

}  // namespace

/// The musket's bullet, which is the standard hit.
class BallisticAttack final : public Bullet {
 public:
  BallisticAttack() : Bullet({}) {}

 private:
  void OnLaunch() override {
    ShowOtherModel(basicsSkill->changeEntiy);
    Bullet::OnLaunch();
  }

  void OnTouch(AiBasics& enemy) override { Trace("短筒火枪00：", enemy, Counted().size() - 1); }
  void OnHit(Blow& blow) override {
    if (blow.enemy) Trace("短筒火枪：", *blow.enemy, Counted().size());
  }

  void Trace(std::string_view prefix, const AiBasics& enemy, size_t count) const {
    if (enemy.Object().Name() != "Symg(Clone)") return;
    Log::Info("{}{}    num:{}   count:{}", prefix, count, basicsSkill->PenetrationQuantity, count);
  }
};
REGISTER_CLASS(BallisticAttack);

/// An assistant's bullet, which no upgrade hooks into.
class NewBallisticAttack final : public Bullet {
 public:
  NewBallisticAttack()
      : Bullet({.hitCallbacks = false,
                .critical = CriticalForm::Flat,
                .knockBack = When::Never,
                .followUps = FollowUps::Never}) {}
};
REGISTER_CLASS(NewBallisticAttack);
