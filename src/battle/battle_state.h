#pragma once

#include <string>
#include <vector>

#include "battle/records.h"
#include "config/records/level.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task.h"
#include "framework/class_factory.h"
#include "framework/events/battle_events.h"

class AICreateManager;

/// The state of the running battle, its start and its teardown. Nothing of a battle outlives that teardown: its objects
/// are destroyed, and its waits end with `BattleToken`.
namespace GlobalData {

/// The commander's object, which carries the upgrade scripts, and record. Both are empty outside a battle.
inline Ref<SceneObject> Player;
inline std::shared_ptr<::Player> PlayerData;
inline OrderedMap<std::shared_ptr<::Player>, Ref<SceneObject>> playerPoint;
/// The assistants' objects.
inline std::vector<Ref<SceneObject>> AllRoleObj;

/// Every enemy on the field, dying ones too, in spawn order; and those of them that have reached the wall. The first
/// changes only through the functions below, which count in `AiPoolChanges`.
inline std::vector<Enemy> AiPool;
inline std::uint64_t AiPoolChanges = 0;
inline std::vector<Enemy> AiCityWall;

inline Ref<AICreateManager> AiCreate;
inline std::vector<WavePick> WavePicks;
/// The rows of an endless run.
inline std::vector<WavePick> WavePickArray;
/// How many waves have been asked for.
inline int waveNumber = 0;
inline int levelId = 0;
inline std::string name;
/// Game seconds since the battle began.
inline float GlobalTime = 0;

/// The parents of the enemies' numbers, of the health displays and of the wall's numbers; and the wall itself.
inline Ref<SceneObject> HP;
inline Ref<SceneObject> WallHP;
inline Ref<SceneObject> WallHPUI;
inline Ref<SceneObject> CityWall;
/// What a shooter measures its range to.
inline Ref<SceneObject> WallTrans;
/// An empty object whose rotation the vortices set for each bounce; see `BounceOffScreenEdges`.
inline Ref<SceneObject> VortexObj;

/// Divides every knock-back.
inline float repelLevel = 0;
/// The chosen ultimate, or 0 or less for none.
inline int GreateSkillId = -1;

/// From the start of a battle until its end screen.
inline bool GameStatus = false;
/// The level-up page is open.
inline bool IsSelectSkill = false;
/// An offer is being drawn, or awaits its pick.
inline bool isInThereSkill = false;
/// The prize wheel is open.
inline bool IsEnterLottery = false;
/// An ultimate is running.
inline bool IsRepleaseMasteron = false;
/// A boss's prizes that wait for a screen to close.
inline std::vector<SkillCard> ReardList;

/// Resets the battle around a new commander, unless there still is one.
void GlobalInit(SceneObject& play, std::shared_ptr<::Player> playerData);
/// The teardown. A second call finds nothing left to do.
void PlayerDeath();
void DestoryRoleObj();
/// Revives the commander, or else tears the battle down.
void ResurrectionNot(bool isRevive);
/// Shows the end screen, with each weapon's damage and the wall's health.
void RaiseEndReport(bool isWin);
/// Goes on at the chosen speed, unless one of the `BattleScreens` is open.
void ResumeBattle();

void SetWavePicks(const std::vector<RowText>& rows, int id, std::string stageName);
inline void SetWavePickArray(std::vector<WavePick> rows) { WavePickArray = std::move(rows); }
/// Takes the next wave; none after the last.
std::optional<WavePick> GetCurrentWavePick();
inline int GetWaveNumber() { return waveNumber; }
inline int GetTotalWave() { return static_cast<int>(WavePicks.size()); }
inline int GetLevelID() { return levelId; }
inline const std::string& GetLevelName() { return name; }
int GetPlayerHP();
/// The ids of the deployed assistants.
std::vector<int> GetAssiestID();

/// The searches near a point rely on its moves being counted.
void SetAiPool(Enemy enemy);
/// Lists an enemy once, however often it touches the wall.
void SetAiCity(const Enemy& enemy);
void RemoveWallAI(const Enemy& enemy);
void RemoveAi(const Enemy& enemy);
/// Destroys every listed enemy at once.
void ClearAI();
/// Whether a running battle has no enemy left.
bool AiPoolIsNull();

/// Cancelled by the next teardown.
CancelToken BattleToken();
/// Milliseconds of real time, which also pass in a pause. Whoever waits ends with the battle.
Task<> WaitTime(int ms);
/// Looks every 100 ms until the time scale is not 0, and does not wait when it is not. Ends with the battle too.
Task<> WaitWhilePaused();

}  // namespace GlobalData
