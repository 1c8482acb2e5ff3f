/*
 * Works out which chips are free and what a synthesis would turn them into, without changing the
 * inventory. The ChipPlan half computes from the lists and functions it is given; the ChipStore
 * half collects rows, worn ids and qualities from the save and the caches and passes them in. A
 * synthesis goes from the rows to the spare copies, drops those that are locked or have no
 * quality, and ends in Plan.
 */
#include "config/chip_plan.h"

#include <algorithm>

#include "config/equipment_global_data.h"
#include "config/global_cache_data.h"
#include "config/progress_cells.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace ChipPlan {
namespace {

constexpr int kBestConsumed = 5;
constexpr int kWorstQuality = 1;
constexpr int kGroup = 5;

int CountOf(const std::vector<Copy>& rows, const std::string& id, bool isLocked) {
  return static_cast<int>(std::ranges::count(rows, Copy{id, isLocked}));
}

// Worn ids are numbers and row ids are text, so they match only when the row holds the plain
// decimal form: "007" does not match 7.
int WornCount(const std::vector<int>& wornIds, const std::string& id) {
  return static_cast<int>(
      std::ranges::count_if(wornIds, [&](int worn) { return worn > 0 && std::to_string(worn) == id; }));
}

}  // namespace

std::vector<Copy> SpareCopies(const std::vector<Copy>& rows, const std::vector<int>& wornIds) {
  // Rows are flagged and not erased, so indices stay valid while ids are worked through and the
  // result keeps the row order.
  std::vector<bool> isHidden(rows.size());
  const auto hideLast = [&](const std::string& id, bool isLocked) {
    // The index is tested before it is decremented, so this unsigned countdown ends after row 0
    // and never starts on an empty list.
    for (size_t row = rows.size(); row-- > 0;) {
      if (!isHidden[row] && rows[row] == Copy{id, isLocked}) return isHidden[row] = true, true;
    }
    return false;
  };
  for (const int worn : wornIds) {
    if (worn <= 0) continue;
    const std::string id = std::to_string(worn);
    // With the rows unlocked, locked, unlocked of one id, two worn copies hide the third row and
    // then the first, and a third worn copy hides the locked one. An id without rows hides
    // nothing.
    if (!hideLast(id, false)) hideLast(id, true);
  }
  std::vector<Copy> spare;
  for (size_t row = 0; row < rows.size(); ++row) {
    if (!isHidden[row]) spare.push_back(rows[row]);
  }
  return spare;
}

// With 1 unlocked row, 3 locked rows and 2 worn copies, one worn copy stands on a locked row. The
// first unlock only frees that copy, and the second shows a spare one, so the answer is 2. Without
// locked rows it is 0.
int RowsToUnlock(const std::vector<Copy>& rows, const std::vector<int>& wornIds, const std::string& id) {
  const int wornOnLocked = std::max(0, WornCount(wornIds, id) - CountOf(rows, id, false));
  return std::min(CountOf(rows, id, true), wornOnLocked + 1);
}

bool WearingTakesAnUnlockedCopy(const std::vector<Copy>& rows, const std::vector<int>& wornIds, const std::string& id) {
  return CountOf(rows, id, false) > WornCount(wornIds, id);
}

bool WornCopyIsLocked(const std::vector<Copy>& rows, const std::vector<int>& wornIds, const std::string& id) {
  return WornCount(wornIds, id) > CountOf(rows, id, false);
}

Synthesis Plan(const std::vector<Chip>& spareUnlocked,
               const std::function<std::vector<std::string>(int)>& chipsOfQuality,
               const std::function<int(int)>& random) {
  Synthesis plan;
  // Chips made in this plan are not added to the input, so they never count towards another group
  // of five.
  for (int quality = kBestConsumed; quality >= kWorstQuality; --quality) {
    std::vector<std::string> ofQuality;
    for (const Chip& chip : spareUnlocked) {
      if (chip.quality == quality) ofQuality.push_back(chip.id);
    }
    // Twelve chips of one quality make 2, take the first 10 and leave 2.
    const int made = static_cast<int>(ofQuality.size()) / kGroup;
    if (made == 0) continue;
    const std::vector<std::string> candidates = chipsOfQuality(quality + 1);
    // This test has to stay ahead of the insert, or chips would be consumed with nothing made from
    // them.
    if (candidates.empty()) continue;
    plan.consumed.insert(plan.consumed.end(), ofQuality.begin(), ofQuality.begin() + made * kGroup);
    for (int draw = 0; draw < made; ++draw) {
      plan.made.push_back(candidates.at(random(static_cast<int>(candidates.size()))));
    }
  }
  return plan;
}

}  // namespace ChipPlan

namespace ChipStore {

std::vector<ChipPlan::Copy> Rows() {
  std::vector<ChipPlan::Copy> rows;
  for (auto& [id, isLocked] : ExcelUtility::GetPlayGemstoneLockInExcel()) rows.push_back({std::move(id), isLocked});
  return rows;
}

std::vector<int> WornHere() {
  std::vector<int> ids;
  for (const auto& chip : EquipmentGlobalData::GetEqUIPmentInIndex().buffs) {
    if (chip && chip->ID != -1) ids.push_back(chip->ID);
  }
  return ids;
}

// Two lookups must succeed, from the id to the chip and from the chip to its item row. Callers
// read the 0 of a failed one as a chip to leave out.
int QualityOf(const std::string& id) {
  const auto chip = GlobalCacheData::GetIdToEquipData(id);
  const auto item = chip ? GlobalCacheData::GetBasicPropertyData(chip->ID) : nullptr;
  return item ? item->Quality : 0;
}

std::vector<ChipPlan::Copy> SpareHere() {
  std::vector<ChipPlan::Copy> shown;
  for (ChipPlan::Copy& copy : ChipPlan::SpareCopies(Rows(), WornHere())) {
    if (QualityOf(copy.id) > 0) shown.push_back(std::move(copy));
  }
  return shown;
}

ChipPlan::Synthesis PlanSynthesis(bool isDrawn) {
  const std::vector<ChipPlan::Copy> rows = Rows();
  Log::Info("剔除掉前的装备数量{}", rows.size());
  std::vector<ChipPlan::Chip> spare;
  for (const ChipPlan::Copy& copy : ChipPlan::SpareCopies(rows, EquipmentGlobalData::arrangeId())) {
    // A locked copy gets quality 0 and drops out by the same test as a chip without an item row.
    const int quality = copy.isLocked ? 0 : QualityOf(copy.id);
    if (quality > 0) spare.push_back({copy.id, quality});
  }
  return ChipPlan::Plan(
      spare,
      [](int quality) {
        std::vector<std::string> ids;
        for (std::string& id : GlobalCacheData::GetIdToEquipQuality(quality)) {
          // An id stays a candidate only if its own item row confirms the quality asked for.
          if (QualityOf(id) == quality) ids.push_back(std::move(id));
        }
        Log::Info("获得的随机芯片{}", ids.size());
        return ids;
      },
      [isDrawn](int count) { return isDrawn ? Random::Int(0, count) : 0; });
}

}  // namespace ChipStore
