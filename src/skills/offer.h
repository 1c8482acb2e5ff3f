#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "battle/battle_math.h"
#include "battle/battle_state.h"

/// What a level-up offers, and what taking a card does. Assistants' weapons have no part in it.
namespace GlobalData {

/// The pool of the latest offer, and the weapons that the commander can still gain.
inline std::vector<SkillCard> skillUps;
inline std::vector<SkillPtr> GlobalSkill;

/// Three different cards, after 100 ms. A pool of one or two repeats its first card, and an empty one gives three
/// nulls.
Task<std::array<SkillCard, 3>> GetSkill();
/// Rebuilds `skillUps`.
void SetSkillsData();
/// The upgrades whose prerequisites the weapon and the commander meet.
std::vector<UpgradePtr> GetAdvnceExcluding(const std::vector<UpgradePtr>& list, const BasicsSkill& Selfbaskill);
/// What a boss's prizes are drawn from.
std::vector<SkillCard> GetAllDrawSkill();

/// `count` different entries, in random order.
template <class T>
std::vector<T> GetRandomValuesFromArray(std::vector<T> array, int count) {
  count = std::clamp<int>(count, 0, array.size());
  for (int i = 0; i < count; ++i) std::swap(array[i], array[GetRandomValue(i, array.size())]);
  array.resize(count);
  return array;
}

template <class T>
std::vector<T> StartTest(std::vector<T> array) {
  return GetRandomValuesFromArray(std::move(array), 3);
}

/// Takes a new weapon.
void SetSkillRemoveGlobalSkill(const SkillPtr& skill);
/// Takes an upgrade, or with `isAdd` applies a passive.
void SetAdvanSkillsInPlayer(const UpgradePtr& skill, const SkillPtr& basicsSkill, bool isAdd);

/// The weapon's upgrade of that id, if it has been taken.
UpgradePtr GetAdvanceSkill(const BasicsSkill& baskil, int id);
/// The commander's weapon of that id, if there is one.
SkillPtr GetBaseSkill(int skillId);

}  // namespace GlobalData

namespace ScriptsFactory {

/// Levels up the weapon's script of the upgrade's class name. Without one, or with `isRepeat`, it attaches another.
void SetObjectMonoScript(SceneObject& local, const SkillPtr& basicsSkill, const UpgradePtr& advancedSkill,
                         bool isRepeat, bool isAdd);
/// Like `BasicsSkill::TriggerEffectToObject`, but the enemy's latest effect stays what it was.
void SetObjectInEffect(AiBasics& hitObject, BasicsSkill& basicsSkill);
/// Calls `EnableEffect` of the object's effect of that class name, and logs how the search went.
void GetObjType(std::string_view scriptName, const SceneObject& object);

/// The commander's scripts of that class name.
template <class T>
std::vector<Ref<T>> GetScriptsByName(std::string_view targetObjectName) {
  std::vector<Ref<T>> scripts;
  for (const auto& component : GlobalData::Player->Components()) {
    if (component->ClassName() != targetObjectName) continue;
    if (const Ref<T> script = Ref(*component).template As<T>()) scripts.push_back(script);
  }
  return scripts;
}

}  // namespace ScriptsFactory
