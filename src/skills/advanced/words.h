#pragma once

#include "skills/advanced/amounts.h"
#include "skills/weapons/blow.h"

/// The words in which a family's table is written; `musket/musket_upgrades.cpp` is the model. What only one family
/// needs is a lambda or a function beside its table. A word that needs an enemy does nothing without one.
namespace Upgrades {

// Numbers.

Step Set(Stat stat, const Amount& value);
Step Add(Stat stat, const Amount& gain);
Step AddIfPositive(Stat stat, const Amount& gain);
/// Adds `Ceil(percent / 100 * stat)`. For any other order or rounding, `Add` the formula.
Step Raise(Stat stat, const Amount& percent);
Step RaiseIfPositive(Stat stat, const Amount& percent);
/// Adds `Ceil(percent / 100 * AtGrant(stat))`: the same at every level.
Step RaiseFromGrant(Stat stat, const Amount& percent);
/// Adds `stat * percent / 100`.
Step RaiseUnrounded(Stat stat, const Amount& percent);
/// Adds `stat * Truncate(percent / 100)`: nothing below 100.
Step RaiseByHundreds(Stat stat, const Amount& percent);
/// Adds `Ceil(bonus)` to the damage, and takes `Truncate(bonus)` back for each 1 in the upgrade's `SkillChange`.
Step RaiseAndShift(const Amount& bonus);
/// Adds `base * (percent / -100)` to the cooldown, stopping at 0. Signed, unless `percent` is an `Abs`.
Step CutCooldown(const Amount& percent, const Amount& base = SkillCooldown);
Step SwitchOn(bool BasicsSkill::*flag);

// Choices and repeats.

Step If(const Amount& condition, Steps steps);
/// One roll each time that it runs. 0 still succeeds once in a hundred.
Step Chance(const Amount& percent, Steps steps);
Step Repeat(const Amount& times, Steps steps);
/// Only the first time in the script's life.
Step Once(Steps steps);

// Other records.

/// What a part of `AffectSkill` that is no number does: end the level with an error, or nothing.
enum class BadId { Fails, Skipped };
/// Calls `visit` with each id of the upgrade's `AffectSkill`.
void ForNamedIds(const Cue& cue, const std::function<void(int)>& visit, BadId badId = BadId::Fails);
/// For each id of `AffectSkill` that is this weapon or another of the commander's: see `Named`.
Step ForNamedWeapons(Steps steps, BadId badId = BadId::Fails);
/// On the record from which this battle copies that skill, and then on its copy that waits to be picked: see `Named`.
void RunOnCachedSkill(int skillId, const Steps& steps, const Cue& cue);

/// Gives the weapon one more copy of that status effect, if there is one, after `changes` to the copy.
Step AddEffect(const Amount& effectId = TriggerEffect, Steps changes = {});
/// Changes to cached effects outlast a won battle.
enum class Among { Held, HeldAndCached };
/// For each status effect with that `SameTypeLogo` that the commander's weapons hold, and then for the cached ones.
Step ForEffects(const Amount& sameTypeLogo, Among among, Steps steps);
/// For each copy of that effect on this weapon.
Step ForOwnEffect(int effectId, Steps steps);

// Callbacks. A further level moves the script's entry to the end of its list, and adds none.

Step OnHit(Steps steps);
Step OnKill(Steps steps);
Step OnSplitHit(Steps steps);
Step OnDeath(Steps steps);
/// Takes over the weapon's `ScaleObj`, with each new entity as the cue's.
Step OnSpawn(Steps steps);
/// From the first level on, in game time. Never while `seconds` is 0 or less.
Step Every(const Amount& seconds, Steps steps);

// What callbacks do.

/// Puts all the weapon's status effects on the enemy.
Step ApplyEffects();
Step Strike(const Amount& damage, CriticalForm critical = CriticalForm::None);
/// An impulse of `strength` / 100 along the enemy's facing.
Step Impel(const Amount& strength);
/// Back against its walk, by the weapon's `Repel` if that is above 0.
Step Push();
/// Moves the enemy by `AdsorptionValue` toward the entity, keeping its height.
Step PullToEntity();
Step Resize(const Amount& scale);

/// `Midway` lies between the entity and the enemy, or on the enemy once the entity's flight has ended.
enum class At { Enemy, Entity, Midway, Commander, Wall };
Vec3 PointOf(At place, const Cue& cue);
/// With each live enemy within the radius as the cue's. A `countLine` goes to the debug log first, with their number
/// for its "{}": that spares a second search of the field for the same enemies.
Step ForEnemiesNear(At centre, const Amount& radius, Steps steps, const char* countLine = nullptr);
Amount EnemiesNear(At centre, const Amount& radius);
Step Blast(At centre, const Amount& radius = ExplosionRange, const Amount& damage = ExplosionInjury);
/// The explosion's picture and sound, on the enemy and as wide as `ExplosionRange`.
Step ShowBlast(Explosion kind = Explosion::Ground);

/// Fires the skill `TriggerSkill` once.
Step ChainFromCommander();
Step ChainFromEnemy();

/// A level's word: from each hit on, the latest enemy takes a blow every `DamageInterval`, each grown from the last by
/// `grow`. There are `SustainedTime` / `DamageInterval` blows in the whole battle, and then `whenSpent` runs.
Step DeepeningWound(float (*grow)(float damage, int damageChangeStyle), Steps whenSpent = {});
Step RemoveScript();

/// A line of the debug log, with an amount for each "{}".
Step LogLine(const char* format, std::vector<Amount> amounts = {});
/// Makes the script's `Attack` log its one line.
Step LogAttacks();

}  // namespace Upgrades
