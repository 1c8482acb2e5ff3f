#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "skills/weapons/weapon_entity.h"

class Animator;

/// A beam of fire that stands where it is put, turned toward its aim, and strikes every enemy that one of its three
/// parallel rays crosses, once a tick, for `SustainedTime` ticks of `DamageInterval` real seconds. It has no trigger.
///
/// Unless its form says that they end with its use, its ticks go on when its use has ended, from the origin and along
/// the directions that they hold, but then leave its object alone. They always end with the battle.
class FireBeam : public WeaponEntity {
 public:
  void Attack(Vec3 point, bool init) override;

 protected:
  /// The upgrade that makes the beam thicker.
  static constexpr int kThickerUpgrade = 1102;

  struct Form {
    CriticalForm critical;
    bool knocksBack;
    /// It runs the split-hit callbacks once, at its first ray that crosses anything.
    bool splits;
    bool placesChildren;
    /// No ray is cast once its use has ended.
    bool endsWithUse = false;
  };

  explicit FireBeam(const Form& form) : form_(form) {}

  virtual void LogAttack(Vec3) const {}
  virtual void LogTicks(int, bool) const {}
  virtual void LogTurn(Quat) const {}
  virtual void LogStrike(const Blow&) const {}
  /// Each hit that `TryReflect` looks at.
  virtual void LogLook(const RayHit&) const {}
  virtual void HitCallBack(const std::vector<RayHit>&) {}
  /// An aim at the origin, which casts no ray.
  virtual void OnNothingToAim() {}
  /// Before the 200 ms that follow the last tick.
  virtual void OnLastTick() { SetTrigger("Death'"); }
  /// After its last tick, and 200 ms, while its use lasts: unless it sweeps, it goes back to its pool.
  virtual void OnTicksDone() = 0;
  virtual bool Sweeps() const { return basicsSkill->isRotate; }

  /// A shot of `num` ticks at a fresh aim, which also redirects the later ticks of those that still run.
  void AgainAttack(Vec3 point, int num);

  /// The reflection rule. The first of `hits` on `layer` reflects the beam when its weapon has reflections
  /// (`ReflectBackCount`) and there is an enemy to aim at: `ai` becomes the first live one at least 1 from the aim
  /// point, and `spawn` starts the reflection at that hit. It looks at the hits in order, up to that one; with no
  /// layer, at all of them, and nothing reflects.
  void TryReflect(const std::vector<RayHit>& hits, std::optional<int> layer,
                  const std::function<void(const RayHit&)>& spawn);

  /// The enemy nearest to the commander that it has not struck, or else one that it has, or else the commander.
  Vec3 FindAI() const;

  void OnLaunch() override;

  /// Ends the use; the code that called it runs on.
  virtual void Park() { Recycle(); }

  Vec3 point;
  Vec3 left;
  Vec3 right;
  Vec3 localLeft;
  Vec3 localRught;
  Vec3 v;
  Vec3 v1;
  Vec3 v2;
  std::vector<Enemy> ais;
  Enemy ai;
  std::vector<RayHit> hits1;
  Ref<Animator> _animator;
  std::vector<Enemy> detections;
  bool isHitAI = false;
  float rotateSpeed = 0;
  UpgradePtr adskill;

 private:
  /// Whether there is anything to aim at.
  bool Aim(Vec3 at);
  /// The ticks. They wait in real time, and hold while the game is paused.
  Task<> AttackAi(int num, bool init);
  void ProcessHits(const std::vector<RayHit>& hits);

  Form form_;
};
