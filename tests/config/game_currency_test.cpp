/*
 * Checks the player's wallet through GameCurrency and the ExcelUtility calls that change the same
 * saved row. The fixture writes a workbook with known balances, a test changes them, and the
 * totals in memory or the row on disk are compared. A change shows in memory at once, while its
 * save ends later, so tests await or restart before they call Saved. Callbacks are looked at after
 * two more frames.
 */
#include "config/game_currency.h"

#include "config/store_test.h"
#include "config/wallet_row.h"
#include "engine/storage/preferences.h"
#include "framework/event_center.h"
#include "framework/events/lobby_events.h"

using namespace ExcelUtility;
using testing::ElementsAre;
using WalletRow::kFile;

namespace {

class WalletTest : public StoreTest {
 protected:
  WalletTest() { PutWallet("5,6", "3,1"); }

  // Ids and counts pair up by position: "5,6" with "3,1" means three of item 5 and one of item 6.
  // Column 7 holds the stamina cap, 30, against a stock of 28 in column 3.
  static void PutWallet(const std::string& ids, const std::string& counts) {
    Put(kFile, {{"Coin"}, {"100", "20", "28", "name", "", "", "30", ids, counts}});
  }

  /// The balances and the two lists.
  static std::string Saved() {
    const Workbook book = OnDisk(kFile);
    return fmt::format("{} {} {} [{}] [{}]", book.Text(2, 1), book.Text(2, 2), book.Text(2, 3), book.Text(2, 8),
                       book.Text(2, 9));
  }

  static GameCurrency& Wallet() { return GameCurrency::Live(); }
};

TEST_F(WalletTest, OverlappingChangesOfEveryKindEachCountOnce) {
  Wallet().Grant({.coins = 50, .items = {{7, 2}}});
  // An amount or id of -100 stands for nothing, so this grant adds only 50 coins and one of item
  // 5.
  Wallet().Grant({.coins = 50, .diamonds = -100, .items = {{-100, 4}, {5, 1}, {8, -100}}});
  SetDiamondInExcel("6", true);
  ModifityDiamondInExcel(5, {});
  // This sets the count of item 6 to 9 rather than adding 9; the next line brings it to 10.
  ModifityDiamond(kFile, 2, 8, "6", "9");
  Wallet().AddPropCount({{6, 1}, {-100, -100}});
  // Taking more than is held stops at 0: item 7 goes from 2 to 0 and stays listed, while item 99,
  // never held, gets no entry. Stamina ends at 28 + 6 - 4 = 30.
  Wallet().Take({.stamina = 4, .items = {{7, 5}, {99, 1}}});
  EXPECT_THAT((std::array{Wallet().Coin, Wallet().Diamond, Wallet().Ap}), ElementsAre(200, 15, 30));
  EXPECT_EQ(Wallet().props, (ItemCounts{{5, 4}, {6, 10}, {7, 0}}));
  Restart();
  EXPECT_EQ(Saved(), "200 15 30 [5,6,7] [4,10,0]");
  EXPECT_EQ(Wallet().Coin, 200);
}

TEST_F(WalletTest, APurchaseIsCheckedAtThePressAndSavedWhole) {
  const FullDisk disk("Diamond.xlsx", 0);
  const Amounts price{.coins = 100, .diamonds = -100, .items = {{5, 3}, {-100, 1}, {9, -100}}};
  EXPECT_FALSE(Wallet().TryPay({.coins = 1, .items = {{6, 2}}}));
  const auto first = Wallet().TryPay(price, {.stamina = 10});
  // The first payment has left no coins in memory although its save is still running, so a second
  // press cannot pay with them again.
  EXPECT_FALSE(Wallet().TryPay(price));
  Await(first.value());
  EXPECT_EQ(Saved(), "0 20 38 [5,6] [0,1]");
  // Price and gain share one save, so no file can hold the one without the other.
  EXPECT_EQ(disk.Attempts(), 1);
}

TEST_F(WalletTest, AFullDiskUndoesAPurchaseButLosesNoGrant) {
  {
    const FullDisk disk("Diamond.xlsx");
    EXPECT_THROW(Await(Wallet().TryPay({.coins = 60, .items = {{5, 3}}}, {.stamina = 10}).value()), FileError);
    std::vector<bool> answers;
    EXPECT_THROW(Await(ModifityDiamondInExcel(20, [&](bool isPaid) { answers.push_back(isPaid); })), FileError);
    // The task reports the failure, but the coin stays in memory and reaches the file once the
    // disk has room, which gives 101 after the restart. The two payments before it are rolled back
    // in full.
    EXPECT_THROW(Await(Wallet().Grant({.coins = 1})), FileError);
    RunFrames(2);
    EXPECT_THAT(answers, ElementsAre(false));
  }
  Restart();
  EXPECT_EQ(Saved(), "101 20 28 [5,6] [3,1]");
}

TEST_F(WalletTest, TheLastDiamondsCanBeSpentButOnlyOnce) {
  std::vector<bool> answers;
  for (const int price : {21, 20, 20}) {
    Await(ModifityDiamondInExcel(price, [&](bool isPaid) { answers.push_back(isPaid); }));
  }
  RunFrames(2);
  EXPECT_THAT(answers, ElementsAre(false, true, false));
  EXPECT_EQ(Saved(), "100 0 28 [5,6] [3,1]");
}

TEST_F(WalletTest, RegenerationStopsAtTheCapAndAGrantDoesNot) {
  const struct {
    int stock;
    const char* gain;
    bool isGrant;
    const char* stored;
  } cases[] = {{28, "3", false, "30"}, {35, "1", false, "35"}, {-2, "1", false, "0"}, {28, "6", true, "34"}};
  for (const auto& each : cases) {
    Wallet().SaveAp(each.stock);
    SetDiamondInExcel(each.gain, each.isGrant);
    EXPECT_EQ(GetDiamondStaminaInExcel(), each.stored);
  }
  // Works on the 34 left by the last case: 34 - 36 is stored as -2, which Ap reports as 0.
  SetDiamondInExcel(36);
  EXPECT_EQ(GetDiamondStaminaInExcel(), "-2");
  EXPECT_EQ(Wallet().Ap, 0);
}

TEST_F(WalletTest, ZeroIsStoredAndTotalsSaturate) {
  Await(Wallet().SetPlayerData(0, -5, 3));
  EXPECT_EQ(Saved(), "0 0 3 [5,6] [3,1]");
  int callBacks = 0;
  // The -1 counts as 0, so the grant below makes it 1, while the coins stay at INT_MAX instead of
  // wrapping round.
  Await(SaveDataInExcel(kFile, {INT_MAX, -1, 0}, 2, [&] { ++callBacks; }));
  Await(Wallet().Grant({.coins = 1, .diamonds = 1}));
  EXPECT_THROW(Await(SaveDataInExcel(kFile, "many", 2, 1, [&] { ++callBacks; })), DataError);
  RunFrames(2);
  EXPECT_EQ(Saved(), "2147483647 1 0 [5,6] [3,1]");
  EXPECT_EQ(callBacks, 1);
}

TEST_F(WalletTest, ABadItemCostsOnlyItself) {
  // Item 5 keeps its first count, 3; -2 becomes 0; "x" and "y" drop their own pairs; 9 has no
  // count and is left out.
  PutWallet("5,x,5,6,7,8,9", "3,1,1,-2,y,4");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Wallet().props, (ItemCounts{{5, 3}, {6, 0}, {8, 4}}));
  EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::StartsWith("更新资源失败："));
  Await(Wallet().SaveProps({}));
  EXPECT_EQ(Wallet().PropsID, "-100");
  EXPECT_TRUE(Wallet().props.empty());
}

