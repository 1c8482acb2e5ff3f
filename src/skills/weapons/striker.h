#pragma once

#include <cmath>
#include <limits>
#include <vector>

#include "skills/weapons/blow.h"

/// Which contacts with enemies count. Enemies of one kind share the `ID` of their row.
enum class Contacts { OncePerEnemy, OncePerKind, EveryEntry, FirstOnly };
/// With a delayed blow, before the damage is at the contact.
enum class When { Never, BeforeDamage, AfterDamage };
/// When the weapon's `HitKillCallBack` runs. At a kill means whenever the enemy is dead after the damage.
enum class FollowUps { Never, FirstHit, FirstHitBeforeDamage, Kill };

/// How a contact departs from the standard hit, which is what the defaults describe. In the order of the hit's steps.
struct HitRules {
  Contacts contacts = Contacts::OncePerEnemy;
  /// Otherwise a dying enemy is only counted.
  bool hitsDead = false;
  /// The entity stops, and stays on the enemy until that is back in its pool.
  bool rides = false;
  /// The damage is settled before the hit callbacks can raise it.
  bool rollsFirst = false;
  bool hitCallbacks = true;
  CriticalForm critical = CriticalForm::Percent;
  bool deathCallbacks = true;
  bool chainsOnKill = true;
  bool playsOwnSound = false;
  /// The damage lands 0.3 s later, unless the entity has gone back to its pool by then.
  bool isDelayed = false;
  When knockBack = When::AfterDamage;
  /// The weapon's status effects, as its `EffectTrigger` says.
  When effects = When::Never;
  FollowUps followUps = FollowUps::FirstHit;
  /// It is spent once it has counted more than `PenetrationQuantity` enemies.
  bool limitsPenetration = true;
};

/// The other common hit: the entity seizes the first enemy that it touches, sounds, and strikes 0.3 s later.
struct SeizeRules {
  bool rides = true;
  bool hitCallbacks = true;
  CriticalForm critical = CriticalForm::Flat;
  When knockBack = When::Never;
  FollowUps followUps = FollowUps::Never;
};
HitRules Seizing(const SeizeRules& rules = {});

inline constexpr float kNoLifeLimit = std::numeric_limits<float>::infinity();
/// A life that ends when the age exceeds `seconds`, and not when it reaches them.
inline float JustOver(float seconds) { return std::nextafter(seconds, kNoLifeLimit); }

/// A pooled thing that hits enemies for a weapon: its entity, a split piece, a shell. It turns contacts into the
/// standard hit, ages, and goes back to whichever pool it came from. A subclass states its `HitRules` and overrides the
/// hooks for whatever else it does.
///
/// It is idle until `Ready`, which also renews one that stays on its object from use to use.
class Striker : public Behaviour {
 protected:
  explicit Striker(const HitRules& rules = {}, float lifeSeconds = kNoLifeLimit)
      : rules_(rules), lifeSeconds_(lifeSeconds) {}

  void Ready(const SkillPtr& weapon);
  /// Ends this use. The code that called it runs on, and a second call does nothing.
  void Recycle();

  // Hooks, in the order of a life.
  /// From `Ready`. A weapon's entity is still at the firing point.
  virtual void OnLaunch() {}
  /// Every frame, after it has aged; also in the frame in which its life ends.
  virtual void Step() {}
  /// The contact has been counted, and the enemy may be a dying one.
  virtual void OnTouch(AiBasics&) {}
  /// The hit itself. For an entity whose contact is no hit at all.
  virtual void Strike(Blow blow);
  virtual int BaseDamage() const { return basicsSkill->DamageValue; }
  /// The callbacks have run and the damage is rolled.
  virtual void BeforeDamage(Blow&) {}
  /// Deals the damage and what follows it, at once or after the delay. An override may wait between several blows.
  virtual Routine Land(Blow blow);
  /// The end of the contact. A delayed blow is still to come.
  virtual void OnHit(Blow&) {}
  /// Its trigger has met something that is no enemy.
  virtual void OnObstacle(SceneObject&) {}
  virtual void OnSpent() { Recycle(); }
  /// Asked every frame.
  virtual float LifeSeconds() const { return lifeSeconds_; }
  virtual void OnLifeEnd() { Recycle(); }

  /// This use, as callbacks and chains are told of it.
  const Place& Use() const { return use_; }
  Blow BlowAt(const Enemy& enemy) const { return {basicsSkill, use_, enemy}; }
  /// At the enemies within `SkillRange` of it.
  std::vector<Blow> BlowsInRange() const;
  /// Deals those enemies `RangeInjury`.
  void RangeDamage() const;
  /// The knock-back, effects and follow-ups that the rules put at that point.
  void TakeStepsDue(Blow& blow, When when);
  /// `Land` after the delay, unless the enemy is back in its pool by then.
  Routine LandLater(Blow blow);

  /// Game seconds since `Ready`.
  float Age() const { return age_; }
  /// One entry for each contact that has counted.
  const std::vector<Enemy>& Counted() const { return counted_; }

  /// The first animator on its object or below it. Without one, these do nothing.
  void SetTrigger(std::string_view name) const;
  void SetBool(std::string_view name, bool value) const;
  void StopMoving() const;

  void OnTriggerEnter(SceneObject& other) override;

  /// Shared with its owner, so an upgrade acts on what is in flight.
  SkillPtr basicsSkill;

 private:
  void OnFrame() final;

  bool Admits(const Enemy& enemy) const;
  /// Whether the contact came to a hit.
  bool Meet(const Enemy& enemy);
  bool TakeFollowUp(const Blow& blow, When when);

  HitRules rules_;
  float lifeSeconds_;
  Place use_;
  float age_ = 0;
  std::vector<Enemy> counted_;
  std::vector<int> countedKinds_;
  Enemy ridden_;
  bool hasFollowedUp_ = false;
};
