/*
 * Sets up the team and drives it. `CreatePlayer` places the commander first, then the assistants
 * to either side, and fills `playerPoint`, which `OnFrame` walks to advance each weapon from its
 * owner's place. Nothing runs until `GlobalData::PlayerData` is set.
 */
#include "battle/player_manager.h"

#include "battle/battle_state.h"
#include "battle/player.h"
#include "config/game_control.h"
#include "config/grants.h"
#include "engine/core/game_time.h"
#include "skills/basics_skill.h"
#include "skills/battle_assets.h"

void PlayerManager::CreatePlayer(const std::vector<int>& assistantIds) {
  GlobalData::playerPoint.Clear();
  if (!Spawn(Player::kCommanderId, 0)) throw DataError("there is no commander");
  // -1, +1, -2, +2.
  int offset = -1;
  for (const int id : assistantIds) {
    // An id without a character leaves the offset as it is, so the next assistant takes that
    // point.
    if (Spawn(id, offset)) offset = offset < 1 ? -offset : -2;
  }
  BattleAssets::LoadReachable();
}

bool PlayerManager::Spawn(int id, int offset) {
  const auto player = GlobalCacheData::GetPlayerBaseData(id, true);
  if (!player) return false;
  // With five points the middle is index 2, and offset -1 gives index 1. `at` throws when there
  // are too few points.
  SceneObject& place = *point.at(point.size() / 2 + offset);
  player->PlayerInit(place, offset == 0);
  GlobalData::playerPoint[player] = place;
  return true;
}

void PlayerManager::OnEnable() {
  EventCenter::ListenWhileEnabled<GameCacheClearedEvent>(this, [] {
    if (GlobalData::PlayerData) GlobalData::PlayerData->BaseSkills.clear();
  });
}

void PlayerManager::OnFrame() {
  if (!GlobalData::PlayerData) return;
  GlobalData::GlobalTime += Time::Delta();
  // Both loops walk copies, because a weapon that fires may change the team or the weapon list.
  for (const auto& [player, place] : std::vector(GlobalData::playerPoint.begin(), GlobalData::playerPoint.end())) {
    for (const SkillPtr& weapon : std::vector(player->BaseSkills))
      weapon->CalculatedCoolingTime(Time::Delta(), place, false);
  }
}

/// The game closes in the middle of a battle, which earns nothing.
void PlayerManager::OnDestroy() {
  // Both flags are down before `PlayerDeath` runs, so whatever it calls already sees them so.
  GlobalData::IsEndLess = GlobalData::GameStatus = false;
  GlobalData::PlayerDeath();
}

REGISTER_CLASS(PlayerManager);
