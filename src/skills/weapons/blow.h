#pragma once

#include <vector>

#include "battle/ai_basics.h"
#include "skills/basics_skill.h"

/// The `SkillCondition` of a weapon whose kills fire its `SkillEffectID`.
inline constexpr int kChainsOnKill = 2;

/// What a critical hit adds to the damage d, where X is the weapon's `CriticalHitDamage`.
enum class CriticalForm {
  /// X percent of d, rounded up.
  Percent,
  /// X percent of d, rounded toward zero.
  TruncatedPercent,
  /// d for every whole hundred in X.
  Multiple,
  /// X itself.
  Flat,
  /// There is no roll.
  None,
};

/// One weapon's blow at one enemy, and the steps that any hit is made of. `Striker` takes them in the standard order;
/// area strikes, beams, bites and upgrade scripts chain the ones that they need:
///
///     Blow(weapon, source, enemy).Roll(CriticalForm::Flat).Deal().KnockBack().PutEffectsIfAlive();
///
/// It may be kept across waits. Once the enemy is back in its pool, no step does anything to it.
struct Blow {
  Blow(SkillPtr by, Place from, Enemy at);

  /// The damage becomes the weapon's as it is now, or else `base`, with the bonus if the roll is critical.
  Blow& Roll(CriticalForm form) { return Roll(form, weapon->DamageValue); }
  Blow& Roll(CriticalForm form, int base);
  /// Also to a dying enemy.
  Blow& Deal();
  Blow& KnockBack();

  /// Runs one of the weapon's lists with the source and the enemy.
  Blow& Run(const HitCallbacks& callbacks);
  /// Each of the weapon's death callbacks, as they are now, will run once when the enemy dies.
  Blow& HookDeathCallbacks();
  /// With `SkillCondition` `kChainsOnKill`, the enemy's death will fire `SkillEffectID` from the source.
  Blow& HookChainOnKill();

  /// Puts the weapon's status effects on a live enemy if `EffectTrigger` is 1, and on a dead one if it is 2.
  Blow& PutEffectsByTrigger();
  Blow& PutEffectsIfAlive();

  SkillPtr weapon;
  Place source;
  Enemy enemy;
  int damage = 0;
  bool isCritical = false;
};

/// A blow, not yet rolled or dealt, for each live enemy within `radius` of the centre along the ground.
std::vector<Blow> BlowsAround(const SkillPtr& weapon, const Place& source, Vec3 centre, float radius);
/// Deals each of those enemies the same damage, never critically.
void DamageAround(const SkillPtr& weapon, Vec3 centre, float radius, int damage);

enum class Explosion { Ground, Air };
/// The picture and sound of a blast of that radius. It does no damage, and goes back to its pool by itself.
SceneObject& ShowExplosion(Vec3 point, float radius, Explosion kind = Explosion::Ground);

/// Plays the object's own audio source, if it has one, at the volume of the sound effects.
void PlayOwnSound(const SceneObject& object);
