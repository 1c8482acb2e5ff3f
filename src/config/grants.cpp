#include "config/grants.h"

#include "config/game_currency.h"
#include "config/global_base_data.h"
#include "config/global_const_data.h"
#include "config/json_cell.h"
#include "config/progress_cells.h"
#include "config/records/rewards.h"
#include "config/records/upgrading.h"
#include "config/table_readers.h"
#include "config/wallet_row.h"
#include "framework/events/lobby_events.h"
#include "framework/ui_mgr.h"

namespace GlobalData {
namespace {

constexpr JsonCell<decltype(SignArray)> kSignCell{"Sign.xlsx, row 1, column 1", ExcelUtility::GetSignInExcel,
                                                  ExcelUtility::SetSignData};
constexpr JsonCell<decltype(EndLessData)> kEndlessCell{
    "EndLessData.xlsx, row 1, column 1", ExcelUtility::GetEndLessInExcel,
    [](std::string text) { return ExcelUtility::SetEndLessData(std::move(text), 1); }};
constexpr JsonCell<decltype(Exchange)> kExchangeCell{
    "EndLessData.xlsx, row 1, column 2", ExcelUtility::GetExchangeInExcel,
    [](std::string text) { return ExcelUtility::SetEndLessData(std::move(text), 2); }};

OrderedMap<int, bool> SignWeek(bool isClaimed) {
  constexpr int kDays = 7;
  OrderedMap<int, bool> week;
  for (int day = 1; day <= kDays; ++day) week[day] = isClaimed;
  return week;
}

/// An empty cell is given `initial`, and a damaged one reads as `spent`.
template <class T>
Task<> LoadTable(const JsonCell<T>* cell, T* table, T initial, T spent = {}) {
  if (cell->IsEmpty()) {
    *table = initial;
    co_await cell->Save(initial);
  } else {
    *table = cell->Load().value_or(spent);
  }
}

bool IsChip(int item) {
  return item >= 0 && ClassFactory::CreateClass<BasicsProperty>(ExcelUtility::GetPropertyDataInExcel(item))->IsChip();
}

std::vector<int> ChipsOf(const ItemCounts& items) {
  std::vector<int> chips;
  for (const auto& [item, count] : items) {
    if (IsChip(item)) chips.push_back(item);
  }
  return chips;
}

void RequireScreen(int rewardId) {
  if (!RewardsUI || !gemstoneContent) throw Error("there is no screen to take the reward {}", rewardId);
}

/// Yields the chips' save.
Task<> Grant(int rewardId) {
  RequireScreen(rewardId);
  const auto reward = ClassFactory::CreateClass<BasicRewards>(ExcelUtility::GetExcelContentById(rewardId, "Rewards"));
  const std::vector<int> chipIds = ChipsOf(reward->GetPropDic());
  Task<> chips = GiveChips(chipIds);
  if (!chipIds.empty()) EventCenter::TriggerEvent<EquipMentEvent>();
  RewardsUI(reward->GoldCoin, reward->Diamond, 0, reward->GetPropDic());
  return chips;
}

Task<> TellIfChipsNotSaved(Task<> chips) {
  try {
    co_await chips;
  } catch (const Error&) {
    ShowToast(kChipsNotSaved);
  }
}

}  // namespace

Task<> GiveChips(std::vector<int> chips) {
  if (chips.empty()) co_return;
  std::vector<std::string> ids;
  ids.reserve(chips.size());
  for (const int chip : chips) ids.push_back(std::to_string(chip));
  // The rows change inside the call, so the grid can show the chips at once.
  const Task<> save = ExcelUtility::SetPlayInExcel(std::move(ids));
  for (const int chip : chips) gemstoneContent(chip);
  try {
    co_await save;
  } catch (const Error&) {
    EventCenter::TriggerEvent(GemRefreshEvent{});
    EventCenter::TriggerEvent<EquipMentEvent>();
    throw;
  }
}

Task<> SetPlayer(int id) { co_await Grant(id); }

void RoleUpgrading() {
  const RowText row = ExcelUtility::GetRoleUpgradingInExcel(GlobalBaseData::RoleLevel);
  if (!row.cells.front()) return;
  const auto step = ClassFactory::CreateClass<::RoleUpgrading>(row);
  const GameCurrency& wallet = GameCurrency::Live();
  Log::Info("玩家升级:GameCurrency");
  Log::Info("玩家升级11:{}   level:{}", GlobalBaseData::RoleExp, step->UpgradeExperience);
  if (GlobalBaseData::RoleExp < step->UpgradeExperience) return;
  const int owned = wallet.GetPropCount(step->CostItem);
  Log::Info("玩家升级1--道具id对应的个数:{}   level:{}", owned, step->CostItemCount);
  if (owned < step->CostItemCount) return;
  Log::Info("升级后等级:{}", step->AfterUpgrade);
  EventCenter::TriggerEvent(RoleLevelEvent{.level = step->AfterUpgrade});
  if (step->CostItemCount <= 0) return;
  // The wallet keeps a change whose save fails, for its next save.
  IgnoringFailure(ExcelUtility::ModifityDiamond(WalletRow::kFile, WalletRow::kRow, WalletRow::kPropsID,
                                                std::to_string(step->CostItem),
                                                std::to_string(owned - step->CostItemCount)));
}

void SetSignArrayData() {
  Log::Info("签到1");
  // A first week that is not saved is begun again at the next start, and a claim saves it as well.
  IgnoringFailure(LoadTable(&kSignCell, &SignArray, SignWeek(false), SignWeek(true)));
}

Task<> SaveSignArray() { return kSignCell.Save(SignArray); }

Task<bool> StartSignWeek() {
  const Task<> save = kSignCell.Save(SignWeek(false));
  SetSignArrayData();
  try {
    co_await save;
  } catch (const Error&) {
    // The file still holds the old week.
    SetSignArrayData();
    co_return false;
  }
  co_return true;
}

Task<> SetGlobalEndLessData() {
  // Writes of one workbook keep their order, so the gift codes need not wait for the first save. A default that is
  // not saved is stored again at the next start, and the table's own saves take it along.
  const Task<> endless = IgnoringFailure(LoadTable(&kEndlessCell, &EndLessData, GlobalConstData::EndLessCount));
  const Task<> codes = IgnoringFailure(LoadTable(&kExchangeCell, &Exchange, GlobalConstData::Exchange));
  co_await endless;
  co_await codes;
}

Task<> SaveExchange() {
  try {
    co_await kExchangeCell.Save(Exchange);
  } catch (const Error&) {
    Exchange = kExchangeCell.Load().value_or(decltype(Exchange)());
    throw;
  }
}

/// The rewards leave the table, and the table is saved, before they pay: no failure or quit can make them pay twice.
Task<> SetEndLessDataInPlayer() {
  if (!IsEndLess) co_return;
  std::vector<int> earned;
  for (const auto& [rewardId, bounds] : decltype(EndLessData)(EndLessData)) {
    if (std::ranges::none_of(bounds, [](int wave) { return EndLessCount >= wave; })) continue;
    // A reward that nobody can take stays to be earned, and keeps no other from being struck off.
    Faults::Guard("endless reward", [&, id = rewardId] {
      RequireScreen(id);
      EndLessData.Erase(id);
      earned.push_back(id);
    });
  }
  if (earned.empty()) co_return;
  try {
    co_await kEndlessCell.Save(EndLessData);
  } catch (const Error&) {
    // The file still offers them, and so does the table: the next run that reaches them pays them.
    EndLessData = kEndlessCell.Load().value_or(decltype(EndLessData)());
    co_return ShowToast(kRewardNotSaved);
  }
  for (const int id : earned) {
    // The rest of a reward stays granted when its chips are not saved.
    Faults::Guard("endless reward", [id] { TellIfChipsNotSaved(Grant(id)); });
  }
}

}  // namespace GlobalData
