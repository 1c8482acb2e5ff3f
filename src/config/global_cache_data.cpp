/*
 * Keeps the game's record tables in one `Caches` object and hands out live references to them. A
 * chain of `ListLoader`s reads the JSON lists in the background, one after another, while a getter
 * that comes too early reads its list at once and so overtakes the chain. Version numbers decide
 * which of the two may publish. Items and chips have no loader and are read inside
 * `ReadSingleData`. Saves go through `RequireWhole`, and a battle's raised skills lie in a
 * separate table that no save reads.
 */
#include "config/global_cache_data.h"

#include "config/table_readers.h"
#include "engine/core/log.h"
#include "engine/tasks/background.h"
#include "framework/parse_load_json.h"

namespace {

/// The loading of one list: read on any thread, and published whole on the main one.
class ListLoader {
 public:
  ListLoader(std::string_view name, float delay) : name_(name), delay_(delay) {}

  std::string_view Name() const { return name_; }
  /// Runs the loaders one after another. After a failure the rest keep what they had.
  static Task<> RunChain(std::vector<ListLoader*> loaders);

  // Finishes a due load first, so the answer is false only after a failed read, an `Invalidate`,
  // or when no load was ever asked for.
  bool IsWhole() {
    FinishLoad();
    return isWhole_;
  }
  /// The records are no longer the file's. A load under way is dropped.
  void Invalidate() { EndLoads(false); }

 protected:
  using Publish = std::function<void()>;

  ~ListLoader() = default;
  // May run off the main thread, so it must leave the live table alone; the function it returns
  // makes the change.
  virtual Publish Read() = 0;
  void FinishLoad();

 private:
  Task<> Load(int version);
  void Accept(const Publish& publish);
  void EndLoads(bool isWhole);

  // Only a view: the name must outlive the loader, as the literals in `Caches` do.
  std::string_view name_;
  float delay_;
  // A chain has announced this load, and no getter has tried it yet.
  bool isDue_ = false;
  // Set by a published read and cleared by `Invalidate`. Edits to the records leave it as it is.
  bool isWhole_ = false;
  /// A load that began at an earlier version has been overtaken.
  int version_ = 0;
};

// Marks all lists as due before the first is read, so a getter can already finish one that is late
// in the chain. The versions are taken now for the same reason: if a getter publishes the second
// list while the first is loading, its version goes from 0 to 1, and the chain's turn with 0 does
// nothing.
Task<> ListLoader::RunChain(std::vector<ListLoader*> loaders) {
  std::vector<int> versions;
  for (ListLoader* loader : loaders) {
    loader->isDue_ = true;
    versions.push_back(loader->version_);
  }
  try {
    for (size_t i = 0; i < loaders.size(); ++i) co_await loaders[i]->Load(versions[i]);
  } catch (const Error&) {
    // Lists whose turn never came must not stay due, or a later getter would still read them.
    for (ListLoader* loader : loaders) loader->isDue_ = false;
    throw;
  }
}

Task<> ListLoader::Load(int version) {
  co_await RealSeconds(delay_);
  // Saves the background read when a getter, another chain or `Invalidate` got there during the
  // delay.
  if (version != version_) co_return;
  const Publish publish = co_await Background::RunInLane(ParseLoadJson::LaneOf(Name()), [this] { return Read(); });
  // Checked again because the same can happen during the read. Publishing then would overwrite
  // edits made since, or refill a table that was just cleared.
  if (version == version_) Accept(publish);
}

void ListLoader::FinishLoad() {
  // The flag is cleared before the read, so a broken file is tried once here and not at every
  // getter call. A failure leaves `version_` alone, so the chain's own load still runs.
  if (!std::exchange(isDue_, false)) return;
  try {
    Accept(Read());
  } catch (const Error& error) {
    // The chain meets the same error, and fails with it.
    Log::Error("{}", error.what());
  }
}

void ListLoader::Accept(const Publish& publish) {
  publish();
  EndLoads(true);
}

// Raising the version is what makes loads already under way drop their result, after a publish as
// well as after an `Invalidate`.
void ListLoader::EndLoads(bool isWhole) {
  isDue_ = false;
  isWhole_ = isWhole;
  ++version_;
}

template <class T>
RecordList<T> ReadList(std::string_view name) {
  return ParseLoadJson::Instance().LoadJsonConvertEntiy<T>(name);
}

/// A list, as `Index` files its records.
template <class T, auto Index>
class CachedList final : public ListLoader {
 public:
  using Contents = decltype(Index(RecordList<T>()));
  using ListLoader::ListLoader;

