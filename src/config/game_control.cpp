/*
 * Changes the progress held in the cached records and saves it: bought weapon levels, shards and
 * stars. Won shards arrive as an event, are added to the cached record, saved together with the
 * characters, and only then announced. A rise spends shards in memory and leaves the saving to a
 * later call. The shard list is shared by all of this and has to be loaded first, since the
 * lookups find nothing until then. Weapon levels are applied only after the lists they change have
 * proved whole.
 */
#include "config/game_control.h"

#include "config/global_base_data.h"
#include "config/progress_cells.h"
#include "config/table_readers.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/tasks/background.h"
#include "framework/events/lobby_events.h"
#include "framework/global_event_data.h"
#include "framework/parse_load_json.h"

namespace GameControl {
namespace {

using GlobalCacheData::SavedList;

constexpr std::string_view kShardList = "AssistantRisingStar";

// A negative gain counts as 0, so a level can raise a value but never lower it.
void AddIfPositive(int& value, int gain) { value = SaturatingAdd(value, std::max(gain, 0)); }
void AddIfPositive(float& value, float gain) { value += std::max(gain, 0.0f); }

// The gains are added to what the skill has now, so a level applied twice counts twice: a damage
// of 10 with a gain of 5 becomes 15, then 20. Only the grade is replaced.
void ApplyLevel(Skill& skill, const SkillUpgrading& level) {
  AddIfPositive(skill.DamageValue, level.Damage);
  AddIfPositive(skill.PenetrationQuantity, level.PenetrationNumber);
  AddIfPositive(skill.SkillCooldown, level.Cooling);
  AddIfPositive(skill.SkillRange, level.DamageRange);
  AddIfPositive(skill.RangeInjury, static_cast<float>(level.RangeDamageValue));
  AddIfPositive(skill.NumberOfInjuries, level.NumberOfInjuries);
  AddIfPositive(skill.DamageInterval, level.DamageInterval);
  skill.FoundationGrade = level.PostUpgradeLevel;
}

/// False when the level names no cached upgrade.
bool ApplyLevelToUpgrade(const SkillUpgrading& level) {
  // Any other kind of change leaves the upgrade as it is, but the result is still true when the
  // upgrade is cached, so the list is saved all the same.
  enum Change { kClearPercentage = 1, kClearScale = 2 };
  if (level.AdvancedSkillChangeEffect <= 0) return false;
  GlobalCacheData::RequireWhole(SavedList::Upgrades);
  const auto upgrade = GlobalCacheData::GetAllAdvanceSkill().ValueOr(std::to_string(level.AdvancedSkillChangeEffect));
  if (upgrade && level.ChangeEffectEnumeration == kClearPercentage) upgrade->PercentageChange = 0;
  if (upgrade && level.ChangeEffectEnumeration == kClearScale) upgrade->SkillEntityScale = 0;
  return upgrade != nullptr;
}

// An id that is in either list is passed over. It is recorded before the event goes out, so a
// listener that leads back here does not count it twice.
void AnnounceOnce(int id) {
  std::vector<int>& announced = GlobalBaseData::alreadyPlayerId;
  if (GlobalData::AssistantArray.Contains(id) || std::ranges::count(announced, id) > 0) return;
  announced.push_back(id);
  ++GlobalBaseData::UpBattleCount;
  EventCenter::TriggerEvent<RoleUpStarEvent>();
}

void JudgeStarRecuire(int id, const AssistantRisingStar& shards) {
  constexpr std::array kStarUpDots = {4, 1};
  const auto assistant = GlobalCacheData::GetAllPlayerBaseData().ValueOr(id);
  if (!assistant) return;
  if (assistant->IsRecruited()) AnnounceOnce(assistant->ID);
  if (shards.CurrDebrisCount < GetShardRequirement(*assistant)) return;
  if (assistant->IsRecruited()) {
    for (const int dot : kStarUpDots) EventCenter::TriggerEvent(PointNoticeEvent{.Num = dot, .isShow = true});
  }
  // Reached with enough shards whether or not the assistant is recruited; the dots above are for
  // recruited ones alone.
  GlobalBaseData::AddTeamMemberQueueData(1);
  GlobalBaseData::AddDicQueueData(GlobalBaseData::kAssistantNotice, 1);
}

void AssisRisStartAddData(const AssistantRisingStarEvent& gain) {
  // Without this, a gain that comes before the list is loaded would find no record and be lost.
  LoadAssistantStar();
  ModifityAssisStar(gain.id, gain.count);
}

bool TryRiseStar(PlayerBase& assistant, AssistantRisingStar& shards) {
  Log::Info("判断是否够升星了:{0}  助手ID:{1}  当前星级: {0}", assistant.CurrentStar, assistant.ID);
  if (assistant.CurrentStar >= PlayerBase::kMaxStar) return false;
  // Taken before the star changes, because the requirement depends on the current star.
  const int need = GetShardRequirement(assistant);
  Log::Info("判断是否够升星-碎片个数:{}   toltalCount:{}", shards.CurrDebrisCount, need);
  if (shards.CurrDebrisCount < need) return false;
  // Recruiting jumps to the initial star, and later rises add one: from 0 with an initial 3,
  // max(1, 3) gives 3; from 3, max(4, 3) gives 4.
  assistant.CurrentStar = std::max(assistant.CurrentStar + 1, assistant.InitialStar);
  shards.CurrDebrisCount -= need;
  return true;
}

}  // namespace

Task<> SingleLoadJson() { return GlobalCacheData::InitReadData(); }

Task<> AddGameCacheData(bool isFirst) {
  ClearGameCacheData();
  // Started here and awaited at the end, so the reload is under way while the first start reads
  // its own data.
  const Task<> reloaded = GlobalCacheData::InitAllConfigData();
  GameData::Instance().ClearPassiveSkill();
  if (isFirst) {
    EventCenter::StartListenToEvent<AssistantRisingStarEvent>(&AssisRisStartAddData);
    co_await GlobalCacheData::ReadSingleData();
    // Read now, so that damage to the file stops the start instead of swallowing the first shards won.
    LoadAssistantStar();
  }
  co_await reloaded;
}

void ClearGameCacheData() {
  GlobalCacheData::ClearReloadedData();
  // Raised after the emptying, so listeners find the skills already gone.
  EventCenter::TriggerEvent<GameCacheClearedEvent>();
}

Task<> SetSkillDataInExcel(SkillUpgrading skillUpgrading) {
  GlobalCacheData::RequireWhole(SavedList::Skills);
  const auto skill = GlobalCacheData::GetAllBasicSkillData().At(skillUpgrading.BasicSkill);
  // Has to come before `ApplyLevel`: its check of the upgrade list can still fail, and the skill
  // would then stay raised in memory for a level that was refused.
  const bool changesUpgrade = ApplyLevelToUpgrade(skillUpgrading);
  ApplyLevel(*skill, skillUpgrading);
  co_await GlobalCacheData::Save(SavedList::Skills);
  Log::Info("Skill写入完毕");
  if (changesUpgrade) co_await GlobalCacheData::Save(SavedList::Upgrades);
  const int activated = skillUpgrading.EffectiveEffect;
  if (activated <= 0) co_return;
  // Comes last, so the effect is not recorded when one of the saves before it has failed.
  co_await ExcelUtility::SetSkillValidationExcelData(ExcelUtility::kStartUpgradesWorkbook, std::to_string(activated));
  Log::Info("SkillValidation写入完毕");
}

// The entries are shared with the cache, so changing one changes it for everybody. The ID limit is
// exclusive: 1999 can be in the pool, 2000 cannot.
RecordList<AdvanceSkillBase> GetAllSkillToAdvance(int id) {
  constexpr int kPoolIdLimit = 2000;
  RecordList<AdvanceSkillBase> pool;
  for (const auto& [key, row] : GlobalCacheData::GetAllAdvanceSkill()) {
    if (row->AdaptiveSkill == id && row->ID < kPoolIdLimit && row->PreSkillLevel > 0) pool.push_back(row);
  }
  return pool;
}

LobbyUnlocks GetLobbyUnlocks(int id, int grade) {
  LobbyUnlocks unlocks;
  for (const RowText& row : ExcelUtility::GetAllSkillUpgradingInExcel(id)) {
    const auto level = ClassFactory::CreateClass<SkillUpgrading>(row);
    // With a grade of 3, the rows that lead to levels 1, 2 and 3 count and the row for 4 is
    // skipped. One row can give both a passive and an upgrade.
    if (grade < level->PostUpgradeLevel) continue;
    if (level->EffectiveEffect != kEmptyCell) unlocks.hasPassive = true;
    if (level->UnlockAdvance != kEmptyCell) unlocks.upgrades.push_back(level->UnlockAdvance);
  }
  return unlocks;
}

void ComeSkillUpraQueue() {
  GlobalEventData& queues = GlobalEventData::Instance();
  Log::Info("从技能升级队列里取数据:{}", queues.LevelQueue.size());
  if (queues.ComeLevelQueueTakeData() > 0) EventCenter::TriggerEvent(LevelUpEvent{.skills = {}, .index = 1});
}

void LoadAssistantStar() {
  if (GlobalCacheData::AssistantRisingStarDic()) return;
  // Filled aside and moved into the cache at the end. A failed read or a repeated id thus leaves
  // the cache unset, which is what lets the next call try again.
  RecordMap<int, AssistantRisingStar> shards;
  for (const auto& row : ParseLoadJson::Instance().LoadJsonConvertEntiy<AssistantRisingStar>(kShardList)) {
    if (shards.TryAdd(row->RoleID, row)) continue;
    throw DamagedFileError(Folders::Data() / fmt::format("{}.json", kShardList),
                           fmt::format("RoleID {} is repeated", row->RoleID));
  }
  GlobalCacheData::AssistantRisingStarDic() = std::move(shards);
}

// Null has two meanings here: the list is not loaded, or it has no record for this id.
std::shared_ptr<AssistantRisingStar> GetAssistantStar(int id) {
  const auto& shards = GlobalCacheData::AssistantRisingStarDic();
  return shards ? shards->ValueOr(id) : nullptr;
}

int GetShardRequirement(const PlayerBase& assistant) {
  // The constants are running totals, counted from one star. With 10, 30, 60, recruiting at an
  // initial 2 stars costs 30, and going from 2 to 3 costs 60 - 30 = 30.
  const std::vector<int> totals = GlobalCacheData::GetListConstant(GameConstants::kStarShards);
  const auto totalFor = [&](int star) {
    // A list of constants that is too short is reported as bad data instead of being read past its
    // end.
    if (star < 1 || star > std::ssize(totals)) throw DataError("there is no shard total for {} stars", star);
    return totals[star - 1];
  };
  // A save may hold a senseless count of stars: an assistant has at least one.
  if (!assistant.IsRecruited()) return totalFor(std::max(assistant.InitialStar, 1));
  if (assistant.CurrentStar >= PlayerBase::kMaxStar) return 0;
  const int star = std::max(assistant.CurrentStar, 1);
  return totalFor(star + 1) - totalFor(star);
}

// An id without a record gains nothing and raises no notice, but the save still takes place.
void ModifityAssisStar(int id, int count) {
  const auto shards = GetAssistantStar(id);
  if (shards) {
    shards->CurrDebrisCount = SaturatingAdd(shards->CurrDebrisCount, count);
    Log::Info("更改助手升星数据:{}   count:{}", id, shards->CurrDebrisCount);
  }
  // Before the notices, whose listeners may throw.
  GameQuitEvent();
  if (shards) JudgeStarRecuire(id, *shards);
}

void RisingStarFunction(const RisingStarAction& RisStarAc, int id) {
  const auto assistant = GlobalCacheData::GetAllPlayerBaseData().ValueOr(id);
  const auto shards = GetAssistantStar(id);
  // The rise happens before the callback is looked at, so an empty callback still spends the
  // shards.
  const bool hasRisen = assistant && shards && TryRiseStar(*assistant, *shards);
  if (!RisStarAc) return;
  if (!hasRisen) return RisStarAc(nullptr, nullptr);
  Log::Info("判断是否够升星-可以升星的:PlayerBase");
  RisStarAc(assistant, shards);
}

void GameQuitEvent() {
  // A list that was never loaded is skipped, so it cannot replace the stored shards with nothing.
  if (const auto& shards = GlobalCacheData::AssistantRisingStarDic()) {
    IgnoringFailure(ParseLoadJson::Instance().SaveJsonData(kShardList, RecordsOf(*shards)));
  }
  const size_t characters = GlobalCacheData::GetAllPlayerBaseData().size();
  // Characters that are absent or only partly loaded are not written, as that would drop the
  // others from the file.
  if (characters > 0 && GlobalCacheData::IsWhole(SavedList::Characters)) {
    IgnoringFailure(GlobalCacheData::Save(SavedList::Characters));
  }
  Log::Info("保存玩家数据:{}", characters);
}

void StopAssistantStarEvent() { EventCenter::StopListenToEvent<AssistantRisingStarEvent>(&AssisRisStartAddData); }

Task<> SaveJsonData(std::string jsonFileName, std::string jsonData) try {
  const auto file = Folders::Inside(Folders::Data(), jsonFileName + ".json");
  // The handler below catches this too, so a name that leads out of the folder is logged like a
  // failed write and nothing is written.
  if (!file) throw FileError("{} is outside the data folder", jsonFileName);
  co_await Background::RunInLane(file->native(), [file = *file, jsonData] { SaveFile(file, jsonData); });
  Log::Info("JSON data saved to file: {}", file->native());
} catch (const FileError& error) {
  Log::Error("Failed to write JSON data to file: {}", error.what());
}

}  // namespace GameControl

