#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/global_const_data.h"
#include "engine/core/ordered_map.h"
#include "engine/data/fields.h"
#include "engine/tasks/task.h"

class Sheet;

/// Counts by item id.
using ItemCounts = OrderedMap<int, int>;

/// A price or a grant. Empty cells reach here as -100, so a negative amount counts as 0 and a negative id as no item.
struct Amounts {
  int coins = 0;
  int diamonds = 0;
  int stamina = 0;
  ItemCounts items;
};

/// The one live wallet: coins, diamonds, stamina and items. Main thread only.
///
/// Its fields mirror the wallet row in memory, and are only to be read. Every operation changes the row and the fields
/// inside the call and makes one save, which its task waits for; so no two changes can overwrite each other, and none
/// is half saved. Prefer `Grant`, `Take` and `TryPay` to working out a total.
class GameCurrency {
 public:
  /// What stamina regenerates to. `MaxAp` is only shown.
  static constexpr int kStaminaCap = 30;
  /// What the daily stamina counters start with.
  static constexpr int kDailyAllowance = GlobalConstData::WatchAdsToRecover;

  /// Loads the row at the first call, and throws a `FileError` when that fails.
  static GameCurrency& Live();
  /// Throws a `DamagedFileError` when the row makes no sense, as `Live` does, but has no other effect.
  static void Check();
  GameCurrency(const GameCurrency&) = delete;

  int Coin = 0;
  int Diamond = 0;
  int Ap = 0;
  std::string Name;
  std::string VipTexture;
  std::string PlayerTexture;
  int MaxAp = 0;
  std::string PropsID;
  std::string PropsCount;
  FIELDS(Coin, Diamond, Ap, Name, VipTexture, PlayerTexture, MaxAp, PropsID, PropsCount)

  ItemCounts props;

  /// Takes `loss` in the same save. Once saved, a grant with items raises `SkillUprageEvent`.
  Task<> Grant(Amounts gain, const Amounts& loss = {});
  /// Takes as much of `loss` as there is.
  Task<> Take(const Amounts& loss);
  bool CanPay(const Amounts& price) const;
  /// None, changing nothing, when the price is too high. Otherwise pays and adds `goods` at once. If the save then
  /// fails, the trade is undone and the task fails.
  [[nodiscard]] std::optional<Task<>> TryPay(const Amounts& price, const Amounts& goods = {});

  /// Builds `props`, raises negative balances to 0 and checks the stamina-purchase notices.
  void Init();
  /// Parses the two lists. A bad or repeated entry is reported and skipped.
  ItemCounts GetUpGradeProps() const;
  int GetPropCount(int propId) const { return props.ValueOr(propId); }
  Task<> SetPropCount(int propId, int propCount);
  /// Adds the counts as they are, skipping negative ids, and raises `SkillUprageEvent` once saved.
  Task<> AddPropCount(ItemCounts addProps);
  Task<> SaveProps(const ItemCounts& items);

  Task<> SaveAp(int ap);
  Task<> SetCoin(int coin);
  Task<> SetDiamond(int diamond);
  Task<> SetStamina(int stamina);
  Task<> SetPlayerData(int coin, int diamond, int ap);

  /// Lights the stamina-purchase notices when `ap` is below the cap and purchases are left today.
  static void JudgeBuyAP(int ap);
  /// The preference key of a daily counter: today's date and the suffix.
  static std::string DailyKey(std::string_view suffix);
  /// What is left of a daily counter. A stored 0 is a fresh day, which starts with `allowance`, and -1 is used up.
  static int GetCount(std::string_view suffix, int allowance = kDailyAllowance);

  static int GetPrimaryCannonLocationLevel(int primaryCannonId, int location);
  static void SetPrimaryCannonLocationLevel(int primaryCannonId, int location, int level);
  static int GetCurrentPrimaryCannon();
  static void SetCurrentPrimaryCannon(int primaryCannonId);

 private:
  GameCurrency() = default;

  void Mirror(const Sheet& sheet);
  Task<> Trade(const Amounts& loss, const Amounts& gain);
  Task<> AnnounceItems(Task<> save);
  void ClampBalances();
};

/// The wallet's item counts have changed.
struct SkillUprageEvent {
  GameCurrency* Currency = nullptr;
};
