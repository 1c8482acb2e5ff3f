/*
 * Checks the skill with id 802 as a weapon of its own: how often and how hard it strikes, how long
 * it lasts, and how it turns to a second enemy at an edge of the screen. The tests share the
 * `dragon` armed by the fixture and set its tick count, interval and reflections before they fire.
 * Passes of a loop end with the field cleared, so that the dummies of one are not struck in the
 * next.
 */
#include "battle/pools.h"
#include "support/weapon_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLittleFireDragon = 802;

class LittleFireDragon : public DragonTest {
 protected:
  void SetUp() override {
    DragonTest::SetUp();
    Arm(kLittleFireDragon, 3, 0.5f, 0);
    dragon->CriticalHitDamage = 250;
    // Set so that an applied knock-back would show in the position check.
    dragon->Repel = 3;
  }
};

TEST_F(LittleFireDragon, StrikesWhatItsRaysCrossOnceATickWithTheFlatCriticalAndNoKnockBack) {
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    FixDice(use == 1 ? kNeverCritical : kAlwaysCritical);
    // The first is crossed by all three rays; the last stands beside them.
    const std::vector enemies = {SpawnDummy(0, 2), SpawnDummy(0.4f, 6), SpawnDummy(2.5f, 4)};
    const Vec3 before = enemies[0]->Position();
    const auto breath = FireAt({0, kFieldY, 2});
    ASSERT_TRUE(breath);
    const int hit = use == 1 ? 10 : 260;
    EXPECT_THAT(Damages(enemies), ElementsAre(hit, hit, 0)) << "the first tick is at once";
    EXPECT_EQ(enemies[0]->Position(), before);
    // Three ticks 0.5 s apart of real time, then 0.2 s.
    EXPECT_NEAR(SecondsUntilBack(breath), 1.7f, 0.05f);
    EXPECT_THAT(Damages(enemies), ElementsAre(3 * hit, 3 * hit, 0));
    EXPECT_TRUE(TakeRestart());
    // A second more after the return: a tick that outlived its use would raise the totals.
    RunSeconds(1);
    EXPECT_THAT(Damages(enemies), ElementsAre(3 * hit, 3 * hit, 0));
    GlobalData::ClearAI();
  }
}

TEST_F(LittleFireDragon, CountsItsTicksInSustainedTimeAndTruncatesItsWaits) {
  struct Case {
    int ticks;
    float interval;
    float seconds;
  };
  // The time is the ticks times the interval, plus 0.2 s. No tick leaves 0.2 s and no damage, not
  // even the strike at once; two of 0.2555 s, cut to 0.255, give 0.51 + 0.2 = 0.71.
  for (const Case& c : {Case{0, 0.5f, 0.2f}, Case{1, 0.5f, 0.7f}, Case{2, 0.2555f, 0.71f}}) {
    SCOPED_TRACE(c.ticks);
    dragon->SustainedTime = c.ticks;
    dragon->DamageInterval = c.interval;
    const Enemy enemy = SpawnDummy(0, 2);
    EXPECT_NEAR(SecondsUntilBack(FireAt(enemy->Position())), c.seconds, 0.03f);
    EXPECT_EQ(DamageTo(enemy), 10 * c.ticks);
    EXPECT_TRUE(TakeRestart());
    GlobalData::ClearAI();
  }
}

TEST_F(LittleFireDragon, ReflectsOnceOffTheScreenEdgeAtAnotherEnemy) {
  struct Case {
    Vec3 aim;
    Vec3 other;
    /// Where the second dragon starts: on the side edge, or 1.5 nearer than the far one.
    int axis;
    float start;
  };
  dragon->SustainedTime = 2;
  for (const int reflections : {0, 1}) {
    dragon->ReflectBackCount = reflections;
    for (const Case& c :
         {Case{{3, kFieldY, 0}, {-3, kFieldY, 10}, 0, 8.1f}, Case{{0, kFieldY, 4}, {-4, kFieldY, -2}, 2, 18}}) {
      SCOPED_TRACE(reflections);
      const std::vector enemies = {SpawnDummy(c.aim.x, c.aim.z), SpawnDummy(c.other.x, c.other.z)};
      const auto breath = FireAt(c.aim);
      const auto dragons = InFlightOf("LittleFireDragon");
      ASSERT_EQ(dragons.size(), 1u + reflections);
      if (reflections > 0) {
        // The shot itself may stand at either place in the list, so the other one is picked by
        // comparison.
        const Vec3 start = dragons[1] == breath ? dragons[0]->Position() : dragons[1]->Position();
        EXPECT_NEAR(start[c.axis], c.start, 0.1f);
      }
      RunUntil([] { return InFlightOf("LittleFireDragon").empty(); });
      // Two ticks of 10 for the aimed enemy; the other gets the same from the reflected dragon, or
      // 20 * 0 = 0 without one.
      EXPECT_THAT(Damages(enemies), ElementsAre(20, 20 * reflections)) << "the second one reflects no further";
      EXPECT_TRUE(TakeRestart());
      GlobalData::ClearAI();
    }
  }
}

}  // namespace
