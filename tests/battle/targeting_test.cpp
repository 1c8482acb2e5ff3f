/*
 * Checks how enemies are chosen as targets and where points on the field fall. The fixture sets
 * out five living enemies and a dying one at known distances, and the tests name the exact enemy
 * or list each search must return. Two further tests move, remove and destroy enemies between
 * searches, since no answer may rest on outdated positions. The rest fix the random source to pin
 * down limits and rounding.
 */
#include "battle/targeting.h"

#include <random>

#include "battle/battle_math.h"
#include "battle/field_points.h"
#include "support/battle_test.h"

namespace {

using namespace GlobalData;
using testing::ElementsAre;

/// Enemies 3, 4, 3, 6 and 9 away from the middle, and a nearer one that is dying.
class TargetingTest : public BattleTest {
 protected:
  static constexpr Vec3 kMiddle{0, kFieldY, 5};

  void SetUp() override {
    BattleTest::SetUp();
    StartArena();
    // Spawned first, so it heads the list. No frame follows the hit, which keeps it listed while
    // the living ones are added.
    dying = SpawnDummy(1, 5, 1);
    Hit(dying, 1);
    a = SpawnDummy(3, 5, 50), b = SpawnDummy(0, 9, 80), c = SpawnDummy(-3, 5, 80);
    d = SpawnDummy(6, 5, 10), e = SpawnDummy(0, -4, 90);
  }

