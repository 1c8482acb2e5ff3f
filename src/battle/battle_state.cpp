/*
 * Sets up and tears down a battle and keeps its shared lists. `GlobalInit` fills the state around
 * a commander, and `PlayerDeath` undoes it in a fixed order, starting with the waits. In between,
 * enemies enter and leave `AiPool` through the functions here, and waves are handed out by number.
 */
#include "battle/battle_state.h"

#include "battle/ai_basics.h"
#include "battle/ai_create_manager.h"
#include "battle/battle_screens.h"
#include "battle/player.h"
#include "battle/pools.h"
#include "battle/wall.h"
#include "config/global_base_data.h"
#include "config/global_cache_data.h"
#include "config/grants.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "services/analytics_data.h"
#include "skills/basics_skill.h"
#include "skills/offer.h"
#include "skills/starting_weapons.h"

namespace GlobalData {
namespace {

constexpr int kPausePollMs = 100;

// Renewing it in `PlayerDeath` ends the waits of the old battle, while later calls of
// `BattleToken` belong to the next one.
CancelSource battle;

void FindOnce(Ref<SceneObject>& object, std::string_view objectName) {
  if (!object) object = SceneObject::Require(objectName);
}

void FindSceneObjects() {
  FindOnce(HP, "HPPrefab");
  FindOnce(WallHP, "WallPrefab");
  FindOnce(WallHPUI, "WallHPPrefab");
  FindOnce(CityWall, "CityWall");
}

void DestroyPlayers() {
  DestoryRoleObj();
  if (Player) Player->DestroyNow();
  Player = nullptr;
  PlayerData = nullptr;
  playerPoint.Clear();
}

void DropWeapons() {
  skillTime.Clear();
  skillUps.clear();
  GlobalSkill.clear();
}

std::array<int, 2> DamageAndRate(const BasicsSkill& weapon) {
  // Whole seconds and whole damage: 950 damage after 60.9 seconds gives 950 / 60 = 15. In the
  // first second the rate is 0, which avoids a division by zero.
  const int seconds = TruncateToInt(GlobalTime);
  return {weapon.GetAttNumber(), seconds > 0 ? weapon.GetAttNumber() / seconds : 0};
}

}  // namespace

void GlobalInit(SceneObject& play, std::shared_ptr<::Player> playerData) {
  repelLevel = 2;
  isInThereSkill = false;
  Log::Info("globalData初始化:{}", Player ? Player->Name() : "");
  // The lines above also run when a commander is still there; everything below is for a new one.
  if (Player) return;

  Wall::Instance().InitHp();
  Player = play;
  PlayerData = std::move(playerData);
  InitPlayerData();
  waveNumber = 0;
  GlobalTime = 0;
  DropWeapons();

  // Must come before `CityWall` is used below.
  FindSceneObjects();
  CityWall->SetActive(true);
  CityWall->Add<CityWallCollider>()->Init();
  // Also lowers the manager's wave flags, so that it can start the first wave from its next frame.
  AiCreate->ClearAiData();

  LoadStartingBonuses();
  SetGlobalSkillData();
  OpenChipEffect();
}

void PlayerDeath() {
  SetEndLessDataInPlayer();
  // The waits end before the objects they may use are destroyed.
  battle.Renew();
  BattleScreens::DropWhatWaits();
  IsRepleaseMasteron = false;
  DestroyPlayers();
  if (AiCreate) AiCreate->ClearAiData();
  EmptyAllPools();
  if (CityWall) CityWall->RemoveAll<CityWallCollider>();
  DropWeapons();
  GlobalCacheData::DropBattleSkills();
  WavePickArray.clear();
  IsEndLess = false;
  // The end screen has left time at 0, so it is set running again for whatever follows the battle.
  Time::SetScale(1);
}

void DestoryRoleObj() {
  // The list is emptied before the first object is destroyed, so code that runs during the
  // destruction finds no half-dead entries.
  for (const Ref<SceneObject>& assistant : std::exchange(AllRoleObj, {})) {
    if (assistant) assistant->DestroyNow();
  }
}

void ResurrectionNot(bool isRevive) {
  if (!isRevive) return PlayerDeath();
  if (PlayerData) PlayerData->Revive();
}

void RaiseEndReport(bool isWin) {
  ShowOverUIEvent report{.IsOn = true, .IsWin = isWin, .CurrentLevel = levelId, .PlayHP = Wall::Instance().Percent()};
  for (const SkillPtr& weapon : PlayerData->BaseSkills) report.AttNumber[weapon->ID] = DamageAndRate(*weapon);
  EventCenter::TriggerEvent(report);
}

void ResumeBattle() {
  if (!BattleScreens::IsOpen()) Time::SetScale(GlobalBaseData::EngineSpeed);
}

void SetWavePicks(const std::vector<RowText>& rows, int id, std::string stageName) {
  WavePicks.clear();
  for (const RowText& row : rows) WavePicks.push_back(*ClassFactory::CreateClass<WavePick>(row));
  Log::Info("战斗开始时把波次数据塞入：{}", id);
  name = std::move(stageName);
  levelId = id;
  AnalyticsData::Instance().SetEventData("LevelNum");
}

std::optional<WavePick> GetCurrentWavePick() {
  // The number counts from 1 and the rows from 0. With three waves, the fourth call raises it to 4
  // and returns nothing.
  if (++waveNumber > GetTotalWave()) return std::nullopt;
  const WavePick wave = WavePicks[waveNumber - 1];
  EventCenter::TriggerEvent(WavenumberChangeEvent{waveNumber});
  return wave;
}

int GetPlayerHP() { return PlayerData ? PlayerData->HP : 0; }

std::vector<int> GetAssiestID() {
  std::vector<int> ids;
  for (const auto& [id, place] : AssistantArray) ids.push_back(id);
  return ids;
}

void SetAiCity(const Enemy& enemy) {
  if (std::ranges::find(AiCityWall, enemy) == AiCityWall.end()) AiCityWall.push_back(enemy);
}

void RemoveWallAI(const Enemy& enemy) { std::erase(AiCityWall, enemy); }

void SetAiPool(Enemy enemy) {
  if (enemy) enemy->Object().WatchMoves();
  AiPool.push_back(std::move(enemy));
  ++AiPoolChanges;
}

void RemoveAi(const Enemy& enemy) {
  if (std::erase(AiPool, enemy) > 0) ++AiPoolChanges;
  RemoveWallAI(enemy);
}

void ClearAI() {
  ++AiPoolChanges;
  // The loop runs over a list of its own, so a `RemoveAi` during the destruction cannot disturb
  // it.
  for (const Enemy& enemy : std::exchange(AiPool, {})) {
    if (enemy) enemy->Object().DestroyNow();
  }
  AiCityWall.clear();
}

bool AiPoolIsNull() {
  // Enemies destroyed elsewhere leave empty references behind, and one of those would hold up the
  // victory.
  if (std::erase_if(AiPool, [](const Enemy& enemy) { return !enemy; }) > 0) ++AiPoolChanges;
  return AiPool.empty() && PlayerData;
}

CancelToken BattleToken() { return battle.Token(); }

Task<> WaitTime(int ms) {
  co_await EndsWith(BattleToken());
  // Real time, because game time stands still at scale 0 and `WaitWhilePaused` would not wake.
  co_await RealSeconds(ms / 1000.f);
}

Task<> WaitWhilePaused() {
  while (Time::Scale() == 0) co_await WaitTime(kPausePollMs);
}

}  // namespace GlobalData
