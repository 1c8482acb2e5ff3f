#pragma once

#include <functional>
#include <string>
#include <vector>

/// What the chip inventory's rows mean once loadouts wear some of them. Copies of one id are interchangeable, so only
/// their counts matter: a worn chip is counted as an unlocked row whenever there is one, and as a locked row only when
/// none is left. A lock pressed on a spare copy therefore never lands on the copy that stands for the worn one, and a
/// synthesis never takes a locked or a worn copy. Nothing here reads a file or a scene.
namespace ChipPlan {

/// One row of "PlayGemstone.xlsx".
struct Copy {
  std::string id;
  bool isLocked = false;
  bool operator==(const Copy&) const = default;
};

/// The copies that no loadout of `wornIds` wears, in row order. Each worn id hides its bottom-most unlocked row, or,
/// when it has none, its bottom-most locked row. Ids -1 and 0 wear nothing.
std::vector<Copy> SpareCopies(const std::vector<Copy>& rows, const std::vector<int>& wornIds);

/// How many locked rows of `id` to unlock so that one more spare copy of it shows unlocked: one, and more while the
/// worn copies stand on locked rows.
int RowsToUnlock(const std::vector<Copy>& rows, const std::vector<int>& wornIds, const std::string& id);

/// Whether wearing one more copy of `id` takes a spare unlocked copy from view, so that a locked copy being worn must
/// hand its lock to a row that stays: true while the id has more unlocked rows than worn copies.
bool WearingTakesAnUnlockedCopy(const std::vector<Copy>& rows, const std::vector<int>& wornIds, const std::string& id);

/// Whether the last worn copy of `id` stands on a locked row, since no unlocked row is left for it.
bool WornCopyIsLocked(const std::vector<Copy>& rows, const std::vector<int>& wornIds, const std::string& id);

/// A spare unlocked chip and its quality.
struct Chip {
  std::string id;
  int quality = 0;
};

/// What one synthesis of the spare chips comes to, as `Plan` works it out: the chips that it takes and the chips that
/// it makes. Nothing is taken while nothing can be made.
struct Synthesis {
  /// The ids consumed, five for each chip made, by quality from 5 down to 1.
  std::vector<std::string> consumed;
  std::vector<std::string> made;
  bool IsEmpty() const { return consumed.empty(); }
};

/// For quality q from 5 down to 1: every five chips of q, the first in list order, make one chip of q + 1, drawn
/// uniformly and independently among `chipsOfQuality(q + 1)` by `random(count)`, a whole number in [0, count). A
/// quality whose next one has no chip makes nothing.
Synthesis Plan(const std::vector<Chip>& spareUnlocked,
               const std::function<std::vector<std::string>(int)>& chipsOfQuality,
               const std::function<int(int)>& random);

}  // namespace ChipPlan

/// The same rules over the save and the caches.
namespace ChipStore {

/// The rows of the inventory, as they stand in memory.
std::vector<ChipPlan::Copy> Rows();
/// The ids worn in the current loadout's places.
std::vector<int> WornHere();
/// The spare copies of the current loadout that name a cached chip with an item row: what the grid shows.
std::vector<ChipPlan::Copy> SpareHere();
/// The synthesis of the spare unlocked chips of the three loadouts that the lobby shows. With `isDrawn` the chips
/// made are drawn by `Random::Int`; without, the first candidate stands for each, and no random number is used.
ChipPlan::Synthesis PlanSynthesis(bool isDrawn);
/// The quality of a chip's item row, or 0 when it has none.
int QualityOf(const std::string& id);

}  // namespace ChipStore