  Enemy dying, a, b, c, d, e;
};

TEST_F(TargetingTest, NearestIsTheLaterOfEqualsAndTheWallComesFirst) {
  // Both a and c are 3 away, and the one spawned later wins.
  EXPECT_EQ(GetAiNearly(kMiddle, {}, true, 5), c);
  // The listed enemies are passed over, and a range of 0 sets no limit, so b at 4 is found.
  EXPECT_EQ(GetAiNearly(kMiddle, {c, a}, true, 0), b);
  EXPECT_EQ(GetAiNearly(kMiddle, {dying}, true, 2), dying);
  EXPECT_EQ(GetAiToDistance(a->Position(), {}, 0), a);
  EXPECT_FALSE(GetAiToDistance(kMiddle, {}, 2).GetLife());
  // Stopped enemies come first when the flag is false, even at a distance of 9; with true,
  // distance alone decides again.
  e->SetStop();
  EXPECT_EQ(GetAiNearly(kMiddle, {}, false, 0), e);
  EXPECT_EQ(FindNearestMonsters(kMiddle, {}, false), e);
  EXPECT_EQ(GetAiNearly(kMiddle, {}, true, 0), c);
}

TEST_F(TargetingTest, VolleyPicksAmongTheThreeNearest) {
  // The dice choose by thirds among the nearest in the order a, c, b.
  for (const auto& [share, expected] : {std::pair{0.1, a}, {0.5, c}, {0.9, b}}) {
    FixDice(share);
    EXPECT_EQ(FindNearestMonsters(kMiddle, {}, true), expected);
  }
  // When all the living ones are listed, the last entry of the list is returned.
  EXPECT_EQ(FindNearestMonsters(kMiddle, {a, b, c, e, d}, true), d);
}

TEST_F(TargetingTest, OtherSearchesKeepSpawnOrder) {
  EXPECT_EQ(FindClosestMonster(kMiddle, 7), a);
  // Looks from the given distance outwards: a and c are too near and b is listed, which leaves d.
  EXPECT_EQ(GetAiInDestance(kMiddle, {b}, 4), d);
  // Nobody is 99 away, so the first of the list is returned, even though it is dying.
  EXPECT_EQ(GetAiInDestance(kMiddle, {}, 99), dying);
  // The limit is inclusive, as b is exactly 4 away, and the 50 units of height don't count.
  EXPECT_THAT(IsHightWithinTheRange(4, kMiddle + kUp * 50.f), ElementsAre(a, b, c));
  EXPECT_THAT(IsHightWithinTheRange(5, {}), ElementsAre(e));
  // b and c both have 80 and the earlier one wins; e has 90 but is out of range.
  EXPECT_EQ(GetMaxHPAI(6, kMiddle), b);
  EXPECT_THAT(GetAiInRangerToNumber(99, 2, a), ElementsAre(b, c));
  EXPECT_EQ(IsHightWithinMaxTheRange(kMiddle), e);
  // The same call now gives the next farthest, so this search remembers what it handed out before.
  EXPECT_EQ(IsHightWithinMaxTheRange(kMiddle), d);
  // Only the depth is compared: b at z 9 is within 1 of 10 but not of 11, and an x of 100 changes
  // nothing.
  EXPECT_TRUE(IsWithinTheRange(1, {100, 0, 10}));
  EXPECT_FALSE(IsWithinTheRange(1, {0, 0, 11}));
}

TEST_F(TargetingTest, SearchAroundSeesEveryMoveSpawnAndDeathSinceTheLast) {
  const auto around = [](Vec3 center) { return IsHightWithinTheRange(1, center); };
  EXPECT_THAT(around(a->Position()), ElementsAre(a));
  a->Object().SetPosition(e->Position() + Vec3(0.5f, 0, 0));
  EXPECT_THAT(around(e->Position()), ElementsAre(a, e));
  EXPECT_THAT(around({3, kFieldY, 5}), testing::IsEmpty());
  // Moved with what carries it, and then far off the squares, where it still counts.
  SceneObject& carrier = Build("{}");
  // The enemy's own position is never set here; only its carrier moves, taking it from z 9 to 7.
  b->Object().SetParent(carrier);
  carrier.SetPosition({0, 0, -2});
  EXPECT_THAT(around({0, kFieldY, 7}), ElementsAre(b));
  carrier.SetPosition({1e6f, 0, -2});
  EXPECT_THAT(around({1e6f, kFieldY, 7}), ElementsAre(b));
  EXPECT_THAT(IsHightWithinTheRange(1e9f, {}), ElementsAre(a, b, c, d, e));
  const Enemy f = SpawnDummy(-3, 5.5f);
  EXPECT_THAT(around(c->Position()), ElementsAre(c, f));
  Hit(c, 1'000'000);
  f->Object().DestroyNow();
  EXPECT_THAT(around({-3, kFieldY, 5}), testing::IsEmpty());
}

TEST_F(TargetingTest, SearchAroundAgreesWithReadingEveryEnemyWhateverTheListWentThrough) {
  // A fixed seed, so that a failing step can be repeated.
  std::mt19937 dice(7);
  const auto roll = [&](float low, float high) { return std::uniform_real_distribution(low, high)(dice); };
  // Needs a list that isn't empty, because size() - 1 would wrap around; the first branch below
  // therefore spawns when nothing is listed. The entry returned may be an empty handle.
  const auto anyListed = [&] { return AiPool[std::uniform_int_distribution<size_t>(0, AiPool.size() - 1)(dice)]; };
  for (int step = 0; step < 400; ++step) {
    const int action = std::uniform_int_distribution(0, 9)(dice);
    if (action < 4 || AiPool.empty()) {
      SpawnDummy(roll(-6, 6), roll(-4, 14));
    } else if (action < 6) {
      RemoveAi(anyListed());
    } else if (const Enemy enemy = anyListed(); enemy && action == 6) {
      enemy->Object().SetPosition({roll(-6, 6), kFieldY, roll(-4, 14)});
    } else if (enemy && action == 7) {
      Hit(enemy, 1'000'000);
    } else if (enemy && action == 8) {
      enemy->Object().DestroyNow();
    } else {
      AiPoolIsNull();
    }
    const Vec3 center{roll(-7, 7), kFieldY, roll(-5, 15)};
    const float distance = roll(0, 6);
    // The plain scan over the whole list is the measure, and the comparison includes the order.
    Enemies expected;
    std::ranges::copy_if(AiPool, std::back_inserter(expected), [&](const Enemy& enemy) {
      return enemy && !enemy->GetLocalDeath() && HorizontalDistance(enemy->Position(), center) <= distance;
    });
    ASSERT_EQ(IsHightWithinTheRange(distance, center), expected) << "step " << step;
  }
}

TEST_F(TargetingTest, FieldPointsAreShiftedAndClampedForEnemies) {
  const Collider& area = Build(R"({"components": {"BoxCollider": {"size": [20, 2, 2]}}})").Require<Collider>();
  // The area spans x from -10 to 10, and the shift of -0.21 gives -10.21 and 9.79. For enemies the
  // result is then held within 6.55 on either side.
  for (const auto& [share, isAI, x] :
       {std::tuple{0.0, true, -6.55f}, {0.9999, true, 6.55f}, {0.0, false, -10.21f}, {0.9999, false, 9.79f}}) {
    FixDice(share);
    EXPECT_NEAR(ToolKitUtility::GetPositionRanage(area, isAI).x, x, 0.01f) << share << isAI;
  }
  FixDice(0.5);
  const Vec3 boss = ToolKitUtility::GetBossPositionRanage(area, -0.57f);
  EXPECT_NEAR(boss.x, -0.21f, 1e-4);
  EXPECT_FLOAT_EQ(boss.y, -0.57f);
  EXPECT_NEAR(boss.z, 0, 1e-4);
}

TEST(BattleMath, RoundsUpInFloatAndLetsAChanceOfZeroSucceed) {
  // In float, 15 hundredths lies slightly above its exact value, and rounding up makes 16 out of
  // that tiny excess.
  EXPECT_EQ(PercentOf(15, 100), 16);
  EXPECT_EQ(FloatToInt(-2.5f), -2);
  Random::SetSource([] { return UINT32_MAX; });
  // Even the highest roll stays below the maximum, so 0 to 1 gives 0. When the minimum isn't below
  // the maximum, the maximum is returned.
  for (const auto& [min, max, value] : {std::tuple{5, 3, 3}, {5, 5, 5}, {0, 1, 0}}) {
    EXPECT_EQ(GetRandomValue(min, max), value) << min << " " << max;
  }
  Random::SetSource([] { return 0u; });
  // The lowest roll equals the chance of 0 and still counts as a success.
  EXPECT_TRUE(RollChance(0));
}

}  // namespace
