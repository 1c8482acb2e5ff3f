/*
 * Plays the lobby's stamina offers through their buttons and compares the wallet's coins, diamonds
 * and stamina before and after. Videos are closed early, watched to the end or made to fail, and a
 * purchase is tried with too few diamonds and with a failing save. The video factory is a global,
 * so a test that swaps it must have it put back before the next one runs.
 */
#include "config/game_currency.h"
#include "config/global_cache_data.h"
#include "engine/core/game_time.h"
#include "engine/storage/preferences.h"
#include "services/providers.h"
#include "support/game_test.h"
#include "support/save_tools.h"

namespace {

constexpr float kLongerThanTheClip = 6;

class StaminaShopTest : public GameTest {
 protected:
  // Resets the factory even when a test stops before its own reset.
  ~StaminaShopTest() override { createVideoProvider = CreateBundledVideoProvider; }

  static GameCurrency& Wallet() { return GameCurrency::Live(); }
  static std::array<int, 3> Balances() { return {Wallet().Coin, Wallet().Diamond, Wallet().Ap}; }

  void OpenShop() {
    Tap("Header/Stamina");
    Tap("OpenShop");
  }

  /// Closes the video early, and then watches it to its end.
  void ExpectPayOnlyWhenWatched(std::string_view button) {
    const auto before = Balances();
    Tap(button);
    hands.WaitFor("CloseVideo");
    // Neither a tap beside the button nor a key press may pay or skip the clip.
    TapAt({20, 20});
    PressKey("Space");
    Tap("CloseVideo");
    // Waits past the clip's end, so that a payment still pending after the early close would show
    // in the balances.
    RunSeconds(kLongerThanTheClip);
    EXPECT_EQ(Balances(), before);
    EXPECT_EQ(Time::Scale(), 1);
    Tap(button);
    RunSeconds(kLongerThanTheClip);
  }
};

TEST_F(StaminaShopTest, TheLastStaminaVideoPaysOnceAndRedrawsTheTavernsBadge) {
  // One video is left. The early close must not use it up, or the second tap would pay nothing.
  Preferences::SetInt(GameCurrency::DailyKey("videoCount"), 1);
  Tap("TavernTab");
  Tap("StaminaEntry");
  ExpectPayOnlyWhenWatched("btn_video");
  EXPECT_EQ(Wallet().Ap, 60) << "the first save's 50 and a video's 10";
  EXPECT_FALSE(IsShown("BuyAP"));
  EXPECT_EQ(TextOf("StaminaEntry/Badge/Price"), "50");

  Tap("Rewards/Panel/Close");
  Tap("StaminaEntry");
  Tap("btn_video");
  EXPECT_EQ(TextOf("Tip"), "机会用完，明日再来!");
  EXPECT_EQ(Preferences::GetInt(GameCurrency::DailyKey("videoCount")), -1);
}

TEST_F(StaminaShopTest, TheRandomRewardPaysWithinItsRanges) {
  const auto before = Balances();
  Tap("Header/Stamina");
  ExpectPayOnlyWhenWatched("WatchGift");
  using testing::AllOf, testing::Ge, testing::Le;
  EXPECT_THAT(Wallet().Coin - before[0], AllOf(Ge(1), Le(9999)));
  EXPECT_THAT(Wallet().Diamond - before[1], AllOf(Ge(1), Le(100)));
  EXPECT_THAT(Wallet().Ap - before[2], AllOf(Ge(0), Le(2)));
}

TEST_F(StaminaShopTest, AVideoThatCannotLoadIsGivenUpWithItsPage) {
  struct NoVideos : VideoProvider {
    void Load(const VideoSlot&, VideoLoadNotices notices) override { notices.failed(1, "none"); }
  };
  const auto before = Balances();
  createVideoProvider = [] { return std::make_unique<NoVideos>(); };
  Tap("Header/Stamina");
  Tap("WatchGift");
  Tap("OpenShop");
  Tap("btn_video");
  RunSeconds(1);
  Tap("BuyAP/Panel/Close");
  Tap("StaminaPanel/Panel/Close");
  RunFrames();
  // With a working provider back, a retry that outlived its page could load and pay during the
  // wait that follows.
  createVideoProvider = CreateBundledVideoProvider;
  RunSeconds(kLongerThanTheClip);
  EXPECT_EQ(Balances(), before);
}

TEST_F(StaminaShopTest, APurchaseTakesExactlyFiftyDiamondsOrNothing) {
  Await(Wallet().SetDiamond(49));
  OpenShop();
  Tap("btn_buy");
  EXPECT_EQ(TextOf("Tip"), "抱歉你的钻石不够");

  Await(Wallet().SetDiamond(50));
  const auto before = Balances();
  {
    const FullDisk disk("Diamond.xlsx", 1);
    // The wallet holds exactly the price, so the failing save is the one reason for this purchase
    // to change nothing, the count of 4 included.
    Tap("btn_buy");
    RunSeconds(1);
  }
  EXPECT_EQ(Balances(), before);
  EXPECT_EQ(TextOf("PurchasesLeft"), "剩余4次");

  Tap("OpenShop");
  Tap("btn_buy");
  hands.WaitFor("Rewards");
  // 50 diamonds less 50 leave 0, and 50 stamina plus 16 make 66.
  EXPECT_EQ(Balances(), (std::array{before[0], 0, 66}));
  EXPECT_EQ(TextOf("PurchasesLeft"), "剩余3次");
}

TEST_F(StaminaShopTest, EachOfferShowsWhatItGivesAndWhatItCosts) {
  Tap("Header/Stamina");
  EXPECT_EQ(TextOf("FreeAmount"), "体力+6");
  EXPECT_EQ(TextOf("PurchaseAmount"), "体力+16");
  EXPECT_EQ(TextOf("BuyStamina/Price"), "50");
  const int stamina = Wallet().Ap;
  Tap("TakeFree");
  EXPECT_EQ(Wallet().Ap, stamina + 6);

  // The pop-up's price is a game constant, and what it shows is what it takes.
  const auto price = GlobalCacheData::GetGameConstantsData(GameConstants::kStaminaPrice);
  // A price other than the shipped 50 tells a read constant from a fixed number: 70 - 60 leaves
  // 10, where 50 would leave 20.
  const std::string shipped = std::exchange(price->ConstantsData, "60");
  Await(Wallet().SetDiamond(70));
  Tap("OpenShop");
  EXPECT_EQ(TextOf("btn_buyDismond"), "60");
  Tap("btn_buy");
  hands.WaitFor("Rewards");
  EXPECT_EQ(Wallet().Diamond, 10);
  price->ConstantsData = shipped;
}

}  // namespace