TEST_F(WalletTest, AnnouncesSavedItemsAndShortStamina) {
  // Static because the listeners are plain function pointers, made by the unary plus, and so
  // cannot capture a local.
  static std::vector<int> heard;
  heard.clear();
  EventCenter::StartListenToEvent<PointNoticeEvent>(+[](const PointNoticeEvent& dot) { heard.push_back(dot.Num); });
  EventCenter::StartListenToEvent<SkillUprageEvent>(
      +[](const SkillUprageEvent& change) { heard.push_back(change.Currency->GetPropCount(7)); });
  const Task<> grant = Wallet().AddPropCount({{7, 12}});
  EXPECT_THAT(heard, ElementsAre(0, 3));
  Await(grant);
  Wallet().SaveAp(30);
  EXPECT_EQ(Preferences::GetInt("20260131buyCount"), 4);
  Preferences::SetInt("20260131buyCount", -1);
  Wallet().SaveAp(29);
  EXPECT_THAT(heard, ElementsAre(0, 3, 12));
}

TEST_F(WalletTest, TheRowReadAnswersAtOnceEvenWithoutItsFile) {
  const LogSpy log;
  std::filesystem::remove(*GetPath(kFile));
  EXPECT_TRUE(IsFileLocked(*GetPath(kFile)));
  // Result is read with no frame in between, so the task must already be finished when the call
  // returns.
  EXPECT_FALSE(GetDiamondDataInExcel().Result());
  EXPECT_EQ(log.Count("文件未找到："), 1);
  PutWallet("", "");
  Wallet().SetCoin(7);
  EXPECT_EQ(GetDiamondDataInExcel().Result().value().cells[0], "7");
}

}  // namespace
