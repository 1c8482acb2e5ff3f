/*
 * Chooses key, template and scripts for each kind of pooled object and leaves the reuse to
 * `ObjectPool` and `NumberPool`. Enemies and weapon entities also get their scripts attached and
 * initialised at each hand-out, because the return strips them. An enemy's scale and its entry in
 * the battle's list are undone in `BeforeReturn`. The number pools need their parents in
 * `GlobalData` to be set first.
 */
#include "battle/pools.h"

#include "battle/ai_basics.h"
#include "battle/battle_state.h"
#include "battle/damage_numbers.h"
#include "framework/prefab_utility.h"
#include "framework/scripts_factory.h"
#include "skills/advanced_skill.h"
#include "skills/basics_skill.h"

namespace {

float Zoom(const AI& ai) { return ai.ZoomRatio / 100.f; }

void AttachEnemyScript(AiBasics& enemy, std::string_view name, const UpgradePtr& upgrade) {
  // One script of a class per enemy: when two upgrades name the same one, the first in the list is
  // the one passed to it.
  if (enemy.Object().GetByClassName(name)) return;
  const auto script = ScriptsFactory::Attach<IEnemyScript>(enemy.Object(), name);
  if (script) script->Init(enemy.ai, enemy.Position(), upgrade);
}

Asset<Template> DerivedOr(const UpgradePtr& skill, std::string_view path) {
  // With an upgrade, `path` is not used at all, not even as a fallback.
  return skill ? skill->DerivedEntityObj : PrefabUtility::GetSkillPrefab(path);
}

}  // namespace

AiBasics& AIPoolUtility::GetPrefabInID(const std::shared_ptr<AI>& ai, Vec3 createPoint) {
  SceneObject& object = Take(ai->ID, ai->AIObject, createPoint);
  // Multiplied onto the present scale, so `BeforeReturn` must divide by the same factor: at 150
  // percent a scale of 2 becomes 3 and then 2 again. `ZoomRatio` must therefore not be zero, nor
  // change while the enemy is out.
  object.SetLocalScale(object.LocalScale() * Zoom(*ai));
  AiBasics& enemy = *object.Add<AiBasics>(ai);
  if (ai->IsBoss) Instantiate(PrefabUtility::GetBossHPUIPrefab(), *GlobalData::WallHP)->Require<BossHPUI>().Init(enemy);
  // Comes after `AiBasics`, whose record the script receives, and before the upgrades, so the
  // enemy's own script wins over an upgrade that names the same class.
  AttachEnemyScript(enemy, ai->ScriptName, nullptr);
  for (const UpgradePtr& upgrade : AiScript) AttachEnemyScript(enemy, upgrade->ScriptsName, upgrade);
  return enemy;
}

void AIPoolUtility::BeforeReturn(SceneObject& child) {
  AiBasics& enemy = child.Require<AiBasics>();
  child.SetLocalScale(child.LocalScale() / Zoom(*enemy.ai));
  GlobalData::RemoveAi(enemy);
}

void AIPoolUtility::PoolInit() {
  ObjectPool::PoolInit();
  // Cleared after the enemies are gone, so the next battle's enemies start without these upgrades.
  AiScript.clear();
}

SceneObject& SkillPoolUtility::GetPrefabInID(const SkillPtr& basicsSkill, Vec3 createPoint,
                                             std::string_view specialScripts, std::string_view resId,
                                             std::string_view path) {
  // The template counts only when nothing is parked under the key, so one key should stand for one
  // kind of entity.
  SceneObject& entity = resId.empty() ? Take(basicsSkill->ID, basicsSkill->SkillObject, createPoint)
                                      : Take(ParseInt(resId), PrefabUtility::GetSkillPrefab(path), createPoint);
  ScriptsFactory::Attach<ISkillInit>(entity, specialScripts.empty() ? basicsSkill->ScriptName : specialScripts);
  // Initialises every such script on the entity, not just the one attached above, and skips any
  // that is gone by its turn.
  for (const Ref<ISkillInit>& script : entity.GetAll<ISkillInit>()) {
    if (script) script->Init(basicsSkill, createPoint, false, nullptr);
  }
  return entity;
}

SceneObject& CallUtility::GetPrefabInID(Vec3 createPoint, std::string_view path, int id, const UpgradePtr& skill) {
  // `id` alone decides which parked object is reused; the upgrade or path matters only when a new
  // one is made.
  return Take(id, DerivedOr(skill, path), createPoint);
}

SceneObject& AIHPUtility::GetPrefabInID() { return Take(PrefabUtility::GetAIHPPrefab(), *GlobalData::HP); }

SceneObject& WallHPUtility::GetPrefabInID() { return Take(PrefabUtility::GetWallHPPrefab(), *GlobalData::WallHPUI); }

SceneObject& OtherEffectUtility::GetEffectObj(const std::string& name, const std::string& path,
                                              const UpgradePtr& skill) {
  auto& objects = AllEffectObj[name];
  // While the first is active each call makes another, which joins the list but is not looked at
  // again.
  if (objects.empty() || objects[0]->IsActiveSelf())
    return *objects.emplace_back(Instantiate(DerivedOr(skill, path + name)));
  objects[0]->SetActive(true);
  return *objects[0];
}

void EmptyAllPools() {
  // This pool's own `PoolInit` also drops the upgrades' scripts for enemies.
  AIPoolUtility::Instance().PoolInit();
  SkillPoolUtility::Instance().PoolInit();
  CallUtility::Instance().PoolInit();
  EffectUtility::Instance().PoolInit();
  OtherPoolUtility::Instance().PoolInit();
  PoolUtility::Instance().PoolInit();
  AIHPUtility::Instance().PoolInit();
  WallHPUtility::Instance().PoolInit();
}
