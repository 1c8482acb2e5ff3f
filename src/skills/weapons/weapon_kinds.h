#pragma once

#include "skills/weapons/weapon_entity.h"

/// The behaviours that a commander's weapon and an assistant's share.

/// Strikes `EjectionNumber` enemies, flying from each to the nearest that it has not struck, for 7 s at most.
class HoppingEntity : public WeaponEntity {
 protected:
  HoppingEntity(CriticalForm critical, bool hitCallbacks, When knockBack);

  /// From the enemy just struck; 0 is any distance.
  virtual float HopRange() const = 0;

 private:
  void OnLaunch() final;
  void OnTouch(AiBasics& enemy) final { struckAt_ = enemy.Position(); }
  void OnHit(Blow&) final;

  int strikesLeft_ = 0;
  Vec3 struckAt_;
};

/// Pierces, and splashes from its first enemy on: the bool "IsBlast", which every use starts without, and an impact
/// sound at that enemy. It hits the dying too, puts the weapon's status effects after the damage, lives 6 s and drifts
/// when the weapon has `isReflectDirection`.
class SplashingEntity : public WeaponEntity {
 protected:
  SplashingEntity(CriticalForm critical, bool hitCallbacks, FollowUps followUps);

 private:
  void OnLaunch() final;
  void Step() final { Drift(); }
  void OnTouch(AiBasics&) final { SetBool("IsBlast", true); }
  void OnHit(Blow&) final;
};

/// Arms after 0.5 s and lasts 2 s. The first enemy sets off a blast of `RangeInjury`, and is then struck once, or
/// `NumberOfInjuries` + 1 times. Its trigger is a box, and the bool "IsBlast" is true until it goes off.
class MineEntity : public WeaponEntity {
 protected:
  explicit MineEntity(const SeizeRules& rules);

 private:
  void OnLaunch() final;
  void OnHit(Blow&) final;
  Routine Land(Blow blow) final;

  Routine delayShowBoxClider();
  void SetArmed(bool isArmed) const;
};

struct BiteRules {
  /// The latch's roll raises every bite, and a bite's raises the later ones too.
  CriticalForm latchCritical;
  CriticalForm biteCritical;
  bool hitCallbacks;
  bool knocksBack;
  /// How long it flies without meeting an enemy.
  float flightSeconds;
};

/// Latches on to the first enemy and bites every 0.3 s, `SustainedTime` / `DamageInterval` times, with the weapon's
/// status effects. When its victim dies it moves on to the nearest enemy.
class BitingEntity : public WeaponEntity {
 protected:
  explicit BitingEntity(const BiteRules& rules);

  bool HasLatched() const { return !Counted().empty(); }
  /// Whether it still bites after that many changes of victim.
  virtual bool BitesAfter(int /*jumps*/) const { return true; }
  /// 0 is any distance.
  virtual float JumpRange() const { return 0; }
  virtual void OnLatch(int /*bites*/) {}
  virtual void OnJump() {}

  /// Chases the victim.
  void Step() override;
  float LifeSeconds() const override { return HasLatched() ? kNoLifeLimit : biteRules_.flightSeconds; }

  Enemy currentAi;

 private:
  Routine Land(Blow blow) final;

  Enemy NextVictim() const;
  void Bite(Blow& blow) const;

  BiteRules biteRules_;
  Tween chase_;
};
