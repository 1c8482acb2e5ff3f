/*
 * Checks two pure calculations on chips: which owned rows the worn ids stand on, and which chips a
 * synthesis consumes and makes. No engine or saved data is involved; rows and ids go in as plain
 * lists, and Plan gets its candidate lookup and its random source as functions, so a test can fix
 * and record the draws.
 */
#include "config/chip_plan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace ChipPlan;
using testing::ElementsAre, testing::ElementsAreArray, testing::IsEmpty;

namespace {

std::vector<Copy> Rows(std::initializer_list<std::pair<const char*, bool>> rows) {
  std::vector<Copy> copies;
  for (const auto& [id, isLocked] : rows) copies.push_back({id, isLocked});
  return copies;
}

TEST(ChipPlanTest, AWornChipStandsOnAnUnlockedRowWheneverThereIsOne) {
  struct Case {
    const char* what;
    std::vector<Copy> rows;
    std::vector<int> worn;
    std::vector<Copy> spare;
    int toUnlock;
  };
  // Worn ids take unlocked rows first, from the bottom up, and what remains is spare. The last
  // number tells how many rows must be unlocked before a spare \"7\" is unlocked: with two locked
  // rows and one worn, the first row unlocked goes to the worn chip and the second becomes the
  // free spare, hence 2.
  const Case cases[] = {
      {"the spare just locked stays locked", Rows({{"7", true}, {"7", false}}), {7}, Rows({{"7", true}}), 1},
      {"the bottom-most unlocked row",
       Rows({{"7", false}, {"8", false}, {"7", false}}),
       {7},
       Rows({{"7", false}, {"8", false}}),
       0},
      {"only locked rows left", Rows({{"7", true}, {"7", true}}), {7}, Rows({{"7", true}}), 2},
      {"worn twice, one unlocked row", Rows({{"7", true}, {"7", false}, {"7", true}}), {7, 7}, Rows({{"7", true}}), 2},
      {"ids -1 and 0 wear nothing", Rows({{"7", false}}), {-1, 0}, Rows({{"7", false}}), 0},
      {"an id worn but not owned", Rows({{"7", false}}), {9}, Rows({{"7", false}}), 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    EXPECT_THAT(SpareCopies(each.rows, each.worn), ElementsAreArray(each.spare));
    EXPECT_EQ(RowsToUnlock(each.rows, each.worn, "7"), each.toUnlock);
  }
  // Putting on a locked copy hands its lock on only while an unlocked row is spare.
  EXPECT_TRUE(WearingTakesAnUnlockedCopy(Rows({{"7", true}, {"7", false}}), {}, "7"));
  EXPECT_FALSE(WearingTakesAnUnlockedCopy(Rows({{"7", true}, {"7", false}}), {7}, "7"));
  EXPECT_TRUE(WornCopyIsLocked(Rows({{"7", true}}), {7}, "7"));
  EXPECT_FALSE(WornCopyIsLocked(Rows({{"7", true}, {"7", false}}), {7}, "7"));
}

std::vector<Chip> Chips(const char* id, int quality, int count) { return std::vector<Chip>(count, Chip{id, quality}); }

std::vector<Chip> Joined(std::initializer_list<std::vector<Chip>> parts) {
  std::vector<Chip> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(ChipPlanTest, EveryFiveOfAQualityMakeOneOfTheNextBestFirst) {
  std::vector<int> draws;
  // Records the number of choices offered and returns the count of draws so far modulo that
  // number. With two candidates the first draw gives 1, the \"b\", and the second 0, the \"a\".
  const auto random = [&](int count) {
    draws.push_back(count);
    return static_cast<int>(draws.size()) % count;
  };
  const auto candidates = [](int quality) {
    if (quality == 7) return std::vector<std::string>{};
    return std::vector<std::string>{std::to_string(quality) + "a", std::to_string(quality) + "b"};
  };

  // Twelve of quality 2: ten consumed, two drawn independently.
  Synthesis plan = Plan(Chips("201", 2, 12), candidates, random);
  EXPECT_EQ(plan.consumed, std::vector<std::string>(10, "201"));
  EXPECT_THAT(plan.made, ElementsAre("3b", "3a"));
  EXPECT_THAT(draws, ElementsAre(2, 2));

  // Quality 5 first, then 1, each in list order; quality 6 has nothing above it that has a chip.
  plan = Plan(Joined({Chips("101", 1, 3), Chips("501", 5, 5), Chips("102", 1, 2), Chips("601", 6, 10)}), candidates,
              random);
  EXPECT_THAT(plan.consumed, ElementsAre("501", "501", "501", "501", "501", "101", "101", "101", "102", "102"));
  // The recorded draws carry over from the plan before, which decides between \"a\" and \"b\"; the
  // check therefore looks at the leading quality digit alone. The five of quality 1 count together
  // although they have two different ids.
  ASSERT_EQ(plan.made.size(), 2u);
  EXPECT_EQ(plan.made[0][0], '6');
  EXPECT_EQ(plan.made[1][0], '2');

  // Four are not enough, and quality 7 is never consumed.
  EXPECT_TRUE(Plan(Joined({Chips("301", 3, 4), Chips("701", 7, 25)}), candidates, random).IsEmpty());
  EXPECT_THAT(Plan({}, candidates, random).made, IsEmpty());
}

}  // namespace
