/*
 * Keeps the player's balances and items as a mirror of one row of the wallet workbook. A trade or
 * a setter works out new cell texts and writes them; the write calls the mirror before it returns,
 * so the fields are already current while the save goes on in the background. `Live` sets up that
 * link and must be the way to the shared wallet. Daily counts and cannon levels are kept apart, in
 * the preferences.
 */
#include "config/game_currency.h"

#include <fmt/ranges.h>

#include <cstdio>

#include "config/calendar_day.h"
#include "config/wallet_row.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/string_tools.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/event_center.h"
#include "framework/events/lobby_events.h"

using namespace WalletRow;

namespace {

constexpr int kPurchaseNotices[] = {0, 3};
constexpr std::string_view kCurrentCannonKey = "PRIMARY_CANNON_SKILL_ID";

using Cells = std::vector<std::pair<Column, std::string>>;

int AtLeastZero(int amount) { return std::max(amount, 0); }

bool IsItem(int id, int count) { return id >= 0 && count > 0; }

// The loss comes first and stops at zero, so a shortfall does not eat into the gain: a balance of
// 5 with a loss of 8 and a gain of 3 ends at 3.
int AfterTrade(int balance, int loss, int gain) {
  return SaturatingAdd(AtLeastZero(balance - AtLeastZero(loss)), AtLeastZero(gain));
}

/// All nine, also where the sheet ends before them.
RowText WalletCells(const Sheet& sheet) {
  RowText row = sheet.Row(kRow);
  // Columns count from 1, so the number of the last one is also the width. Entries added here are
  // absent.
  row.cells.resize(kPropsCount);
  return row;
}

// An id and its count share a position: 10 of item 3 and 2 of item 7 become "3,7" and "10,2".
Cells ListCells(const ItemCounts& items) {
  std::vector<int> ids;
  std::vector<int> counts;
  for (const auto& [id, count] : items) {
    ids.push_back(id);
    counts.push_back(count);
  }
  return {{kPropsID, fmt::to_string(fmt::join(ids, ","))}, {kPropsCount, fmt::to_string(fmt::join(counts, ","))}};
}

Task<> SaveCells(const Cells& cells) {
  // One edit for all cells, so the mirror never sees new ids beside old counts. Without cells it
  // reports no change, and nothing is saved.
  return ExcelUtility::Write(kFile, [cells](const Sheet&, Workbook& book) {
    for (const auto& [column, text] : cells) book.SetText(kRow, column, text);
    return !cells.empty();
  });
}

Task<> SaveNumber(Column column, int number) { return SaveCells({{column, std::to_string(number)}}); }

// Cannon 2 at location 1 gives "PRIMARY_CANNON_2_1".
std::string CannonKey(int primaryCannonId, int location) {
  return fmt::format("PRIMARY_CANNON_{}_{}", primaryCannonId, location);
}

}  // namespace

GameCurrency& GameCurrency::Live() {
  static GameCurrency wallet;
  static bool isLoaded = false;
  if (isLoaded) return wallet;
  Check();
  ExcelUtility::SetMirror(kFile, [](const Sheet& sheet) { wallet.Mirror(sheet); });
  // Set only after the check and the mirror have succeeded, so a failure is met again by the next
  // call, and before the notices, whose listeners may ask for the wallet.
  isLoaded = true;
  // The open workbooks are dropped at the shutdown and their mirrors with them, so the next call
  // has to link anew.
  Engine::AtShutDown([] { isLoaded = false; });
  JudgeBuyAP(wallet.Ap);
  return wallet;
}

void GameCurrency::Check() {
  const Sheet sheet = ExcelUtility::Read(kFile);
  // Maps the row onto a throwaway wallet, just to find out whether it fits. The path exists, since
  // the read above would have thrown for an unknown workbook.
  DecodingSave(*ExcelUtility::GetPath(kFile),
               [&] { ScriptsFactory::MapRow(WalletCells(sheet), GameCurrency().Fields()); });
}

/// A row that does not fit throws before anything has changed.
void GameCurrency::Mirror(const Sheet& sheet) {
  GameCurrency next;
  ScriptsFactory::MapRow(WalletCells(sheet), next.Fields());
  // Compared before the copy below overwrites the old texts; the items are parsed again only when
  // one of them differs.
  if (next.PropsID != PropsID || next.PropsCount != PropsCount) props = next.GetUpGradeProps();
  CopyFields(next, *this);
  ClampBalances();
}

void GameCurrency::ClampBalances() {
  for (int* balance : {&Coin, &Diamond, &Ap}) *balance = AtLeastZero(*balance);
}

void GameCurrency::Init() {
  props = GetUpGradeProps();
  ClampBalances();
  JudgeBuyAP(Ap);
}

ItemCounts GameCurrency::GetUpGradeProps() const {
  ItemCounts items;
  if (PropsID == kEmptyCellText || PropsCount == kEmptyCellText) return items;
  const auto ids = Split(PropsID, ',');
  const auto counts = Split(PropsCount, ',');
  // A bad entry is logged and skipped, and the rest is kept: ids "1,2,3" with counts "5,-4" give 5
  // of item 1, 0 of item 2 and a message for item 3.
  for (size_t i = 0; i < ids.size(); ++i) {
    try {
      if (i >= counts.size()) throw DataError("item {} has no count", ids[i]);
      if (!items.TryAdd(ParseInt(ids[i]), AtLeastZero(ParseInt(counts[i]))))
        throw DataError("item {} is repeated", ids[i]);
    } catch (const DataError& error) {
      std::printf("更新资源失败：%s\n", error.what());
    }
  }
  return items;
}

