#pragma once

#include <string>

#include "battle/object_pool.h"
#include "battle/records.h"
#include "framework/singleton.h"

/// The battle's pools. They differ only in where a key and a template come from, and in what a return strips.

/// A script that the enemy pool attaches to an enemy.
class IEnemyScript {
 public:
  /// `upgrade` is the one that named the script, if any did.
  virtual void Init(const std::shared_ptr<AI>& ai, Vec3 createPoint, const UpgradePtr& upgrade) = 0;

 protected:
  ~IEnemyScript() = default;
};

/// Enemies, by their record's id.
class AIPoolUtility final : public ObjectPool, public Singleton<AIPoolUtility> {
 public:
  AIPoolUtility() : ObjectPool(Scripts::Strip) {}

  /// Sized, with fresh scripts and, for a boss, a health bar.
  AiBasics& GetPrefabInID(const std::shared_ptr<AI>& ai, Vec3 createPoint);
  /// Every later enemy gets this upgrade's script.
  void SetAiScript(UpgradePtr upgrade) { AiScript.push_back(std::move(upgrade)); }
  void PoolInit() override;

  std::vector<UpgradePtr> AiScript;

 private:
  void BeforeReturn(SceneObject& child) override;
};

/// Weapon entities, by their weapon's id.
class SkillPoolUtility final : public ObjectPool, public Singleton<SkillPoolUtility> {
 public:
  SkillPoolUtility() : ObjectPool(Scripts::Strip) {}

  /// With a fresh, initialised script: `specialScripts`, or else the weapon's own. A `resId` is the key in place of the
  /// weapon's id, and `path` then the template.
  SceneObject& GetPrefabInID(const SkillPtr& basicsSkill, Vec3 createPoint, std::string_view specialScripts = {},
                             std::string_view resId = {}, std::string_view path = {});
};

/// What weapons and upgrades spawn in turn: split pieces, aircraft, shells, reflections.
class CallUtility final : public ObjectPool, public Singleton<CallUtility> {
 public:
  CallUtility() : ObjectPool(Scripts::Keep) {}

  /// From the upgrade's derived entity if there is an upgrade, else from `path`.
  SceneObject& GetPrefabInID(Vec3 createPoint, std::string_view path, int id, const UpgradePtr& skill = nullptr);
  using ObjectPool::RecoveryPool;
  void RecoveryPool(SceneObject& child, bool isDestory) { Recover(child, isDestory ? Scripts::Strip : Scripts::Keep); }
};

/// The visuals of status effects, by the effect's id.
class EffectUtility final : public ObjectPool, public Singleton<EffectUtility> {
 public:
  EffectUtility() : ObjectPool(Scripts::Strip) {}

  SceneObject& GetPrefabInID(Vec3 createPoint, const Asset<Template>& obj, int id) {
    return Take(id, obj, createPoint);
  }
};

/// The enemies' shots, by the shooter's id.
class OtherPoolUtility final : public ObjectPool, public Singleton<OtherPoolUtility> {
 public:
  OtherPoolUtility() : ObjectPool(Scripts::Keep) {}

  SceneObject& GetPrefabInID(Vec3 createPoint, const Asset<Template>& go, int id) { return Take(id, go, createPoint); }
};

/// Blasts and bombs.
class PoolUtility final : public ObjectPool, public Singleton<PoolUtility> {
 public:
  PoolUtility() : ObjectPool(Scripts::Keep) {}

  SceneObject& GetPrefabInID(int id, const Asset<Template>& local, Vec3 createPoint) {
    return Take(id, local, createPoint);
  }
};

/// The enemies' floating numbers, under `GlobalData::HP`.
class AIHPUtility final : public NumberPool, public Singleton<AIHPUtility> {
 public:
  SceneObject& GetPrefabInID();
};

/// The wall's floating numbers, under `GlobalData::WallHPUI`.
class WallHPUtility final : public NumberPool, public Singleton<WallHPUtility> {
 public:
  SceneObject& GetPrefabInID();
};

/// Effect objects by name. Only the first of a name is ever used again.
class OtherEffectUtility final : public Singleton<OtherEffectUtility> {
 public:
  SceneObject& GetEffectObj(const std::string& name, const std::string& path, const UpgradePtr& skill);
  void RecoveryObj(SceneObject& go) const { go.SetActive(false); }

 private:
  StringMap<std::vector<Ref<SceneObject>>> AllEffectObj;
};

/// For the teardown. What is destroyed may still return its parts, so the order runs from owners to parts.
void EmptyAllPools();
