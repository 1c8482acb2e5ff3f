// The assistants' weapons. Their rifle is with the musket, in ballistic_attack.cpp.

#include "skills/weapons/weapon_kinds.h"

namespace {

constexpr float kPiercerSeconds = 6;

}  // namespace

/// Pierces, and carries a shock wave from its first enemy on.
class ShockburstMissile final : public SplashingEntity {
 public:
  ShockburstMissile() : SplashingEntity(CriticalForm::Flat, /*hitCallbacks=*/false, FollowUps::Never) {}
};
REGISTER_CLASS(ShockburstMissile);

/// Pierces in silence.
class AssistantColorfulFwheel final : public WeaponEntity {
 public:
  AssistantColorfulFwheel()
      : WeaponEntity(
            {.hitsDead = true, .critical = CriticalForm::Flat, .chainsOnKill = false, .followUps = FollowUps::Never},
            kPiercerSeconds) {}

 private:
  void Step() override { Drift(); }
};
REGISTER_CLASS(AssistantColorfulFwheel);

/// Hops from enemy to enemy, however far apart they are.
class ElectricBallEje final : public HoppingEntity {
 public:
  ElectricBallEje() : HoppingEntity(CriticalForm::Flat, /*hitCallbacks=*/false, When::Never) {}

 private:
  float HopRange() const override { return 0; }
};
REGISTER_CLASS(ElectricBallEje);

/// Seizes one enemy.
class FallenEagle final : public WeaponEntity {
 public:
  FallenEagle() : WeaponEntity(Seizing(), JustOver(kSeconds)) {}

 private:
  static constexpr float kSeconds = 1.5f;

  void OnHit(Blow& blow) override {
    if (blow.isCritical) Log::Info("触发暴击");
    SetTrigger("Attack");
    PlayEffect("au_skill_04_01");
    SetTrigger("Death");
  }
};
REGISTER_CLASS(FallenEagle);

/// Sweeps the field, and strikes an enemy each time that it enters.
class MobileNanowalls final : public WeaponEntity {
 public:
  MobileNanowalls()
      : WeaponEntity({.contacts = Contacts::EveryEntry,
                      .hitsDead = true,
                      .hitCallbacks = false,
                      .critical = CriticalForm::Flat,
                      .knockBack = When::Never,
                      .followUps = FollowUps::Never,
                      .limitsPenetration = false},
                     kSeconds) {}

 private:
  static constexpr float kSeconds = 6.5f;

  void OnLaunch() override { PlayEffect("au_skill_05_01"); }
  void OnTriggerExit(SceneObject& other) override {
    if (other.Layer() == Layers::kEdge) Log::Info("推土机-到达屏幕外面了");
  }
};
REGISTER_CLASS(MobileNanowalls);

/// Bites for 3 s at most, and lets go when its victim is back in its pool.
class BiteBall final : public BitingEntity {
 public:
  BiteBall()
      : BitingEntity({.latchCritical = CriticalForm::Flat,
                      .biteCritical = CriticalForm::Flat,
                      .hitCallbacks = false,
                      .knocksBack = false,
                      .flightSeconds = 6}) {}

 private:
  static constexpr float kLatchedSeconds = 3;

  void OnLaunch() override { PlayEffect("au_skill_07_01"); }
  void OnLatch(int) override { latchedAt_ = Age(); }
  float LifeSeconds() const override {
    return HasLatched() ? JustOver(latchedAt_ + kLatchedSeconds) : BitingEntity::LifeSeconds();
  }

  void Step() override {
    if (HasLatched() && !currentAi) return Recycle();
    BitingEntity::Step();
  }

  float latchedAt_ = 0;
};
REGISTER_CLASS(BiteBall);

/// Strikes the area where it lands, and then punches the first enemy under it. Its animation ends it.
class FistJustice final : public WeaponEntity {
 public:
  FistJustice() : WeaponEntity(Seizing({.rides = false, .hitCallbacks = false})) {}

  void Attack(Vec3, bool) override {
    for (Blow& blow : BlowsInRange()) blow.Roll(CriticalForm::Flat).Deal();
  }

  /// The catch for an enemy that is handed in: it does not use up the fist's own, runs the hit callbacks, and strikes
  /// the area around.
  void Collider(const Enemy& enemy) { CatchHandedIn(enemy, CriticalForm::Flat); }

 private:
  void OnLaunch() override {
    Object().Child(0).SetActive(true);
    LayRing();
    PlayEffect("au_skill_10_01");
  }

  void OnHit(Blow&) override { RangeDamage(); }
};
REGISTER_CLASS(FistJustice).Method("Collider", &FistJustice::Collider);

class MineLaying final : public MineEntity {
 public:
  MineLaying() : MineEntity({.hitCallbacks = false}) {}
};
REGISTER_CLASS(MineLaying);
