#pragma once

#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "config/global_cache_data.h"
#include "config/records/upgrading.h"
#include "framework/singleton.h"

class ISkillUp;

/// Opens the level-up offer.
struct LevelUpEvent {
  /// The cards to show. None asks for a fresh draw.
  std::vector<std::shared_ptr<ISkillUp>> skills;
  /// How many re-rolls by video the offer allows.
  int index = 0;
};

/// The cached skills have been emptied, and the commander's weapons go with them.
struct GameCacheClearedEvent {};

/// The permanent passive of each weapon that has been readied.
class GameData : public Singleton<GameData> {
 public:
  void AddPassiveAdvance(int id, std::shared_ptr<AdvanceSkillBase> skill) { passives_[id] = std::move(skill); }
  void ClearPassiveSkill() { passives_.Clear(); }
  const RecordMap<int, AdvanceSkillBase>& GetAllAlrePassiveSkill() const { return passives_; }

  std::queue<Ref<SceneObject>>* GetAddiEffObj(int num) { return effectObjects_.Find(num); }
  void AddAdddiEffectObj(int num, SceneObject& object) { effectObjects_[num].emplace(object); }

 private:
  RecordMap<int, AdvanceSkillBase> passives_;
  OrderedMap<int, std::queue<Ref<SceneObject>>> effectObjects_;
};

/// Loads the caches, and changes and saves the progress that lives in them: weapon levels, shards and stars.
namespace GameControl {

// The caches. The game may be entered once both tasks are done; each fails with the error of a file it cannot read.

Task<> SingleLoadJson();
Task<> AddGameCacheData(bool isFirst);
void ClearGameCacheData();

// Weapons.

/// Applies and saves a lobby level that has been paid for. Fails before any change when the skill is unknown or a list
/// that it saves has not loaded whole.
Task<> SetSkillDataInExcel(SkillUpgrading skillUpgrading);
/// The cached rows of a weapon's level-up pool.
RecordList<AdvanceSkillBase> GetAllSkillToAdvance(int id);

/// What the lobby levels up to `grade` have given a weapon.
struct LobbyUnlocks {
  bool hasPassive = false;
  std::vector<int> upgrades;
};
LobbyUnlocks GetLobbyUnlocks(int id, int grade);

/// Records a fresh copy of the weapon's passive, if it has earned it, and yields copies of its unlocked upgrades. An
/// upgrade that is not cached is a null entry.
template <class T = AdvancedSkill>
RecordList<T> SetGameNeedPassiveSkill(int id, int FoundationGrade) {
  const LobbyUnlocks unlocks = GetLobbyUnlocks(id, FoundationGrade);
  if (unlocks.hasPassive) {
    GameData::Instance().AddPassiveAdvance(id, GlobalCacheData::GetIdToPassiveAdvanceData<T>(std::to_string(id)));
  }
  RecordList<T> upgrades;
  for (const int upgrade : unlocks.upgrades) {
    upgrades.push_back(GlobalCacheData::GetIdToAdvanceStrData<T>(std::to_string(upgrade), false));
  }
  return upgrades;
}

/// The very records that `SetGameNeedPassiveSkill<T>` made.
template <class T = AdvancedSkill>
RecordList<T> GetAllPassiveSkill(int id) {
  RecordList<T> passives;
  for (const auto& [weapon, passive] : GameData::Instance().GetAllAlrePassiveSkill()) {
    if (passive->ID == id) passives.push_back(std::static_pointer_cast<T>(passive));
  }
  return passives;
}

/// Offers the next level-up that waits, if there is one.
void ComeSkillUpraQueue();

// Assistants.

/// Reads the shards, unless that has been done. After a failure there are none, and the next call tries again.
void LoadAssistantStar();
std::shared_ptr<AssistantRisingStar> GetAssistantStar(int id);
/// The shards that recruiting, or else the next star, costs; 0 at five stars.
int GetShardRequirement(const PlayerBase& assistant);
/// Adds shards, raises the notices that they call for, and saves.
void ModifityAssisStar(int id, int count);

/// Gets the cached records after a rise, and two nulls when there was none.
using RisingStarAction = std::function<void(std::shared_ptr<PlayerBase>, std::shared_ptr<AssistantRisingStar>)>;
/// Recruits the assistant or adds a star. That reaches the disk with the next `GameQuitEvent`.
void RisingStarFunction(const RisingStarAction& RisStarAc, int id);

/// Saves the shards and the characters, if they have loaded.
void GameQuitEvent();
/// Ends the listening for `AssistantRisingStarEvent` that the first `AddGameCacheData` began.
void StopAssistantStarEvent();

/// Writes any text as a JSON file of the data folder, in the background. A failure is only logged.
Task<> SaveJsonData(std::string jsonFileName, std::string jsonData);

}  // namespace GameControl

namespace ExcelUtility {

/// The weapon upgrade written into the workbooks "Skill" and "AdvancedSkill" rather than into the lists. No folder
/// holds those workbooks, so it fails before any change; nothing calls it.
Task<> SetSkillDataInExcel(SkillUpgrading skillUpgrading);

}  // namespace ExcelUtility
