#pragma once

#include "engine/core/log.h"
#include "framework/audio_manager.h"
#include "skills/weapons/striker.h"

/// The base of the classes that a skill's `ScriptName` names. The skill pool attaches a new one for every shot, so its
/// members need no resetting; its object is used again, so `OnLaunch` sets whatever an earlier shot may have changed
/// there. docs/content.md tells how to add a weapon.
class WeaponEntity : public Striker, public ISkillInit {
 public:
  void Init(const SkillPtr& type, Vec3, bool, const UpgradePtr&) final { Ready(type); }
  SkillPtr GetBasicsSkill() const final { return basicsSkill; }

 protected:
  using Striker::Striker;

  /// For release types 3, 6, 8 and 9, whose weapon waits for its entity to end.
  void RecycleAndRecharge();

  /// Shows child 1 in place of child 0, or the other way round.
  void ShowOtherModel(bool isOther) const;
  /// Shows its reach: children 1 to 5, or to 8 when `SkillRange` is above 2.5, on a circle of that radius.
  void LayRing() const;
  /// If the weapon has that upgrade, the commander fires its `TriggerSkill`, `TriggerSkillNum` times.
  bool FireSkillOfUpgrade(int upgradeId) const;
  /// The catch of an enemy that is handed in, which does not use up the entity's own: the roll, the hit callbacks, the
  /// death callbacks and its own sound, the blow after the delay, and at once what ends its hits (`OnHit`).
  void CatchHandedIn(const Enemy& enemy, CriticalForm critical);
  /// One frame of the sideways drift that `isReflectDirection` gives, which turns on every frame off the screen.
  void Drift();

 private:
  Vec2 drift_{1, 0};
};