  // A reload assigns into the same object, so the reference stays good, but iterators and
  // references to entries do not. A record held by its shared pointer lives on.
  Contents& Get() {
    FinishLoad();
    return contents_;
  }

 private:
  Publish Read() override {
    // Built apart from `contents_`, which the main thread may be using meanwhile. The shared
    // pointer lets the function be copied without copying the table; it may be called only once,
    // since it moves the table out.
    const auto built = std::make_shared<Contents>(Index(ReadList<T>(Name())));
    return [this, built] { contents_ = std::move(*built); };
  }

  Contents contents_;
};

// When an ID is repeated, the last record wins.
template <class T>
RecordMap<int, T> ById(const RecordList<T>& records) {
  RecordMap<int, T> index;
  for (const auto& record : records) index[record->ID] = record;
  return index;
}

// Each group keeps the order of the file, which `GetPrimaryCannonSkillId` relies on to find a
// level by its position.
template <class T, int T::*Key>
OrderedMap<int, RecordList<T>> GroupedBy(const RecordList<T>& records) {
  OrderedMap<int, RecordList<T>> groups;
  for (const auto& record : records) groups[(*record).*Key].push_back(record);
  return groups;
}

// The three members share the same record objects, so editing a record through a map also changes
// what a save writes. Adding or replacing one must go through `AddAdvanceRow`.
struct AdvanceSkills {
  /// Every row of the file, cached or not, so that a save loses none.
  RecordList<AdvanceSkillBase> rows;
  RecordMap<std::string, AdvanceSkillBase> upgrades;
  RecordMap<std::string, AdvanceSkillBase> passives;
};

// A row without a name is a passive whatever its ID. A named row is an upgrade up to 9999; a named
// row 10000 is kept only in `rows`, so no getter finds it, but a save still writes it.
AdvanceSkills SortAdvanceSkills(const RecordList<AdvanceSkillBase>& rows) {
  constexpr int kLastUpgradeId = 9999;
  Log::Info("读取进阶技能数据-inti:{}", rows.size());
  AdvanceSkills skills;
  skills.rows = rows;
  for (const auto& row : rows) {
    if (row->Name.empty()) {
      skills.passives[std::to_string(row->ID)] = row;
    } else if (row->ID <= kLastUpgradeId) {
      skills.upgrades[std::to_string(row->ID)] = row;
    }
  }
  return skills;
}

// Type 2, level 15 gives 2000015. Keys are unique while levels stay within 0 to 999999: type 1
// with level 1000000 would meet type 2 with level 0. The 64-bit factor keeps large types from
// overflowing an int.
std::int64_t ChestKey(int type, int level) { return type * std::int64_t{1'000'000} + level; }

RecordMap<std::int64_t, TreasureChest> ByTypeAndLevel(const RecordList<TreasureChest>& rows) {
  Log::Info("ReadTreasureChestData");
  RecordMap<std::int64_t, TreasureChest> chests;
  for (const auto& chest : rows) chests[ChestKey(chest->Type, chest->Level)] = chest;
  return chests;
}

template <class T>
using ListById = CachedList<T, ById<T>>;
template <class T, int T::*Key>
using GroupedList = CachedList<T, GroupedBy<T, Key>>;

// The second argument of each loader is the pause in seconds before its background read; a getter
// does not wait for it.
struct Caches : Singleton<Caches> {
  ListById<Skill> skills{"Skill", 0.01f};
  CachedList<AdvanceSkillBase, SortAdvanceSkills> advanceSkills{"AdvancedSkill", 0.02f};
  ListById<EffectBase> effects{"Effect", 0.03f};
  ListById<AIBase> enemies{"AI", 0.02f};
  ListById<GameConstants> constants{"GameConstants", 0.03f};
  ListById<PlayerBase> characters{"PlayData", 0.01f};
  CachedList<TreasureChest, ByTypeAndLevel> chests{"TreasureChest", 0.001f};
  GroupedList<TreasureChestPool, &TreasureChestPool::RandomLibraryID> libraries{"TreasureChestPool", 0.001f};
  GroupedList<PrimaryCannonUpgrade, &PrimaryCannonUpgrade::BasicSkills> cannons{"PrimaryCannonUpgrade", 0.001f};

