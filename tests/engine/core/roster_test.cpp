// A walk up to a bound passes over whole blocks: it must still reach every member whose key is within the bound.
#include "engine/core/roster.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using testing::ElementsAreArray;

struct Due {
  int at;
};

struct At {
  int operator()(const Due& due) const { return due.at; }
};

struct Member {
  int id;
  Roster<Member, Due, At>::Seat seat;
};

constexpr int kBlock = Roster<Member, Due, At>::kBlock;
constexpr int kFar = 100;

std::vector<int> Range(int begin, int end) {
  std::vector<int> ids;
  for (int id = begin; id < end; ++id) ids.push_back(id);
  return ids;
}

std::vector<int> operator+(std::vector<int> left, const std::vector<int>& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

class Walk {
 public:
  /// `count` members, of keys `kFar` but for those of `keys`, of `{id, key}`.
  Walk(int count, const std::vector<std::pair<int, int>>& keys) {
    std::vector<int> at(count, kFar);
    for (const auto& [id, key] : keys) at[id] = key;
    for (int id = 0; id < count; ++id) Join(id, at[id]);
  }

  Member& Join(int id, int at) {
    Member& member = members_.emplace_back(id);
    roster_.Add(member, member.seat, {at});
    return member;
  }

  Member& operator[](int id) { return members_[id]; }
  Roster<Member, Due, At>& Members() { return roster_; }

  std::vector<int> Visited(int bound) {
    std::vector<int> ids;
    roster_.ForEachUpTo(bound, [&](Member& member) { ids.push_back(member.id); });
    return ids;
  }

 private:
  Roster<Member, Due, At> roster_;
  std::deque<Member> members_;
};

TEST(Roster, AWalkUpToABoundReachesTheBlocksThatHoldAKeyWithinIt) {
  constexpr int kCount = 2 * kBlock + 8;
  struct Case {
    std::string name;
    std::vector<std::pair<int, int>> keys;
    std::vector<int> leave;
    int bound;
    std::vector<int> visited;
  };
  const std::vector<Case> cases = {
      {"none within", {}, {}, 10, {}},
      {"all within", {}, {}, kFar, Range(0, kCount)},
      {"one whole block", {{kBlock + 4, 5}}, {}, 10, Range(kBlock, 2 * kBlock)},
      {"on the bound, and the last block part full",
       {{3, 10}, {2 * kBlock + 1, 10}, {kBlock, 11}},
       {},
       10,
       Range(0, kBlock) + Range(2 * kBlock, kCount)},
      // A quarter left does not close the gaps, and the key of one who left still holds its block.
      {"one who left", {{kBlock + 4, 5}}, {kBlock + 4}, 10, Range(kBlock, kBlock + 4) + Range(kBlock + 5, 2 * kBlock)},
      // More than a quarter left: the rest close up, and each block takes the keys of those that it now holds.
      {"the gaps closed",
       {{kBlock + 4, 5}},
       Range(0, kCount / 4 + 1),
       10,
       Range(kCount / 4 + 1, kCount / 4 + 1 + kBlock)},
      {"the gaps closed on the one within", {{3, 5}}, Range(0, kCount / 4 + 1), 10, {}},
  };
  for (const Case& test : cases) {
    Walk walk(kCount, test.keys);
    for (int id : test.leave) walk[id].seat.Leave();
    EXPECT_THAT(walk.Visited(test.bound), ElementsAreArray(test.visited)) << test.name;
    EXPECT_EQ(walk.Members().Count(), kCount - test.leave.size()) << test.name;
  }
}

TEST(Roster, AWalkUpToABoundSkipsWhoLeavesAndDefersWhoJoins) {
  constexpr int kCount = 2 * kBlock - 1;
  Walk walk(kCount, {{1, 0}, {kBlock + 1, 0}});
  std::vector<int> visited;
  walk.Members().ForEachUpTo(0, [&](Member& member, const Due& due) {
    visited.push_back(member.id);
    EXPECT_EQ(due.at, member.id % kBlock == 1 ? 0 : kFar) << member.id;
    if (member.id != 2) return;
    // Enough leave to close the gaps, which must wait for the walk's end, also as one joins the last block.
    for (int id = 3; id < kBlock; id += 2) walk[id].seat.Leave();
    for (int id = kBlock + 2; id < kBlock + 10; ++id) walk[id].seat.Leave();
    walk.Join(kCount, 0);
  });
  const std::vector<int> stayed = {0, 1, 2, 4, 6, 8, 10, 12, 14, 16, 17, 26, 27, 28, 29, 30};
  EXPECT_THAT(visited, ElementsAreArray(stayed));
  // Now they close up into one block, and the one who joined is reached in the next.
  EXPECT_THAT(walk.Visited(0), ElementsAreArray(stayed + std::vector<int>{kCount}));
}

}  // namespace
