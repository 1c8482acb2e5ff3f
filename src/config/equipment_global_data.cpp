/*
 * Keeps the chip loadouts in memory and writes the whole set to one workbook cell after a chip is
 * put in or taken out. The set is loaded on first use and lives in LoadoutStore; functions that
 * need the current loadout reach it through CurrentCenterIndex. The slot views are separate from
 * that data, so putting a chip in or out changes both the view and the store. Switching the
 * loadout queues a save of its number and a redraw of the views.
 */
#include "config/equipment_global_data.h"

#include <algorithm>
#include <iterator>

#include "config/global_const_data.h"
#include "config/json_cell.h"
#include "config/progress_cells.h"
#include "engine/storage/preferences.h"
#include "framework/dispatchers.h"
#include "framework/events/lobby_events.h"
#include "framework/singleton.h"

namespace {

constexpr int kLoadouts = 5;
constexpr int kShownLoadouts = 3;

constexpr JsonCell<EquipmentMatchingGem> kLoadoutsCell{
    "EquipmentMatchingGem.xlsx, row 1, column 1",
    [] { return ExcelUtility::GetEquipmentMatchingGemInExcel().value_or(""); },
    ExcelUtility::SetEquipmentMatchingGemInExcel};

struct LoadoutStore : Singleton<LoadoutStore> {
  // Empty means not loaded yet, which is what makes Loadouts run GlobalInit.
  std::optional<EquipmentMatchingGem> loadouts;
};

// Keys that exist keep their loadouts: a set with keys 0 and 2 gains 1, 3 and 4. Places are only
// added, so a loadout that has more of them than kPlaces keeps them all.
void FillUp(EquipmentMatchingGem& loadouts) {
  for (int key = 0; key < kLoadouts; ++key) loadouts.EquipmentMatching.TryAdd(key, {});
  for (auto& [key, loadout] : loadouts.EquipmentMatching) {
    if (loadout.buffs.size() < ChipSlot::kPlaces) loadout.buffs.resize(ChipSlot::kPlaces);
  }
}

// Key 0 can stand in for an unknown key because FillUp has made sure that it exists.
int KnownKey(int key) { return EquipmentGlobalData::Loadouts().EquipmentMatching.Contains(key) ? key : 0; }

/// Null when the current loadout has no such place.
std::shared_ptr<Equipmentattributes>* FindPlace(int index) {
  auto& places = EquipmentGlobalData::GetEqUIPmentInIndex().buffs;
  return index >= 0 && index < std::ssize(places) ? &places[index] : nullptr;
}

// Empty places are left out, but ids such as -1 pass through; SpareCopies ignores them later.
std::vector<int> WornIds(const ChipSlot& loadout) {
  std::vector<int> ids;
  for (const auto& chip : loadout.buffs) {
    if (chip) ids.push_back(chip->ID);
  }
  return ids;
}

// The view is found by child index, so the order of the children has to match the order of the
// places.
ChipSlotView& ViewOfPlace(int index) { return GlobalData::GemstonPrefab->Child(index).Require<ChipSlotView>(); }

}  // namespace