Task<> GameCurrency::Trade(const Amounts& loss, const Amounts& gain) {
  ItemCounts items = props;
  for (auto& [id, count] : items) {
    if (id >= 0) count = AfterTrade(count, loss.items.ValueOr(id), 0);
  }
  for (const auto& [id, count] : gain.items) {
    if (IsItem(id, count)) items[id] = SaturatingAdd(items.ValueOr(id), count);
  }
  // Only what differs is written, so a trade that changes nothing leaves the file alone.
  Cells cells = items == props ? Cells() : ListCells(items);
  const auto change = [&](Column column, int balance, int Amounts::*amount) {
    const int total = AfterTrade(balance, loss.*amount, gain.*amount);
    if (total != balance) cells.emplace_back(column, std::to_string(total));
  };
  change(kCoin, Coin, &Amounts::coins);
  change(kDiamond, Diamond, &Amounts::diamonds);
  change(kAp, Ap, &Amounts::stamina);

  Task<> save = SaveCells(cells);
  // `Ap` holds the new value by now, because the write has already run the mirror.
  if (loss.stamina > 0) JudgeBuyAP(Ap);
  return save;
}

Task<> GameCurrency::Grant(Amounts gain, const Amounts& loss) {
  const Task<> save = Trade(loss, gain);
  return gain.items.empty() ? save : AnnounceItems(save);
}

Task<> GameCurrency::Take(const Amounts& loss) { return Trade(loss, {}); }

bool GameCurrency::CanPay(const Amounts& price) const {
  // A negative id stands for no item and costs nothing.
  const auto isOwned = [&](const auto& item) { return item.first < 0 || item.second <= GetPropCount(item.first); };
  return price.coins <= Coin && price.diamonds <= Diamond && price.stamina <= Ap &&
         std::ranges::all_of(price.items, isOwned);
}

std::optional<Task<>> GameCurrency::TryPay(const Amounts& price, const Amounts& goods) {
  if (!CanPay(price)) return std::nullopt;
  // The wallet keeps a change whose save has failed, so the refund is the same trade with the
  // sides swapped: 100 coins paid for 2 of item 4 come back as the 2 are taken away.
  return RefundingOnFailure(Trade(price, goods), [this, price, goods] { return Trade(goods, price); });
}

Task<> GameCurrency::AnnounceItems(Task<> save) {
  // A failed save throws here, so the event is raised only for items that have reached the disk.
  co_await save;
  EventCenter::TriggerEvent(SkillUprageEvent{this});
}

Task<> GameCurrency::SetPropCount(int propId, int propCount) {
  Log::Info("设置消耗道具个数:{}  propCount:{}", propId, propCount);
  ItemCounts items = props;
  items[propId] = propCount;
  return SaveProps(items);
}

Task<> GameCurrency::AddPropCount(ItemCounts addProps) {
  Log::Info("设置消耗道具个数AddPropCount:");
  ItemCounts items = props;
  for (const auto& [id, count] : addProps) {
    if (id >= 0) items[id] = SaturatingAdd(items.ValueOr(id), count);
  }
  return AnnounceItems(SaveProps(items));
}

Task<> GameCurrency::SaveProps(const ItemCounts& items) { return SaveCells(ListCells(items)); }

Task<> GameCurrency::SaveAp(int ap) {
  Log::Info("保存体力值111:{}", ap);
  Task<> save = SaveNumber(kAp, ap);
  JudgeBuyAP(ap);
  return save;
}

Task<> GameCurrency::SetCoin(int coin) { return SaveNumber(kCoin, AtLeastZero(coin)); }

Task<> GameCurrency::SetDiamond(int diamond) { return SaveNumber(kDiamond, AtLeastZero(diamond)); }

Task<> GameCurrency::SetStamina(int stamina) { return SaveNumber(kAp, AtLeastZero(stamina)); }

Task<> GameCurrency::SetPlayerData(int coin, int diamond, int ap) {
  return ExcelUtility::SaveDataInExcel(kFile, {AtLeastZero(coin), AtLeastZero(diamond), AtLeastZero(ap)}, kRow);
}

void GameCurrency::JudgeBuyAP(int ap) {
  // The stamina is tested first, so at the cap the daily count is neither read nor filled.
  if (ap >= kStaminaCap || GetCount("buyCount") <= 0) return;
  for (const int notice : kPurchaseNotices) EventCenter::TriggerEvent(PointNoticeEvent{.Num = notice, .isShow = true});
}

// The day is part of the key, so each day starts with an unset count and no reset is needed.
std::string GameCurrency::DailyKey(std::string_view suffix) { return fmt::format("{}{}", TodayText(""), suffix); }

int GameCurrency::GetCount(std::string_view suffix, int allowance) {
  const std::string key = DailyKey(suffix);
  // A stored 0 counts as unset and takes the allowance, so a used-up count must be stored as a
  // negative number, which reads as 0.
  if (Preferences::GetInt(key) == 0) Preferences::SetInt(key, allowance);
  return AtLeastZero(Preferences::GetInt(key));
}

int GameCurrency::GetPrimaryCannonLocationLevel(int primaryCannonId, int location) {
  return Preferences::GetInt(CannonKey(primaryCannonId, location));
}

void GameCurrency::SetPrimaryCannonLocationLevel(int primaryCannonId, int location, int level) {
  Preferences::SetInt(CannonKey(primaryCannonId, location), level);
}

int GameCurrency::GetCurrentPrimaryCannon() { return Preferences::GetInt(kCurrentCannonKey); }

void GameCurrency::SetCurrentPrimaryCannon(int primaryCannonId) {
  Preferences::SetInt(kCurrentCannonKey, primaryCannonId);
}
