#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ordered_map.h"
#include "engine/tasks/task.h"

/// Rewards, and the saved tables of those that are still to be claimed. A stored table that makes no sense is logged
/// and reads as nothing to claim; save the tables through the functions here, which leave such a cell as it is.
namespace GlobalData {

/// What a grant of chips whose save failed tells the player.
inline constexpr char kChipsNotSaved[] = "保存失败，芯片未获得";
/// What a claim whose save failed tells the player: the reward is still to be claimed.
inline constexpr char kRewardNotSaved[] = "保存失败，奖励未领取";

// What the lobby supplies, as `{this, &Class::Method}`.

/// Shows the reward pop-up, and credits coins, diamonds, stamina and items.
inline Callback<int, int, int, const OrderedMap<int, int>&> RewardsUI;
/// Shows one chip that has been added to the inventory.
inline Callback<int> gemstoneContent;

/// Adds the chips to the inventory in one save, and shows each through `gemstoneContent`. When the save fails, the
/// chips have been taken back, the grid shows the rows again, `EquipMentEvent` is raised, and the task fails.
Task<> GiveChips(std::vector<int> chips);

/// Grants one row of "Rewards.xlsx" through `RewardsUI` and `GiveChips`. The task fails when the chips' save does; the
/// rest stays granted.
Task<> SetPlayer(int id);
/// Raises the commander by one level, if experience and items suffice.
void RoleUpgrading();

// Sign-in.

/// Whether each day, 1 to 7, has been claimed.
inline OrderedMap<int, bool> SignArray;
/// The day reached.
inline int SignCount = 0;

/// Loads `SignArray`, or starts the first week.
void SetSignArrayData();
Task<> SaveSignArray();
/// Saves and loads seven unclaimed days. Yields false when the save failed, and the old week is loaded again.
Task<bool> StartSignWeek();

// Endless rewards and gift codes.

/// The endless rewards not yet earned: a reward's id, and the waves that earn it.
inline OrderedMap<int, std::vector<int>> EndLessData;
/// The gift codes not yet redeemed, each with its reward's id.
inline OrderedMap<std::string, int> Exchange;
/// Whether the battle is an endless run, and how many of its waves have started.
inline bool IsEndLess = false;
inline int EndLessCount = 0;

/// Loads both tables, storing the default of one that the save lacks. The task does not fail.
Task<> SetGlobalEndLessData();
/// When the save fails, the table is loaded again from the file, and the task fails.
Task<> SaveExchange();
/// After an endless run, grants each reward that it has earned for the first time. A failed save is told, and the
/// task does not fail.
Task<> SetEndLessDataInPlayer();

}  // namespace GlobalData