namespace EquipmentGlobalData {

void GlobalInit() {
  const bool isFirstStart = kLoadoutsCell.IsEmpty();
  EquipmentMatchingGem loadouts;
  if (!isFirstStart) loadouts = kLoadoutsCell.Load().value_or(loadouts);
  FillUp(loadouts);
  // The store must be filled before the save, which calls Loadouts: with the store still empty,
  // that would enter GlobalInit again without end.
  LoadoutStore::Instance().loadouts = std::move(loadouts);
  if (isFirstStart) SetEquipmentMatchingGemInExcel();
}

EquipmentMatchingGem& Loadouts() {
  if (!LoadoutStore::Instance().loadouts) GlobalInit();
  return *LoadoutStore::Instance().loadouts;
}

/// A failed save leaves the loadouts that the file holds: the next change saves them all again, and a first start
/// that is not saved is a first start again.
void SetEquipmentMatchingGemInExcel() { IgnoringFailure(LoadEquiment::SetEquipmentMatchingGemInExcel(Loadouts())); }

// The reference leads into the store, so a change made through it is in memory at once but reaches
// the file only with the next save.
ChipSlot& GetEqUIPmentInIndex() { return Loadouts().EquipmentMatching[KnownKey(CurrentCenterIndex)]; }

std::shared_ptr<Equipmentattributes> GetChipSlotInIndex(int index) {
  const auto* place = FindPlace(index);
  return place ? *place : nullptr;
}

void SaveAdvancedSkillInExcel(int index, std::shared_ptr<Equipmentattributes> chip) {
  auto* place = FindPlace(index);
  // An index outside the loadout changes nothing and saves nothing.
  if (!place) return;
  *place = std::move(chip);
  SetEquipmentMatchingGemInExcel();
}

void UnloadAdvancedSkillInExcel(int index) { SaveAdvancedSkillInExcel(index, nullptr); }

std::vector<int> arrangeId() {
  std::vector<int> ids;
  // A chip counts as often as the loadout that wears it most: worn twice in one and once in
  // another, it is listed twice and not three times.
  for (int key = 0; key < kShownLoadouts; ++key) ids = MergeLists(ids, WornIds(Loadouts().EquipmentMatching.At(key)));
  for (const int id : ids) Log::Info("已装备的装备id+{}", id);
  return ids;
}

// The union needs sorted input, hence the sorted copies. A value is kept as often as the list that
// has more of it: 7, 3, 7 and 7, 5 give 3, 5, 7, 7.
std::vector<int> MergeLists(const std::vector<int>& a, const std::vector<int>& b) {
  std::vector<int> first = a, second = b;
  std::ranges::sort(first);
  std::ranges::sort(second);
  std::vector<int> merged;
  std::ranges::set_union(first, second, std::back_inserter(merged));
  return merged;
}

// Counts the unbroken run that begins at `start`, so a full count needs a sorted list: in 3, 7, 7
// from index 1 it is 2. A start at or past the end gives 0.
int CountOccurrences(const std::vector<int>& list, size_t start) {
  size_t end = start;
  while (end < list.size() && list[end] == list[start]) ++end;
  return static_cast<int>(end - start);
}

void SetCurrentIndex(int key) {
  // The key is settled before it is stored, so an unknown one is saved as 0. The index changes at
  // once, while the save and the redraw wait in the main thread's queue.
  CurrentCenterIndex = KnownKey(key);
  Preferences::SetInt("eq_index", CurrentCenterIndex);
  ThreadManager::QueueOnMainThread([] { CoroutineManager::Instance()->AddToQueue(TrEvent()); });
  ThreadManager::QueueOnMainThread(SetGemData);
}

void SetGemData() {
  if (TextPrefab) RemoveBtn(*TextPrefab);
  if (!GemStonePrefab) return;
  for (int place = 0; place < GlobalConstData::EquipmentBarInitialGrid; ++place) ViewOfPlace(place).Init();
}

void RemoveBtn(SceneObject& parent) {
  // Each removal moves the next child into index 1, which relies on DestroyNow taking the child
  // out immediately. The first child stays: with 4 children, 3 are removed.
  for (int count = parent.ChildCount(); count > 1; --count) parent.Child(1).DestroyNow();
}

Routine TrEvent() {
  co_await NextFrame();
  // A failed save leaves the loadout that the file names, which the next change of loadout saves again.
  IgnoringFailure(ExcelUtility::SaveGlobalData(std::to_string(CurrentCenterIndex + 1)));
  EventCenter::TriggerEvent(GemRefreshEvent{.index = 1});
}

}  // namespace EquipmentGlobalData

Task<> LoadEquiment::SetEquipmentMatchingGemInExcel(const EquipmentMatchingGem& loadouts) {
  return kLoadoutsCell.SaveText(JsonIo::Print(JsonLayout::Compact, [&](Json& json) {
    Codec<EquipmentMatchingGem>::Write(json, loadouts);
    JsonIo::DropNullMembers(json);
  }));
}

bool GlobalData::SetChipInEquipment(const std::shared_ptr<Equipmentattributes>& chip) {
  // The first place whose view is empty takes the chip. When all are taken the result is false,
  // and neither the views nor the save change.
  for (int place = 0; place < GlobalConstData::EquipmentBarInitialGrid; ++place) {
    ChipSlotView& view = ViewOfPlace(place);
    if (!view.BuffIsNull()) continue;
    view.SetAdvancedSkill(chip);
    EquipmentGlobalData::SaveAdvancedSkillInExcel(place, chip);
    return true;
  }
  return false;
}

void GlobalData::SetChipInEquipment() {
  const int place = TemporaryIndex;
  // An index outside the bar means there is no place to clear, so it returns before a view is
  // looked up.
  if (place < 0 || place >= GlobalConstData::EquipmentBarInitialGrid) return;
  ViewOfPlace(place).UnloadData();
  EquipmentGlobalData::UnloadAdvancedSkillInExcel(place);
}
