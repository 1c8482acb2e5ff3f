#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/records/advance_skill_base.h"
#include "config/records/ai_base.h"
#include "config/records/effect_base.h"
#include "config/records/equipment.h"
#include "config/records/game_constants.h"
#include "config/records/player_base.h"
#include "config/records/primary_cannon_upgrade.h"
#include "config/records/rewards.h"
#include "config/records/skill.h"
#include "config/records/treasure_chest.h"
#include "engine/tasks/task.h"

// The battle's classes. Each derives from its stored record, and has an `Init()` that readies a copy.
class AdvancedSkill;
class AI;
class BasicsEffect;
class BasicsSkill;
class Player;

template <class Key, class T>
using RecordMap = OrderedMap<Key, std::shared_ptr<T>>;
template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;

template <class Key, class T>
RecordList<T> RecordsOf(const RecordMap<Key, T>& map) {
  RecordList<T> records;
  for (const auto& [key, record] : map) records.push_back(record);
  return records;
}

/// The records of the JSON lists and the items, by id. Main thread only. A getter yields null for an unknown id.
///
/// A list is read in the background and published whole. Whoever asks for one whose load is still under way finishes
/// that load on the spot, so nobody ever sees, or saves, a table that is half there.
namespace GlobalCacheData {

// Loading. Each task ends when its lists are published, or fails with the first that cannot be read.

/// Skills and characters.
Task<> InitReadData();
/// Skills, upgrades and effects: what a defeat reloads.
Task<> InitAllConfigData();
/// Items and chips inside the call; then enemies, constants, chests and cannons.
Task<> ReadSingleData();
/// Empties what `InitAllConfigData` fills, but for the passives.
void ClearReloadedData();

// Saving. A list that has not loaded whole is never saved: that is an `Error`, thrown by the call.

enum class SavedList { Skills, Upgrades, Characters };

bool IsWhole(SavedList list);
void RequireWhole(SavedList list);
Task<> Save(SavedList list);

// The live tables. Changing a record here changes every later copy.

/// As saved, without the running battle's raises.
RecordMap<int, Skill>& GetAllBasicSkillData();
/// Changes last until the reload after a defeat.
RecordMap<int, EffectBase>& GetAllEffectData();
RecordMap<std::string, AdvanceSkillBase>& GetAllAdvanceSkill();
RecordMap<std::string, AdvanceSkillBase>& GetAllPassiveAdvance();
RecordMap<int, PlayerBase>& GetAllPlayerBaseData();
RecordMap<std::string, Equipmentattributes>& GetAllEquipment();
RecordMap<int, AIBase>& GetALLAI();
/// By `RewardID`.
RecordMap<int, BasicsProperty>& GetAllBasicProperty();
/// Each cannon's levels.
const OrderedMap<int, RecordList<PrimaryCannonUpgrade>>& PrimaryCannonUpgradeConfig();
/// By `RoleID`. None until `GameControl::LoadAssistantStar` has read it whole.
std::optional<RecordMap<int, AssistantRisingStar>>& AssistantRisingStarDic();

// A battle's raises of skills that are not yet copied. They lie over the table: copies see them, and no save does.

/// The record to raise.
std::shared_ptr<Skill> EditSkillForBattle(int id);
/// For the battle's teardown.
void DropBattleSkills();
/// With the running battle's raises.
std::shared_ptr<const Skill> GetCurrentSkill(int id);

// Shared records.

std::shared_ptr<const AIBase> GetAIData(int id);
std::shared_ptr<GameConstants> GetGameConstantsData(int id);
/// These throw a `DataError` when the constant is missing or is no such number.
int GetIntConstant(GameConstants::Id id);
float GetFloatConstant(GameConstants::Id id);
std::vector<int> GetListConstant(GameConstants::Id id);
/// The item whose `RewardID`, not `ID`, is `id`.
std::shared_ptr<BasicsProperty> GetBasicPropertyData(int id);
std::shared_ptr<Equipmentattributes> GetIdToEquipData(const std::string& id);
/// The ids of the chips of that quality.
std::vector<std::string> GetIdToEquipQuality(int quality);
/// Throws a `DataError` when there is no such chest.
std::shared_ptr<TreasureChest> GetTreasureChest(int type, int level);
const RecordList<TreasureChestPool>* GetTreasureChestRandomLibrary(int randomLibraryID);
/// The `SkillUpgrading` row that takes a cannon's location (0 is its core) from `level` to the next; 0 for none.
int GetPrimaryCannonSkillId(int primaryCannonId, int location, int level);

// Private copies, readied by their `Init()` when `isCreate`. `T` may also be the stored record itself.

template <class T, class Stored>
std::shared_ptr<T> CopyAs(const std::shared_ptr<Stored>& stored, [[maybe_unused]] bool isCreate) {
  if (!stored) return nullptr;
  auto copy = std::make_shared<T>();
  static_cast<std::remove_const_t<Stored>&>(*copy) = *stored;
  if constexpr (requires { copy->Init(); }) {
    if (isCreate) copy->Init();
  }
  return copy;
}

template <class T, class Stored>
std::shared_ptr<T> CopyOrBlank(const std::shared_ptr<Stored>& stored) {
  return stored ? CopyAs<T>(stored, false) : std::make_shared<T>();
}

template <class T = BasicsSkill>
std::shared_ptr<T> GetBasicsSkillData(int id, bool isCreate) {
  return CopyAs<T>(GetCurrentSkill(id), isCreate);
}

template <class T = BasicsEffect>
std::shared_ptr<T> GetBasicsEffectData(int id) {
  return CopyAs<T>(GetAllEffectData().ValueOr(id), true);
}

/// Passives are not found here.
template <class T = AdvancedSkill>
std::shared_ptr<T> GetIdToAdvanceStrData(const std::string& id, bool isCreate) {
  return CopyAs<T>(GetAllAdvanceSkill().ValueOr(id), isCreate);
}

/// Never readied, and blank instead of null.
template <class T = AdvancedSkill>
std::shared_ptr<T> GetIdToPassiveAdvanceData(const std::string& id) {
  return CopyOrBlank<T>(GetAllPassiveAdvance().ValueOr(id));
}

template <class T = AI>
std::shared_ptr<T> GetAIData(int id, bool isCreate) {
  return CopyAs<T>(GetAIData(id), isCreate);
}

template <class T = Player>
std::shared_ptr<T> GetPlayerBaseData(int id, bool isCreate) {
  return CopyAs<T>(GetAllPlayerBaseData().ValueOr(id), isCreate);
}

/// Never readied, and blank instead of null.
template <class T = Assistant>
std::shared_ptr<T> GetPlayerBaseTypeData(int id) {
  return CopyOrBlank<T>(GetAllPlayerBaseData().ValueOr(id));
}

// These add a record, or replace the one of that key.

void AddBasicsPropertyData(int id, std::shared_ptr<BasicsProperty> record);
void AddPlayerBaseData(int id, std::shared_ptr<PlayerBase> record);
void AddPassiveAdvanceData(const std::string& id, std::shared_ptr<AdvanceSkillBase> record);
void AddAdvanceSkillData(const std::string& id, std::shared_ptr<AdvanceSkillBase> record);
void AddEquipData(const std::string& id, std::shared_ptr<Equipmentattributes> record);
void AddBasicsEffectData(int id, std::shared_ptr<EffectBase> record);
void AddBasicsSkillData(int id, std::shared_ptr<Skill> record);
void AddAIData(int id, std::shared_ptr<AIBase> record);

// These only replace.

void ModifityBasicsEffectData(int id, std::shared_ptr<EffectBase> record);
void ModifityBasicsSkillData(int id, std::shared_ptr<Skill> record);

}  // namespace GlobalCacheData