  RecordMap<int, BasicsProperty> items;
  RecordMap<std::string, Equipmentattributes> chips;
  std::optional<RecordMap<int, AssistantRisingStar>> shards;
  RecordMap<int, Skill> battleSkills;
};

Caches& Cache() { return Caches::Instance(); }

// The table is swapped in at the end, so an error on the way leaves the old items in place.
void ReadPropertyData() {
  RecordMap<int, BasicsProperty> items;
  for (const RowText& row : ExcelUtility::GetAllPropertyDataInExcel()) {
    const auto item = ClassFactory::CreateClass<BasicsProperty>(row);
    items[item->RewardID] = item;
  }
  Log::Info("读取道具数据:{}", items.size());
  Cache().items = std::move(items);
}

void ReadEquipmentData() {
  RecordMap<std::string, Equipmentattributes> chips;
  for (const auto& chip : ReadList<Equipmentattributes>("Equipment")) chips[std::to_string(chip->ID)] = chip;
  Log::Info("读取装备数据:{}", chips.size());
  Cache().chips = std::move(chips);
}

// Whatever is not named here counts as `Characters`, and `Save` does likewise, so a new
// `SavedList` value needs a branch in both.
ListLoader& LoaderOf(GlobalCacheData::SavedList list) {
  using enum GlobalCacheData::SavedList;
  if (list == Skills) return Cache().skills;
  if (list == Upgrades) return Cache().advanceSkills;
  return Cache().characters;
}

const std::string& ConstantText(int id) { return Cache().constants.Get().At(id)->ConstantsData; }

// An unknown id changes nothing, and the record is dropped.
template <class T>
void Replace(RecordMap<int, T>& records, int id, std::shared_ptr<T> record) {
  if (records.Contains(id)) records[id] = std::move(record);
}

/// Keeps the rows that a save writes in step with the table.
void AddAdvanceRow(std::shared_ptr<AdvanceSkillBase>& place, std::shared_ptr<AdvanceSkillBase> record) {
  RecordList<AdvanceSkillBase>& rows = Cache().advanceSkills.Get().rows;
  // For a new id `place` is null and no row goes. Otherwise the old row is removed and its
  // successor goes to the end: replacing A in A, B, C with D gives B, C, D.
  std::erase(rows, place);
  rows.push_back(place = std::move(record));
}

}  // namespace