namespace ExcelUtility {

// "Skill" and "AdvancedSkill" are workbooks of no folder, so this form fails at its first write, before it has changed
// anything; the lobby upgrades weapons through the lists instead (`GameControl::SetSkillDataInExcel`).
Task<> SetSkillDataInExcel(SkillUpgrading skillUpgrading) {
  GlobalCacheData::RequireWhole(GlobalCacheData::SavedList::Skills);
  // A copy, so the cached skill keeps its values whatever becomes of the write.
  Skill skill = *GlobalCacheData::GetAllBasicSkillData().At(skillUpgrading.BasicSkill);
  GameControl::ApplyLevel(skill, skillUpgrading);
  co_await SaveExcelData("Skill", CellTexts(skill.Fields()));
  Log::Info("Skill写入完毕");
  if (skillUpgrading.AdvancedSkillChangeEffect > 0) {
    GlobalCacheData::RequireWhole(GlobalCacheData::SavedList::Upgrades);
    const auto cached =
        GlobalCacheData::GetAllAdvanceSkill().At(std::to_string(skillUpgrading.AdvancedSkillChangeEffect));
    co_await SaveExcelData("AdvancedSkill", CellTexts(cached->Fields()));
    Log::Info("AdvancedSkill写入完毕");
  }
  if (skillUpgrading.EffectiveEffect <= 0) co_return;
  co_await SetSkillValidationExcelData(ExcelUtility::kStartUpgradesWorkbook,
                                       std::to_string(skillUpgrading.EffectiveEffect));
  Log::Info("SkillValidation写入完毕");
}

}  // namespace ExcelUtility
