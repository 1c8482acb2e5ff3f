#pragma once

#include "config/records/effect_base.h"
#include "engine/scene/classes.h"
#include "framework/prefab_utility.h"

/// A weapon's own copy of a status effect's row. Every component that the weapon puts on enemies shares it, so a change
/// acts on all later ones.
class BasicsEffect : public EffectBase {
 public:
  void Init() { obj = PrefabUtility::GetPrefabInPath(ObjPath); }
  /// The class that `ScriptName` names, or null. Looked up once for each name: a weapon asks at every blow.
  const ComponentClass* Type() const {
    if (typeName_ != ScriptName) type_ = Classes::Find(typeName_ = ScriptName);
    return type_;
  }

  /// The template of its visual.
  Asset<Template> obj;
  /// A hit sets an enemy walking again if this is its latest effect.
  bool IsInterrupt = false;
  /// The skill that each hit then fires from the enemy.
  int ReleaseSkill = 0;
  /// The effect that a paralysis adds to its weapon.
  int TriggerEffect = 0;

 private:
  mutable std::string typeName_;
  mutable const ComponentClass* type_ = nullptr;
};
