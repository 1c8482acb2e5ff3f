/*
 * Checks how rewards, endless runs, daily signing, exchange codes and promotions reach the player
 * and stay granted. The code under test hands rewards to the global hooks RewardsUI and
 * gemstoneContent, which the fixture points at the wallet and at a list. Claims live in global
 * tables that are loaded from workbook cells, changed and saved back, so many tests restart to
 * prove that the cells hold them.
 */
#include "config/grants.h"

#include "config/game_currency.h"
#include "config/global_base_data.h"
#include "config/progress_cells.h"
#include "framework/events/lobby_events.h"
#include "support/config_test.h"

namespace {

using namespace GlobalData;
using testing::ElementsAre;
using testing::Key;
using testing::Pair;

/// The lobby's part is played by the wallet and a list of chips.
class GrantTest : public ConfigTest {
 protected:
  // Stamina starts at its cap of 30 and item 51 at a count of 3. Item 10101 has 8 in column 6
  // where item 51 has 3, and it is the one that reaches gemstoneContent.
  GrantTest() {
    SetSheet("Diamond.xlsx", {"Coin|Diamond|Ap|Name|Vip|Player|MaxAp|Ids|Counts", "0|0|30||||30|51|3"});
    SetSheet("Property.xlsx", {"ID", "51|||||3||51", "10101|||||8||10101"});
    SetSheet("Rewards.xlsx", {"ID", "1||||70||10101|3|51|2|77|1", "12301||||100", "12302||||20", "12303||||3"});
    RewardsUI = [](int coins, int diamonds, int stamina, const ItemCounts& items) {
      GameCurrency::Live().Grant({coins, diamonds, stamina, items});
    };
    gemstoneContent = [this](int id) { chips.push_back(id); };
  }
  // The hooks and the flag are globals that outlive the fixture, and gemstoneContent holds its
  // address, so they must be cleared here.
  ~GrantTest() override {
    RewardsUI = nullptr;
    gemstoneContent = nullptr;
    IsEndLess = false;
  }

  // The table of unclaimed rewards has to be loaded before the run is settled. The restart makes
  // the next run start from what was saved.
  void EndRun(int waves) {
    Await(SetGlobalEndLessData());
    IsEndLess = true;
    EndLessCount = waves;
    Await(SetEndLessDataInPlayer());
    Restart();
  }

  std::vector<int> chips;
};

TEST_F(GrantTest, ARewardGivesOneChipWhateverItsCount) {
  const auto notices = Listen<EquipMentEvent>();
  Await(SetPlayer(1));
  // An id with no row gives no coins, no items and no notice.
  Await(SetPlayer(404));
  EXPECT_THAT(chips, ElementsAre(10101));
  EXPECT_EQ(notices->size(), 1);
  EXPECT_EQ(GameCurrency::Live().Coin, 70);
  // The 3 of item 51 grow by 2. Item 77 is granted although the property sheet does not list it.
  EXPECT_THAT(GameCurrency::Live().props, ElementsAre(Pair(51, 5), Pair(10101, 3), Pair(77, 1)));
}

TEST_F(GrantTest, EachEndlessRewardIsGrantedOnceEver) {
  EndRun(10);
  EXPECT_EQ(ExcelUtility::GetEndLessInExcel(), R"({"12301":[11,50],"12302":[51,100],"12303":[101,200],"12304":[201]})");
  // Ten waves miss the lowest bound, 11. Sixty reach both 11 and 51, so 100 + 20 coins are paid at
  // once, though 60 lies beyond the first range. The same run again pays nothing.
  EndRun(60);
  EndRun(60);
  EXPECT_EQ(GameCurrency::Live().Coin, 120);
  EXPECT_THAT(EndLessData, ElementsAre(Key(12303), Key(12304)));
}

TEST_F(GrantTest, AnEndlessRewardThatNobodyTookStaysToBeEarned) {
  RewardsUI = nullptr;
  Await(SetGlobalEndLessData());
  IsEndLess = true;
  EndLessCount = 11;
  Await(SetEndLessDataInPlayer());
  ExpectFault("12301");
  // An entry leaves the table only when its reward was handed over, so it can still be earned
  // later.
  EXPECT_TRUE(EndLessData.Contains(12301));
}

TEST_F(GrantTest, ClaimsAreThereAfterARestart) {
  SetSignArrayData();
  EXPECT_EQ(ExcelUtility::GetSignInExcel(),
            R"({"1":false,"2":false,"3":false,"4":false,"5":false,"6":false,"7":false})");
  SetGlobalEndLessData();
  SignArray[3] = true;
  SaveSignArray();
  Exchange.Erase("zorbify");
  SaveExchange();
  Restart();

  // Emptied by hand, so that the values checked below can only come from loading again.
  SignArray.Clear();
  Exchange.Clear();
  SetSignArrayData();
  SetGlobalEndLessData();
  EXPECT_TRUE(SignArray[3]);
  EXPECT_EQ(Exchange.size(), 28);
  StartSignWeek();
  EXPECT_FALSE(SignArray[3]);
}

TEST_F(GrantTest, TypeNamesInATableAreNoEntries) {
  SetSheet("Sign.xlsx", {R"({"$type":"X.Days, X","3":true})"});
  SetSignArrayData();
  EXPECT_THAT(SignArray, ElementsAre(Pair(3, true)));
}

TEST_F(GrantTest, ADamagedTableOffersNothingAndIsKept) {
  SetSheet("Sign.xlsx", {"{\"1\":"});
  SetSheet("EndLessData.xlsx", {"rubbish|[1]"});
  // None of these calls may write over a cell that could not be read; the checks at the end
  // compare the raw texts.
  StartSignWeek();
  SaveSignArray();
  SaveExchange();
  EndRun(500);
  // No day may show as unclaimed, since that would offer a reward which may have been taken
  // already.
  EXPECT_THAT(SignArray, testing::Each(Pair(testing::_, true)));
  EXPECT_TRUE(Exchange.empty());
  EXPECT_EQ(GameCurrency::Live().Coin, 0);
  EXPECT_EQ(ExcelUtility::GetSignInExcel(), "{\"1\":");
  EXPECT_EQ(ExcelUtility::GetEndLessInExcel(), "rubbish");
  EXPECT_EQ(ExcelUtility::GetExchangeInExcel(), "[1]");
}

TEST_F(GrantTest, TheCommanderRisesOneLevelWhenExperienceAndItemsSuffice) {
  SetSheet("RoleUpgrading.xlsx", {"ID", "1||1|2|100|||51|3", "2||2|3|100|||51|1", "3||3|4|100"});
  const auto levels = Listen<RoleLevelEvent>();
  // The order matters because the wallet carries over. The second case spends all 3 of item 51, so
  // level 2 has the experience but lacks its one item. Level 3 asks for no item and rises; level 4
  // has no row and stays.
  for (const auto [level, experience, rises] :
       {std::array{1, 99, 0}, {1, 100, 1}, {2, 100, 0}, {3, 100, 1}, {4, 900, 0}}) {
    levels->clear();
    GlobalBaseData::RoleLevel = level;
    GlobalBaseData::RoleExp = experience;
    GlobalData::RoleUpgrading();
    ASSERT_EQ(levels->size(), rises) << level << ", " << experience;
    EXPECT_THAT(*levels, testing::Each(testing::Field(&RoleLevelEvent::level, level + 1)));
  }
  Restart();
  EXPECT_THAT(GameCurrency::Live().props, ElementsAre(Pair(51, 0)));
}

}  // namespace