namespace GlobalCacheData {

Task<> InitReadData() { return ListLoader::RunChain({&Cache().skills, &Cache().characters}); }

Task<> InitAllConfigData() { return ListLoader::RunChain({&Cache().skills, &Cache().advanceSkills, &Cache().effects}); }

// Not a coroutine itself: items and chips are in place before the task exists, and an error in
// reading them leaves the call, not the task.
Task<> ReadSingleData() {
  ReadPropertyData();
  ReadEquipmentData();
  Caches& cache = Cache();
  return ListLoader::RunChain({&cache.enemies, &cache.constants, &cache.chests, &cache.libraries, &cache.cannons});
}

// Invalidates before clearing, because the getters below would otherwise finish a due load just to
// empty it. It also bars saving, so the emptied tables cannot overwrite their files before a
// reload.
void ClearReloadedData() {
  Cache().effects.Invalidate();
  Cache().skills.Invalidate();
  Cache().advanceSkills.Invalidate();
  GetAllEffectData().Clear();
  GetAllBasicSkillData().Clear();
  GetAllAdvanceSkill().Clear();
  DropBattleSkills();
}

bool IsWhole(SavedList list) { return LoaderOf(list).IsWhole(); }

void RequireWhole(SavedList list) {
  if (!IsWhole(list)) throw Error("{}.json has not been loaded, so it cannot be saved", LoaderOf(list).Name());
}

Task<> Save(SavedList list) {
  RequireWhole(list);
  const auto save = [list](const auto& records) {
    return ParseLoadJson::Instance().SaveJsonData(LoaderOf(list).Name(), records);
  };
  if (list == SavedList::Skills) return save(RecordsOf(GetAllBasicSkillData()));
  // Writes `rows` and not the two maps, which lack the named rows above the upgrade limit.
  if (list == SavedList::Upgrades) return save(Cache().advanceSkills.Get().rows);
  return save(RecordsOf(GetAllPlayerBaseData()));
}

RecordMap<int, Skill>& GetAllBasicSkillData() { return Cache().skills.Get(); }
RecordMap<int, EffectBase>& GetAllEffectData() { return Cache().effects.Get(); }
RecordMap<std::string, AdvanceSkillBase>& GetAllAdvanceSkill() { return Cache().advanceSkills.Get().upgrades; }
RecordMap<std::string, AdvanceSkillBase>& GetAllPassiveAdvance() { return Cache().advanceSkills.Get().passives; }
RecordMap<int, PlayerBase>& GetAllPlayerBaseData() { return Cache().characters.Get(); }
RecordMap<std::string, Equipmentattributes>& GetAllEquipment() { return Cache().chips; }
RecordMap<int, AIBase>& GetALLAI() { return Cache().enemies.Get(); }
RecordMap<int, BasicsProperty>& GetAllBasicProperty() { return Cache().items; }
const OrderedMap<int, RecordList<PrimaryCannonUpgrade>>& PrimaryCannonUpgradeConfig() { return Cache().cannons.Get(); }
std::optional<RecordMap<int, AssistantRisingStar>>& AssistantRisingStarDic() { return Cache().shards; }

// The copy is made without `Init()`, and later calls go on with the same one, so raises add up.
// Null when the id is in neither table.
std::shared_ptr<Skill> EditSkillForBattle(int id) {
  if (const auto saved = GetAllBasicSkillData().ValueOr(id))
    Cache().battleSkills.TryAdd(id, CopyAs<Skill>(saved, false));
  return Cache().battleSkills.ValueOr(id);
}

void DropBattleSkills() { Cache().battleSkills.Clear(); }

// A raised copy hides the saved record until `DropBattleSkills`.
std::shared_ptr<const Skill> GetCurrentSkill(int id) {
  return Cache().battleSkills.ValueOr(id, GetAllBasicSkillData().ValueOr(id));
}

std::shared_ptr<const AIBase> GetAIData(int id) { return GetALLAI().ValueOr(id); }

std::shared_ptr<GameConstants> GetGameConstantsData(int id) { return Cache().constants.Get().ValueOr(id); }

int GetIntConstant(GameConstants::Id id) {
  return ReadingAt("GameConstants.json", [id] { return ParseInt(ConstantText(id)); });
}

float GetFloatConstant(GameConstants::Id id) {
  return ReadingAt("GameConstants.json", [id] { return ParseFloat(ConstantText(id)); });
}

// The text "3,5,8" gives 3, 5 and 8; one piece that is no number fails the whole call.
std::vector<int> GetListConstant(GameConstants::Id id) {
  return ReadingAt("GameConstants.json", [id] {
    std::vector<int> numbers;
    for (const std::string& piece : Split(ConstantText(id), ',')) numbers.push_back(ParseInt(piece));
    return numbers;
  });
}

std::shared_ptr<BasicsProperty> GetBasicPropertyData(int id) { return Cache().items.ValueOr(id); }

std::shared_ptr<Equipmentattributes> GetIdToEquipData(const std::string& id) { return Cache().chips.ValueOr(id); }

std::vector<std::string> GetIdToEquipQuality(int quality) {
  std::vector<std::string> ids;
  for (const auto& [id, chip] : Cache().chips) {
    if (chip->ComposeID == quality) ids.push_back(id);
  }
  return ids;
}

std::shared_ptr<TreasureChest> GetTreasureChest(int type, int level) {
  return ReadingAt("TreasureChest.json", [=] { return Cache().chests.Get().At(ChestKey(type, level)); });
}

// Points into the live table, and is null for an unknown library; look it up again after a reload.
const RecordList<TreasureChestPool>* GetTreasureChestRandomLibrary(int randomLibraryID) {
  return Cache().libraries.Get().Find(randomLibraryID);
}

// The level is the row's position among the cannon's rows, from 0. With three rows, levels 0 to 2
// have a next step, and level 3 yields 0, as do an unknown cannon and a location outside the
// steps.
int GetPrimaryCannonSkillId(int primaryCannonId, int location, int level) {
  const auto* levels = PrimaryCannonUpgradeConfig().Find(primaryCannonId);
  if (!levels || level < 0 || level >= std::ssize(*levels)) return 0;
  const auto steps = (*levels)[level]->Steps();
  return location >= 0 && location < std::ssize(steps) ? steps[location] : 0;
}

void AddBasicsPropertyData(int id, std::shared_ptr<BasicsProperty> record) { Cache().items[id] = std::move(record); }
// Going through the getter finishes a due load first; otherwise its publish would wipe out the
// added record. The same holds for the adders below that use one.
void AddPlayerBaseData(int id, std::shared_ptr<PlayerBase> record) { GetAllPlayerBaseData()[id] = std::move(record); }
void AddBasicsEffectData(int id, std::shared_ptr<EffectBase> record) { GetAllEffectData()[id] = std::move(record); }
void AddBasicsSkillData(int id, std::shared_ptr<Skill> record) { GetAllBasicSkillData()[id] = std::move(record); }
void AddAIData(int id, std::shared_ptr<AIBase> record) { GetALLAI()[id] = std::move(record); }

void AddEquipData(const std::string& id, std::shared_ptr<Equipmentattributes> record) {
  Cache().chips[id] = std::move(record);
}

// The choice of map lasts only as long as the table: after a save and a reload,
// `SortAdvanceSkills` files the record by its own name and ID.
void AddPassiveAdvanceData(const std::string& id, std::shared_ptr<AdvanceSkillBase> record) {
  AddAdvanceRow(GetAllPassiveAdvance()[id], std::move(record));
}

void AddAdvanceSkillData(const std::string& id, std::shared_ptr<AdvanceSkillBase> record) {
  AddAdvanceRow(GetAllAdvanceSkill()[id], std::move(record));
}

void ModifityBasicsEffectData(int id, std::shared_ptr<EffectBase> record) {
  Replace(GetAllEffectData(), id, std::move(record));
}

// A battle copy already made by `EditSkillForBattle` keeps the old values.
void ModifityBasicsSkillData(int id, std::shared_ptr<Skill> record) {
  Replace(GetAllBasicSkillData(), id, std::move(record));
}

}  // namespace GlobalCacheData
