// Chest draws through the tavern, paid and free.

#include "config/game_currency.h"
#include "config/progress_cells.h"
#include "engine/core/game_time.h"
#include "engine/storage/preferences.h"
#include "support/game_test.h"
#include "support/save_tools.h"

namespace {

constexpr float kLongerThanTheClip = 6;
constexpr int kNormalPrice = 50;
// Ten draws cost as much as nine single ones: 9 * 50 = 450.
constexpr int kTenPrice = 450;
constexpr int kPremiumPrice = 150;

class TavernTest : public GameTest {
 protected:
  static GameCurrency& Wallet() { return GameCurrency::Live(); }
  static size_t Chips() { return ExcelUtility::GetPlayGemstoneInExcel().size(); }
  /// The items held, leaving out those that went back to none.
  static std::map<int, int> Items() {
    std::map<int, int> held;
    for (const auto& [id, count] : Wallet().props) {
      // A count of 0 and a missing entry mean the same here, but would make two maps unequal.
      if (count != 0) held[id] = count;
    }
    return held;
  }

  void OpenChipChest() {
    Tap("TavernTab");
    Tap("ChipEntry");
  }
  /// Waits until the reveal may be closed, and closes it.
  void EndReveal() {
    // The reveal does not close at once, so a tap made too early would leave it open over the
    // buttons.
    RunSeconds(3);
    if (IsShown("Reveal")) Tap("Reveal");
  }
};

TEST_F(TavernTest, APaidDrawPaysOnceAndItsChipsReachTheInventory) {
  // Marks today's free draw as used, so that the single draw costs diamonds.
  Preferences::SetInt(GameCurrency::DailyKey("EquipmentOrdinaryCout"), -1);
  // 50 + 450 = 500 diamonds pay for one single draw and one of ten, with nothing to spare.
  Await(Wallet().SetPlayerData(0, kNormalPrice + kTenPrice, 30));
  OpenChipChest();
  const size_t chips = Chips();
  Tap("ChipChest/Panel/Body/Normal/One");
  // The payment and then the chips are saved before the reveal covers the button: a press meanwhile draws nothing.
  Tap("ChipChest/Panel/Body/Normal/One");
  RunFrames(2);
  EXPECT_FALSE(Screen::FindTappable("ChipChest/Panel/Body/Normal/One")) << "a second draw waits for the first";
  EndReveal();
  // A second charge for the repeated press would leave 400 instead of 450.
  EXPECT_EQ(Wallet().Diamond, kTenPrice);
  Tap("ChipChest/Panel/Body/Normal/Ten");
  EndReveal();
  EXPECT_EQ(Wallet().Diamond, 0);
  RunSeconds(1);
  // One chip from the single draw and ten from the other make 11.
  EXPECT_EQ(Chips(), chips + 11);

  Tap("ChipChest/Panel/Body/Normal/Ten");
  EXPECT_EQ(TextOf("ToastTips(Clone)/Text"), "钻石不足");
  EXPECT_EQ(Wallet().Diamond, 0);
  EXPECT_EQ(Chips(), chips + 11);
}

TEST_F(TavernTest, TheFreeDrawSurvivesAnEarlyCloseAndIsUsedOnceByAWatchedVideo) {
  // Without diamonds, a draw that succeeds can only have been the free one.
  Await(Wallet().SetPlayerData(0, 0, 30));
  OpenChipChest();
  EXPECT_EQ(TextOf("Normal/One/Text"), "▶免费");
  Tap("Normal/One");
  hands.WaitFor("CloseVideo");
  Tap("CloseVideo");
  RunSeconds(1);
  EXPECT_EQ(TextOf("Normal/One/Text"), "▶免费") << "an early close leaves it free";

  const size_t chips = Chips();
  Tap("Normal/One");
  RunSeconds(kLongerThanTheClip);
  EndReveal();
  EXPECT_EQ(Chips(), chips + 1);
  EXPECT_EQ(Wallet().Diamond, 0);
  EXPECT_EQ(TextOf("Normal/One/Text"), "单抽");

  // The used free draw must come back from the save, not just from memory.
  RestartAndEnter();
  OpenChipChest();
  EXPECT_EQ(TextOf("Normal/One/Text"), "单抽");
}

TEST_F(TavernTest, AFailedSaveTakesNothingSaysSoAndLeavesTheDrawsWorking) {
  // The premium draw has to be paid while the normal one stays free, so the cases below cover both
  // ways of paying against both files.
  Preferences::SetInt(GameCurrency::DailyKey("EquipmentSeniorCount"), -1);
  Await(Wallet().SetPlayerData(0, kPremiumPrice, 30));
  OpenChipChest();
  const std::map<int, int> items = Items();
  const size_t chips = Chips();
  struct Case {
    std::string button;
    std::string tip;
    std::string file;
  };
  // The payment's save, and the chips' save that follows it.
  for (const auto& [button, tip, file] : {Case{"Premium/One", "保存失败，钻石已退还", "Diamond.xlsx"},
                                          Case{"Normal/One", "保存失败，免费次数已保留", "Diamond.xlsx"},
                                          Case{"Premium/One", "保存失败，钻石已退还", "PlayGemstone.xlsx"},
                                          Case{"Normal/One", "保存失败，免费次数已保留", "PlayGemstone.xlsx"}}) {
    SCOPED_TRACE(button + " " + file);
    {
      // In the PlayGemstone.xlsx cases the payment is already saved when the chips fail, so the
      // diamonds or the free draw must be given back. The disk stays full until the tip appears.
      FullDisk disk(file);
      Tap(button);
      hands.WaitFor("ToastTips(Clone)/Text");
    }
    EXPECT_EQ(TextOf("ToastTips(Clone)/Text"), tip);
    RunSeconds(1);
    EXPECT_FALSE(IsShown("Reveal"));
    EXPECT_EQ(Wallet().Diamond, kPremiumPrice);
    // Chips and items are compared with the state before the first case, so a small leak in one
    // round would also fail the later ones.
    EXPECT_EQ(Items(), items);
    EXPECT_EQ(Chips(), chips);
    EXPECT_TRUE(Screen::FindTappable(button)) << button;
  }
  EXPECT_EQ(TextOf("Normal/One/Text"), "▶免费");

  // Both work again, and each pays once.
  Tap("Normal/One");
  RunSeconds(kLongerThanTheClip);
  EndReveal();
  EXPECT_EQ(TextOf("Normal/One/Text"), "单抽");
  EXPECT_TRUE(Screen::FindTappable("Normal/One")) << "after a free draw";
  Tap("Premium/One");
  EndReveal();
  EXPECT_EQ(Wallet().Diamond, 0);
  RunSeconds(1);
  // One chip from the free draw and one from the premium draw; the four failed tries add none.
  EXPECT_EQ(Chips(), chips + 2);
}

}  // namespace
