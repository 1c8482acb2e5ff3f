/*
 * Fills a grid with one button for each spare chip copy, either by adding a single button at the
 * end or by rebuilding the grid from the store's rows. A grant comes in through `SetGemData` and a
 * refresh through `OnGemRefresh`; while the grid is hidden both just set `isStale_`, which
 * `OnFrame` later turns into a rebuild. The rebuild is a routine spread over frames, so `con`
 * tells whether one is under way, and `Restart` replaces it.
 */
#include "ui/lobby/gemstone_content.h"

#include <algorithm>
#include <map>

#include "config/global_cache_data.h"
#include "config/grants.h"
#include "config/progress_cells.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/ui/canvas.h"
#include "framework/event_center.h"
#include "ui/lobby/chip_inventory.h"
#include "ui/lobby/lobby_widgets.h"

REGISTER_CLASS(GemstoneContent);

namespace {

// What one button needs. `index` numbers the copies of one chip id from 1, in display order.
struct Entry {
  std::shared_ptr<Equipmentattributes> chip;
  int quality = 0;
  bool isLocked = false;
  int index = 0;
};

/// Best quality first, then by id text, keeping the rows' order among equals.
std::vector<Entry> SortedEntries() {
  std::vector<std::pair<ChipPlan::Copy, int>> copies;
  for (ChipPlan::Copy& copy : ChipStore::SpareHere()) {
    const int quality = ChipStore::QualityOf(copy.id);
    // Looked up before the move below, which may leave `copy.id` empty.
    copies.emplace_back(std::move(copy), quality);
  }
  std::ranges::stable_sort(copies, [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first.id < b.first.id;
  });
  std::vector<Entry> entries;
  entries.reserve(copies.size());
  std::map<std::string, int> placed;
  for (const auto& [copy, quality] : copies) {
    // The increment comes first, so sorted ids 7, 7, 9 get the indexes 1, 2, 1.
    entries.push_back({GlobalCacheData::GetIdToEquipData(copy.id), quality, copy.isLocked, ++placed[copy.id]});
  }
  return entries;
}

}  // namespace

void GemstoneContent::OnCreate() {
  GlobalData::gemstoneContent = {this, &GemstoneContent::SetGemData};
  GlobalData::GemStoneBack = Object();
  GlobalData::gemstoneGrid = *this;
}

void GemstoneContent::OnEnable() {
  con = {};
  EventCenter::ListenWhileEnabled<GemRefreshEvent>(this, &GemstoneContent::OnGemRefresh);
}

void GemstoneContent::SetGemData(int id) {
  Log::Info("获得芯片：{}", id);
  if (!IsSeen()) {
    isStale_ = true;
    return;
  }
  // A rebuild under way has read the rows without this one, and would set its button up as another copy.
  if (con.IsRunning()) return Restart();
  AddButton(id, false);
}

void GemstoneContent::AddButton(int id, bool isLocked) {
  const auto chip = GlobalCacheData::GetIdToEquipData(std::to_string(id));
  // An id that names no chip has nothing to show, and a blank button would only puzzle.
  if (!chip || ChipStore::QualityOf(std::to_string(id)) == 0) return;
  const int index = NextIndexOf(id);
  Lobby::AddChild(Object(), PrefabUtility::GetGemstonePrefab()).Require<GemStoneDataUI>().Init(chip, isLocked, index);
  ShowEmptyNote(Object().ChildCount());
}

void GemstoneContent::ShowEmptyNote(int buttons) {
  if (emptyNote) emptyNote->SetActive(buttons == 0);
}

// Takes the highest index in use plus one, not a count: buttons 1 and 3 of an id give 4, so no
// index is used twice. An id without a button gives 1.
int GemstoneContent::NextIndexOf(int id) const {
  int highest = 0;
  for (int child = 0; child < Object().ChildCount(); ++child) {
    const Ref<GemStoneDataUI> button = Object().Child(child).Get<GemStoneDataUI>();
    if (button && button->id == id) highest = std::max(highest, button->index);
  }
  return highest + 1;
}

void GemstoneContent::OnGemRefresh(const GemRefreshEvent& event) {
  if (event.index > 1) return;
  if (!IsSeen()) {
    isStale_ = true;
    return;
  }
  Restart();
}

void GemstoneContent::OnFrame() {
  // The flag is tested first, so the walk up the parents is made just while a rebuild is due.
  if (isStale_ && IsSeen()) Restart();
}

// Climbs from the grid's own object to the root; one inactive object, or one page group with an
// alpha of 0 or less, is enough to hide it.
bool GemstoneContent::IsSeen() const {
  for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
    if (const Ref<PageGroup> page = object->Get<PageGroup>(); page && page->alpha <= 0) return false;
    if (!object->IsActiveSelf()) return false;
  }
  return true;
}

void GemstoneContent::Restart() {
  isStale_ = false;
  // Two rebuilds at once would both set up the children from position 0, so the old one stops
  // first.
  con.Stop();
  con = StartRoutine(Rebuild());
}

Routine GemstoneContent::Rebuild() {
  const std::vector<Entry> entries = SortedEntries();
  Log::Info("总数据:{}", entries.size());
  SceneObject& grid = Object();
  // Set before the first pause, so the note is already right while the buttons are still being set
  // up.
  ShowEmptyNote(static_cast<int>(entries.size()));
  int position = 0;
  for (const Entry& entry : entries) {
    SceneObject& cell =
        position < grid.ChildCount() ? grid.Child(position) : Lobby::AddChild(grid, PrefabUtility::GetGemstonePrefab());
    cell.Require<GemStoneDataUI>().Init(entry.chip, entry.isLocked, entry.index);
    // Moves on to the next child and pauses after each full batch: 250 entries pause after 120 and
    // 240.
    if (++position % kButtonsPerFrame == 0) co_await EndOfFrame();
  }
  while (grid.ChildCount() > position) grid.Child(grid.ChildCount() - 1).DestroyNow();
  ShowEmptyNote(position);
}
