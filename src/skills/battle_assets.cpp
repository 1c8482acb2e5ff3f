/*
 * Gathers what a battle may show by following ids from row to row and loading the templates and
 * pictures that the rows name. LoadReachable starts from the players, the weapons on offer and the
 * waves; Reach::Weapon and Reach::Upgrade then call one another until they meet ids that are not
 * positive, unknown or already visited. Status effects and the shared prefabs are loaded outside
 * that walk. One Reach serves the whole call, as its two sets keep a weapon or enemy from being
 * walked again.
 */
#include "skills/battle_assets.h"

#include <unordered_set>

#include "battle/player.h"
#include "config/game_control.h"
#include "config/global_cache_data.h"
#include "config/grants.h"
#include "engine/core/faults.h"
#include "framework/prefab_utility.h"
#include "framework/resources.h"
#include "skills/basics_skill.h"
#include "skills/offer.h"

namespace {

void LoadTemplate(std::string_view path) {
  if (path.empty()) return;
  // A damaged template is reported as a fault, and the battle still starts.
  try {
    Assets::LoadWithDependencies<Template>(path);
  } catch (const std::exception& error) {
    Faults::Report(fmt::format("loading {} for a battle", path), error.what());
  }
}

void LoadPicture(std::string_view path) {
  if (!path.empty()) UIObjectUtility::GetSpriteInTexture(path);
}

/// Each weapon and enemy is visited once, so that rows that lead to one another end the walk.
class Reach {
 public:
  void Weapon(int id) {
    // Marked before its upgrades are followed: if weapon 1 leads to 801 and 801 back to 1, the
    // second visit to 1 returns here.
    if (id <= 0 || !weapons_.insert(id).second) return;
    const auto weapon = GlobalCacheData::GetCurrentSkill(id);
    if (!weapon) return;
    LoadTemplate(weapon->SkillPath);
    LoadPicture(weapon->TexturePath);
    for (const auto& upgrade : GameControl::GetAllSkillToAdvance(id)) Upgrade(*upgrade);
    for (const int upgrade : GameControl::GetLobbyUnlocks(id, weapon->FoundationGrade).upgrades) {
      if (const auto row = GlobalCacheData::GetAllAdvanceSkill().ValueOr(std::to_string(upgrade))) Upgrade(*row);
    }
    if (const auto passive = GlobalCacheData::GetAllPassiveAdvance().ValueOr(std::to_string(id))) Upgrade(*passive);
  }

  void Enemy(int id) {
    if (id <= 0 || !enemies_.insert(id).second) return;
    const auto enemy = GlobalCacheData::GetAIData(id);
    if (!enemy) return;
    LoadTemplate(enemy->AIPath);
    LoadTemplate(enemy->FlightEntity);
  }

  void Wave(const WavePick& wave) {
    // Enemy passes over ids of 0 or less, so a wave may leave slots empty.
    for (const int id : {wave.StageMonstersOne, wave.StageMonstersTwo, wave.StageMonstersThree, wave.Boss}) Enemy(id);
  }

 private:
  // An upgrade may come by twice, from the pool and from the lobby's unlocks; its template is then
  // asked for again, but the weapons behind it return at once.
  void Upgrade(const AdvanceSkillBase& upgrade) {
    LoadTemplate(upgrade.DerivedEntity);
    LoadTemplate(upgrade.ChangeSkillEntity);
    LoadPicture(upgrade.TexturePath);
    Weapon(upgrade.TriggerSkill);
    Weapon(upgrade.NewSkill);
    Weapon(upgrade.ReplaceSkill);
  }

  std::unordered_set<int> weapons_;
  std::unordered_set<int> enemies_;
};

}  // namespace

void BattleAssets::LoadReachable() {
  using namespace GlobalData;
  Reach reach;
  for (const auto& [player, place] : playerPoint) {
    LoadTemplate(player->RolePath);
    for (const SkillPtr& weapon : player->BaseSkills) reach.Weapon(weapon->ID);
  }
  for (const SkillPtr& weapon : GlobalSkill) reach.Weapon(weapon->ID);
  reach.Weapon(GreateSkillId);

  for (const WavePick& wave : WavePicks) reach.Wave(wave);
  for (const WavePick& wave : WavePickArray) reach.Wave(wave);
  // Endless waves are drawn from every enemy as they go.
  if (IsEndLess) {
    for (const auto& [id, enemy] : GlobalCacheData::GetALLAI()) reach.Enemy(id);
  }

  // Weapon does not follow TriggerEffect, so the effects are loaded from the whole table.
  for (const auto& [id, effect] : GlobalCacheData::GetAllEffectData()) LoadTemplate(effect->ObjPath);
  for (const auto& prefab :
       {PrefabUtility::GetBoomPrefab(), PrefabUtility::GetAirBoomPrefab(), PrefabUtility::GetAirshipBoomPrefab(),
        PrefabUtility::GetAIHPPrefab(), PrefabUtility::GetWallHPPrefab(), PrefabUtility::GetBossHPUIPrefab()}) {
    if (prefab) prefab->LoadAssets();
  }
}
