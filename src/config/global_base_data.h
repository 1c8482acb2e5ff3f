#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"

/// Values of the player and of the screens that last as long as the process, and the red-dot notices that wait to be
/// shown. Nothing here is saved by itself.
namespace GlobalBaseData {

/// The aiming marker, and the enemy that the player tapped.
inline Ref<SceneObject> ClickAimingObj;
inline Ref<SceneObject> ClickAIObj;
/// Where the prize wheel starts.
inline float TurntableAngle = 0;
/// The chosen game speed.
inline float EngineSpeed = 1;

/// The device's id.
inline std::string UID;
/// Load requests for each rewarded video.
inline int RequestRewardNum = 1;

inline int RoleExp = 1;
inline int RoleLevel = 0;

/// How many assistants have been announced as ready and are not deployed.
inline int UpBattleCount = 0;
/// The assistants that have been announced.
inline std::vector<int> alreadyPlayerId;
/// The markers of the team places, and their states: 0 free, 1 taken, 2 marked as available.
inline std::vector<Ref<SceneObject>> memberList;
inline std::array<int, 4> member{};
/// The assistant in the details pop-up, or -1.
inline int currSelectIndex = -1;

/// The keys of `UpLevelDic`.
enum Notice { kSynthesisNotice = 2, kAssistantNotice = 6 };

inline OrderedMap<int, std::deque<int>> UpLevelDic;
/// The notices of the team tab.
inline std::deque<int> TeamMemberPointList;

void AddDicQueueData(int id, int num);
/// The oldest value, or -1.
int DnqueueData(int id);
bool IsHaveData(int id);

void AddTeamMemberQueueData(int num);
/// The oldest value, or -1.
int DnqueueTeamMemberData();
bool IsHaveTeamMemberData();

}  // namespace GlobalBaseData

namespace GlobalData {

/// The deployed assistants' ids, each with its team place. The team screen loads and saves it.
inline OrderedMap<int, int> AssistantArray;

/// Reads the commander's experience and level, at start-up and at the start of a battle.
inline void InitPlayerData() {
  GlobalBaseData::RoleExp = Preferences::GetInt("RoleExp", GlobalBaseData::RoleExp);
  GlobalBaseData::RoleLevel = Preferences::GetInt("RoleLevel", 1);
}

}  // namespace GlobalData
