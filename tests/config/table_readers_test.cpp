/*
 * Checks the readers that pick rows out of the game's workbooks, and the records built from those
 * rows. Each sheet is written as lines whose cells are parted by bars, with rows and columns
 * counted from 1, whereas the cells of a row that was read are counted from 0. The readers differ
 * in whether the first or last match wins and whether ids compare as text or as numbers, and the
 * sheets hold duplicates and padded ids to pin that down.
 */
#include "config/table_readers.h"

#include <set>

#include "config/mail_info.h"
#include "config/records/level.h"
#include "config/records/rewards.h"
#include "framework/events/battle_events.h"
#include "support/config_test.h"

namespace {

using namespace ExcelUtility;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Pair;
using testing::ThrowsMessage;

using TableReadersTest = ConfigTest;

TEST_F(TableReadersTest, StagesByFirstOrLastMatchAndByTextOrInteger) {
  SetSheet("LevelData.xlsx", {"ID", "1|early||||2", "07|padded||||1", "1|late||||3", "2|more||||2"});
  // The row reader takes the last match, and the page reader takes the first, whose page is 2.
  EXPECT_EQ(GetLevelDataByID(1).cells[1], "late");
  EXPECT_EQ(GetCurrLevelPage(1), 2);
  // Ids compare as text here, so "07" is no match for 7 and the cells come back without values.
  // The page reader compares numbers and does find it.
  EXPECT_THAT(GetLevelDataByID(7).cells, testing::Each(std::nullopt));
  EXPECT_EQ(GetCurrLevelPage(7), 1);
  EXPECT_EQ(GetCurrLevelPage(9), -1);
  // Pages keep the order in which they first appear; page 2 gathers "early" and "more".
  EXPECT_THAT(GetAllLevelDatas(), ElementsAre(Pair(2, testing::SizeIs(2)), Key(1), Key(3)));
}

TEST_F(TableReadersTest, Items) {
  SetSheet("Property.xlsx", {"ID", "101||plain|||3||101", "2||none|||3||", "3||shard|||1||102", "3||chip|||8||9"});
  EXPECT_EQ(GetPropertyDataInExcel(3).row, 4);
  EXPECT_EQ(GetPropDataByAssistantID(102)->row, 4);
  // Row 2 does hold 101 in column 8, but its column 6 is 3, where the row found for 102 has 1.
  EXPECT_FALSE(GetPropDataByAssistantID(101));
  EXPECT_THAT(GetLoadPathByID(), ElementsAre(Pair(101, "plain"), Pair(102, "shard"), Pair(9, "chip")));
  // The result has as many places as the sheet has rows, header included: three ids fit, and the
  // other two places have no value.
  EXPECT_THAT(GetIdInPropertyExcel({3, 8}), ElementsAre("101", "2", "3", std::nullopt, std::nullopt));
}

TEST_F(TableReadersTest, EndlessMonstersComeOnceAndBossesOnceAWave) {
  SetSheet("WavePick.xlsx",
           {"Stage", "1|||9", "999|||1||||2||||1||||101", "999|||2||||3||||1", "999|||1||||1||||1||||101"});
  // The old entry must be gone afterwards. Only rows of stage 999 count, so the 9 of stage 1 is
  // left out; monsters are listed once each, while boss 101 comes twice, from two rows.
  std::vector<std::string> monsters{"stale"}, bosses;
  GetEndLessDataInExcel(monsters, bosses);
  EXPECT_THAT(monsters, ElementsAre("1", "2", "3"));
  EXPECT_THAT(bosses, ElementsAre("101", "101"));
}

TEST_F(TableReadersTest, RowsByTheirPlace) {
  SetSheet("Rewards.xlsx", {"ID", "9", "9", "9||||50|5|51|2||"});
  SetSheet("Mail.xlsx", {"a", "b", "c", "1||hello"});
  // Three rows share ID 9, so only the position can pick row 4; the result is its columns 5 to 10,
  // blanks included.
  EXPECT_THAT(GetStarrewardsInExcel(1, 2), ElementsAre("50", "5", "51", "2", "", ""));
  EXPECT_THAT(MailInfo::GetIdInPropertyToListExcel(), ElementsAre(testing::Field(&RowText::row, 4)));
  EXPECT_EQ(MailInfo::rowCount, 4);
}

TEST_F(TableReadersTest, ABadCellIsNamed) {
  SetSheet("RoleUpgrading.xlsx", {"ID", "1||one", "2||2"});
  SetSheet("Rewards.xlsx", {"ID", "1||||||5|1|6|many|7|1"});
  // Row 2 is not the one asked for, yet its bad number is reported, because the search passes it
  // first.
  EXPECT_THAT([] { GetRoleUpgradingInExcel(2); },
              ThrowsMessage<DataError>(HasSubstr("RoleUpgrading.xlsx: row 2, column 3")));
  EXPECT_THAT([] { ClassFactory::CreateClass<BasicRewards>(GetExcelContentById(1, "Rewards")); },
              ThrowsMessage<DataError>(HasSubstr("Rewards.xlsx: row 2, columns 9 and 10")));
}

using RowRecordsTest = ConfigTest;

TEST_F(RowRecordsTest, ARewardDrawsItsIdAndCount) {
  const auto outcomes = [](std::string_view ids, std::string_view counts) {
    std::set<std::pair<int, int>> seen;
    // With at most four equally likely outcomes, 200 draws leave practically no chance of missing
    // one.
    for (int i = 0; i < 200; ++i) {
      BasicRewards reward;
      reward.LoadPropInfo(ids, counts);
      seen.insert(*reward.GetPropDic().begin());
    }
    return seen;
  };
  // The draw runs from the first number towards the second less one, which is itself left out.
  // "1,4" gives 1 or 2, "1,3" only 1, and "3,2" runs downwards and gives 3 or 2. A single number
  // is taken as it is.
  EXPECT_THAT(outcomes("5,6", "1,4"), ElementsAre(Pair(5, 1), Pair(5, 2), Pair(6, 1), Pair(6, 2)));
  EXPECT_THAT(outcomes("5", "3"), ElementsAre(Pair(5, 3)));
  EXPECT_THAT(outcomes("5", "1,3"), ElementsAre(Pair(5, 1)));
  EXPECT_THAT(outcomes("5", "3,2"), ElementsAre(Pair(5, 2), Pair(5, 3)));

  const auto empty = ClassFactory::CreateClass<BasicRewards>(GetExcelContentById(-1, "Rewards"));
  // A row that was not found still yields one entry, the placeholder -100 with -300, so begin()
  // above has something to point at.
  EXPECT_THAT(empty->GetPropDic(), ElementsAre(Pair(-100, -300)));
  EXPECT_EQ(std::tuple(empty->EXP, empty->GoldCoin, empty->Diamond), std::tuple(0, 0, 0));
}

TEST_F(RowRecordsTest, ARatingOnlyRises) {
  SetSheet("LevelData.xlsx", {"ID", "1||||||||10||50||90|||||0|bg"});
  // Builds the stage anew on each call, so StarCount comes from the stored cell and not from an
  // older object.
  const auto stage = [] { return ClassFactory::CreateClass<Level>(GetLevelDataByID(1)); };
  const auto notices = Listen<GameEndStar>();
  // The limits 10, 50 and 90 are inclusive. A result that is no better, such as 49 after one star,
  // sends no notice. Once three stars are stored, even health 0 keeps them and sends the notice
  // with level 3.
  for (const auto [health, stars, raised] :
       {std::array{9, 0, 0}, {10, 1, 1}, {49, 1, 0}, {50, 2, 1}, {89, 2, 0}, {90, 3, 1}, {0, 3, 1}}) {
    notices->clear();
    GlobalData::CurrStarLevel = 0;
    stage()->GiveLevelStart(health);
    EXPECT_EQ(std::tuple(stage()->StarCount, notices->size(), GlobalData::CurrStarLevel),
              std::tuple(stars, raised, raised * stars))
        << health;
  }
  Restart();
  EXPECT_EQ(stage()->StarCount, 3);
}

}  // namespace
