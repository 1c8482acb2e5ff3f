// The sign-in week, gift codes and mail, through the buttons beside level select.

#include "config/game_currency.h"
#include "config/grants.h"
#include "config/progress_cells.h"
#include "engine/core/game_time.h"
#include "engine/ui/controls.h"
#include "support/game_test.h"
#include "support/save_tools.h"
#include "ui/lobby/sign_ui.h"

namespace {

class SideButtonsTest : public GameTest {
 protected:
  static const GameCurrency& Wallet() { return GameCurrency::Live(); }
  // The dot on the button tells that some reached day is still unclaimed.
  static bool IsLit() { return Screen::Require("SignBtn").FindChild("Notice")->RequireChild("Dot").IsActive(); }
  // True for an object that is not shown and for one that is shown but cannot be pressed; a test
  // that cares which checks the stamp or lock as well.
  static bool IsDeadOrHidden(std::string_view path) { return !Screen::FindTappable(path); }

  /// Day 1 claimed and days 2 and 3 reached, as the day roll-over would leave them.
  void ReachThirdDay() {
    GlobalData::SignCount = 3;
    for (auto& [day, isClaimed] : GlobalData::SignArray) isClaimed = day == 1;
    // The days were changed behind the screen's back, so it has to be set up anew before the page
    // is opened.
    SceneObject::FindComponent<SignUI>()->SetInit();
    Tap("SignBtn");
  }

  // Only for a claim that succeeds, as it ends by confirming the reward. Where the save is meant
  // to fail, the test taps the day itself.
  void Claim(std::string_view day) {
    Tap(day);
    RunSeconds(0.5f);
    Tap("Rewards/Panel/Body/Confirm");
  }

