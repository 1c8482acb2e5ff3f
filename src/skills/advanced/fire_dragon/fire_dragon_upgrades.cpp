#include "config/global_base_data.h"
#include "config/global_cache_data.h"
#include "skills/advanced/words.h"

// The beam runs no hit callbacks, so that those registered here wait for an entity of the fire dragon that does.

namespace Upgrades {
namespace {

/// Ten percent a step, compounding.
float StepRaise(float damage, int steps) { return damage + damage * static_cast<float>(steps) * 10 / 100; }

/// Whether the player's level has reached that at which the skill `TriggerSkill` is unlocked.
float IsTriggerUnlocked(const Cue& cue) {
  const auto skill = GlobalCacheData::GetCurrentSkill(cue.upgrade.TriggerSkill);
  return skill && GlobalBaseData::RoleLevel >= skill->UnlockLevel;
}

Steps ApplyAddedEffect() { return {If(TriggerEffect > 0, {AddEffect()}), OnHit({ApplyEffects()})}; }

// clang-format off
const Family kFireDragon = {
  {"DragonPassiveOne", Counts::Never, {Raise(DamageValue, PercentageChange), AddIfPositive(SustainedTime, SustainedVariable)}},
  {"DragonPassiveTwo", Counts::Never, {Raise(Repel, RepelEffectVariable), OnHit({Push()})}},
  {"EndlessSkill", Counts::EveryLevel, {Add(SustainedTime, SustainedVariable)}},
  {"ExquisiteTechnique", Counts::EveryLevel, {ForNamedWeapons({Raise(Named(DamageValue), PercentageChange)})}},
  // Each beam runs its split-hit callbacks once, at the first thing that its rays meet.
  {"FireDragonSpread", Counts::IfFirstPicked, {OnSplitHit({If(IsTriggerUnlocked, {ChainFromCommander()})})}},
  {"FlameBaptism", Counts::EveryLevel, ApplyAddedEffect()},
  {"HighFrequencyOscillationSkill", Counts::PickedLevels, {Add(ReflectBackCount, NumberOfRefraction)}},
  {"HighTensionSkill", Counts::EveryLevel, {RaiseFromGrant(DamageValue, PercentageChange)}},
  {"JetResistance", Counts::EveryLevel, ApplyAddedEffect()},
  // The whole battle has `SustainedTime` / `DamageInterval` ticks, at the latest enemy hit; then the script goes.
  {"PrecisionSpraying", Counts::PickedLevels, {DeepeningWound(StepRaise, {RemoveScript()})}},
  {"RapidFireDragon", Counts::EveryLevel, {Add(SustainedTime, SustainedVariable), CutCooldown(Abs(PercentChange))}},
  {"StrafingFireDragon", Counts::PickedLevels, {
      RaiseFromGrant(DamageValue, PercentageChange), SwitchOn(&BasicsSkill::isRotate)}},
  {"TweeterSkill", Counts::EveryLevel, {Add(SkillRange, AtGrant(SkillRange) * SkillRangeVariable / 100)}},
};
// clang-format on

}  // namespace
}  // namespace Upgrades