  // Opens the page each time, so it can be called repeatedly. The result text stays for a while,
  // and callers let 2.5 seconds pass before they enter another code.
  void Redeem(std::string_view code) {
    Tap("GiftBtn");
    Tap("GiftCode/Panel/Body/Code");
    hands.Type(std::string(code));
    Tap("Redeem");
  }
};

TEST_F(SideButtonsTest, TheReachedDaysAreClaimedOnceEachAndStayClaimedAfterARestart) {
  ReachThirdDay();
  EXPECT_TRUE(IsShown("Day1/Stamp"));
  EXPECT_TRUE(IsShown("Day2/Claim") && IsShown("Day3/Claim"));
  EXPECT_TRUE(IsShown("Day4/Lock") && !IsShown("Day4/Claim"));
  // Day 1 is claimed and day 4 not reached yet: two different reasons for a day that cannot be
  // pressed.
  EXPECT_TRUE(IsDeadOrHidden("Day1") && IsDeadOrHidden("Day4"));
  EXPECT_TRUE(IsLit());

  const int diamonds = Wallet().Diamond;
  Claim("Day2");
  EXPECT_EQ(Wallet().Diamond, diamonds + 50);
  EXPECT_TRUE(IsShown("Day2/Stamp") && IsDeadOrHidden("Day2"));
  EXPECT_TRUE(IsLit()) << "day 3 can still be claimed";
  Claim("Day3");
  EXPECT_FALSE(IsLit());

  RestartAndEnter();
  Tap("SignBtn");
  EXPECT_TRUE(IsShown("Day2/Stamp") && IsShown("Day3/Stamp"));
  EXPECT_TRUE(IsDeadOrHidden("Day2") && IsDeadOrHidden("Day3"));
  EXPECT_EQ(Wallet().Diamond, diamonds + 50);
}

TEST_F(SideButtonsTest, ACodeInAnyCasePaysOnceAndIsGoneForGood) {
  // Taken by value: redeeming removes the entry from Exchange, and the code is needed again
  // afterwards.
  const auto [code, reward] = *GlobalData::Exchange.begin();
  const int coins = Wallet().Coin, diamonds = Wallet().Diamond;
  std::string upper = code;
  std::ranges::transform(upper, upper.begin(), [](char c) { return std::toupper(c); });
  Redeem(upper);
  EXPECT_EQ(TextOf("GiftResult"), "兑换成功");
  EXPECT_FALSE(GlobalData::Exchange.Contains(code));
  // Whichever code comes first decides the reward, so a gain in either currency will do.
  EXPECT_TRUE(Wallet().Coin > coins || Wallet().Diamond > diamonds);
  RunSeconds(2.5f);
  EXPECT_FALSE(IsShown("GiftResult"));
  Tap("Rewards/Panel/Body/Confirm");

  const int paidCoins = Wallet().Coin, paidDiamonds = Wallet().Diamond;
  // The code just used, an empty entry and one of 200 characters must all be refused alike and
  // leave the wallet as it was.
  for (const std::string& wrong : {code, std::string(), std::string(200, 'x')}) {
    Redeem(wrong);
    EXPECT_EQ(TextOf("GiftResult"), "兑换失败") << wrong;
    RunSeconds(2.5f);
  }
  EXPECT_EQ(std::pair(Wallet().Coin, Wallet().Diamond), std::pair(paidCoins, paidDiamonds));

  RestartAndEnter();
  EXPECT_FALSE(GlobalData::Exchange.Contains(code));
}

TEST_F(SideButtonsTest, ReceivingAMailMarksOnlyThatOneAndPaysNothing) {
  const int coins = Wallet().Coin;
  Tap("MailBtn");
  // The second letter is received, not the first, so that marking the wrong one would show below.
  Tap("InfoBtn(Clone)[2]");
  EXPECT_EQ(TextOf("ReceiveBtn/Text"), "领取");
  Tap("ReceiveBtn");
  EXPECT_EQ(TextOf("ReceiveBtn/Text"), "已领取");
  EXPECT_TRUE(IsDeadOrHidden("ReceiveBtn"));
  Tap("Letter/Panel/Close");
  Tap("InfoBtn(Clone)[1]");
  EXPECT_EQ(TextOf("ReceiveBtn/Text"), "领取");
  EXPECT_EQ(Wallet().Coin, coins);

  RestartAndEnter();
  Tap("MailBtn");
  Tap("InfoBtn(Clone)[2]");
  EXPECT_EQ(TextOf("ReceiveBtn/Text"), "已领取");
}

TEST_F(SideButtonsTest, AClaimOrACodeWhoseSaveFailsPaysNothingStaysOfferedAndSaysSo) {
  ReachThirdDay();
  const int coins = Wallet().Coin, diamonds = Wallet().Diamond;
  // The stored week as text, to prove later that the failed save left the workbook as it was.
  const std::string week = ExcelUtility::GetSignInExcel();
  {
    // Saves to the named workbook fail for as long as this object lives. The braces end its life,
    // so the same claim can succeed further down.
    const FullDisk disk("Sign.xlsx");
    Tap("Day2");
    RunSeconds(0.5f);
  }
  EXPECT_EQ(TextOf("Tip/Text"), "保存失败，奖励未领取");
  EXPECT_EQ(std::pair(Wallet().Coin, Wallet().Diamond), std::pair(coins, diamonds));
  // Memory, screen and workbook must all still have day 2 open; if one of them had moved on, the
  // reward would be lost or paid twice.
  EXPECT_FALSE(GlobalData::SignArray[2]);
  EXPECT_TRUE(IsShown("Day2/Claim") && IsLit());
  EXPECT_EQ(ExcelUtility::GetSignInExcel(), week);
  Claim("Day2");
  EXPECT_EQ(Wallet().Diamond, diamonds + 50) << "the day pays once saves work";
  Tap("SignIn/Panel/Close");

  const auto [code, reward] = *GlobalData::Exchange.begin();
  const int paidCoins = Wallet().Coin, paidDiamonds = Wallet().Diamond;
  {
    // The gift codes are kept in the same workbook as the endless rewards, so this is the file
    // whose save has to fail.
    const FullDisk disk("EndLessData.xlsx");
    Redeem(code);
    RunSeconds(0.5f);
  }
  EXPECT_EQ(TextOf("GiftResult"), "保存失败，奖励未领取");
  EXPECT_TRUE(GlobalData::Exchange.Contains(code));
  EXPECT_EQ(std::pair(Wallet().Coin, Wallet().Diamond), std::pair(paidCoins, paidDiamonds));
  RunSeconds(2.5f);
  Redeem(code);
  EXPECT_EQ(TextOf("GiftResult"), "兑换成功");
  RunSeconds(2.5f);
  Tap("Rewards/Panel/Body/Confirm");
  RestartAndEnter();
  // Both the code and day 2 were saved at the second attempt, which only a restart can show.
  EXPECT_FALSE(GlobalData::Exchange.Contains(code));
  EXPECT_TRUE(GlobalData::SignArray[2]);
}

TEST_F(SideButtonsTest, EndlessRewardsWhoseTableIsNotSavedPayNothingAndStayToBeEarned) {
  const std::string table = ExcelUtility::GetEndLessInExcel();
  // A copy, so that it keeps the table as it was before the run.
  const auto earned = GlobalData::EndLessData;
  const int coins = Wallet().Coin;
  // The run is made twice with the same 60 waves, so the only difference between the two is
  // whether the table can be saved.
  const auto endRun = [this] {
    GlobalData::IsEndLess = true;
    GlobalData::EndLessCount = 60;
    Await(GlobalData::SetEndLessDataInPlayer());
    GlobalData::IsEndLess = false;
  };
  {
    const FullDisk disk("EndLessData.xlsx");
    endRun();
  }
  EXPECT_EQ(TextOf("Tip/Text"), "保存失败，奖励未领取");
  EXPECT_EQ(Wallet().Coin, coins);
  EXPECT_EQ(GlobalData::EndLessData, earned);
  EXPECT_EQ(ExcelUtility::GetEndLessInExcel(), table);
  endRun();
  EXPECT_GT(Wallet().Coin, coins);
  // The table holds what is still to be earned, so it shrinks when a reward is paid.
  EXPECT_LT(GlobalData::EndLessData.size(), earned.size());
  EXPECT_NE(ExcelUtility::GetEndLessInExcel(), table);
}

}  // namespace
