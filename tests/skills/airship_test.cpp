/*
 * Tests a weapon that flies in timed legs, marks enemies with a scene tag and drops bombs as it
 * goes. The fixture gives the weapon known numbers before a test, which changes those it needs,
 * launches a use and steps the game clock to just before and just after an expected event. Results
 * are read back from the scene: the position of the use, the tag on the enemy's object and the
 * bombs among the scene's roots.
 */
#include "engine/core/game_time.h"
#include "support/weapon_test.h"

namespace {

constexpr int kAirship = 11;
constexpr Vec3 kPost{0, -0.6f, 3};

class Airship : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    airship = Weapon(kAirship);
    airship->DamageValue = 20;
    airship->SkillRange = 1.5f;
    airship->CriticalHitDamage = 12;
    airship->FlightSpeed = 9;
    airship->SustainedTime = 30;
    // An interval longer than the 30 s of flight keeps bombs out of the tests that do not shorten
    // it.
    airship->DamageInterval = 100;
    airship->startAttack = true;
  }

  /// Launched from its side of the field to `aim`, or starting there when `from` is the aim itself.
  Ref<PoolUse> Launch(Vec3 aim, std::optional<Vec3> from = {}) {
    const auto use = Fire(*airship, aim);
    // Moved before another frame runs, so the first leg is flown from here. When both points are
    // the same, that leg has no length but still takes its full time.
    if (from) use->Object().SetPosition(*from);
    return use;
  }

  // Scans the scene's roots afresh, so the result holds for the frame in which it was asked for. A
  // root of that name without a PoolUse is left out.
  static std::vector<Ref<PoolUse>> Bombs() {
    std::vector<Ref<PoolUse>> bombs;
    for (const Ref<SceneObject>& root : SceneObject::Roots()) {
      if (root->Name().starts_with("AirshipBoom") && root->Get<PoolUse>()) bombs.push_back(root->Get<PoolUse>());
    }
    return bombs;
  }

  static std::string TagOf(const Enemy& enemy) { return enemy->Object().Tag(); }

  SkillPtr airship;
};

TEST_F(Airship, FliesItsFirstLegInWholeSecondsSetByItsSpeed) {
  struct Case {
    int speed;
    int legSeconds;
  };
  // A leg takes 10 minus the speed in seconds and at least 1: 7 gives 3, while 12 would give -2
  // and is held at 1. The distance does not enter into it.
  for (const Case& each : {Case{9, 1}, Case{12, 1}, Case{7, 3}, Case{0, 10}}) {
    SCOPED_TRACE(each.speed);
    airship = Weapon(kAirship);
    airship->FlightSpeed = each.speed;
    airship->SustainedTime = 30;
    airship->DamageInterval = 100;
    const Vec3 start{-6, kFieldY, -2};
    const Vec3 aim{4, kFieldY, 8};
    const auto use = Launch(aim, start);
    // Half of the time must bring it to the middle of the line, here x -1 and z 3.
    RunSeconds(each.legSeconds / 2.f);
    EXPECT_LT(glm::distance(use->Position(), (start + aim) / 2.f), 0.25f) << "a straight line at constant speed";
    // The extra 0.05 s is three frames of slack past the arrival.
    RunSeconds(each.legSeconds / 2.f + 0.05f);
    EXPECT_LT(glm::distance(use->Position(), aim), 1e-3f);
    use->Return();
  }
}

TEST_F(Airship, PatrolsToTheFarthestUnmarkedEnemyMarkingItOnTheWay) {
  const Enemy near = SpawnDummy(1, 3);
  // From the post this one is about 10.3 away and the near one 1.
  const Enemy far = SpawnDummy(-5, 12);
  const auto use = Launch(kPost, kPost);
  // Both fly to the same schedule and choose at 2 s, so whichever is second must already see the
  // mark of the first.
  const auto second = Launch(kPost, kPost);
  // The first leg ends at 1 s, and the wait before the next leg at 2 s.
  RunSeconds(1.9f);
  EXPECT_EQ(TagOf(far), "Untagged");
  RunSeconds(0.2f);
  EXPECT_EQ(TagOf(far), "AISign");
  EXPECT_EQ(TagOf(near), "AISign") << "the second airship skips the enemy that the first is after";
  // This brings the time to 3.1 s, past the end of the leg that began at 2 s.
  RunSeconds(1);
  EXPECT_LT(glm::distance(use->Position(), far->Position()), 1e-3f);
  EXPECT_EQ(TagOf(far), "Untagged") << "the mark is lifted on arrival";
}

TEST_F(Airship, WithATimeShorterThanALegFliesOnlyItsFirstLeg) {
  airship->FlightSpeed = 5;  // legs of 5 s
  airship->SustainedTime = 4;
  const Enemy enemy = SpawnDummy(-5, 12);
  const Vec3 aim{2, kFieldY, 2};
  const auto use = Launch(aim, kPost);
  // After 3.9 of the leg's 5 s it has flown 78 % of the way and is about 0.5 short of the aim.
  RunSeconds(3.9f);
  EXPECT_TRUE(use);
  EXPECT_EQ(TagOf(enemy), "Untagged");
  EXPECT_GT(glm::distance(use->Position(), aim), 0.05f) << "still on its way";
  RunSeconds(0.2f);
  EXPECT_FALSE(use);
  EXPECT_FALSE(airship->startAttack) << "its end restarts the cooldown";
}

TEST_F(Airship, ItsEndLeavesAMarkThatItHasAlreadyLifted) {
  airship->FlightSpeed = 8;  // legs of 2 s: it marks at 4 s, arrives at 6 s and ends while it waits
  airship->SustainedTime = 7;
  const Enemy enemy = SpawnDummy(-5, 12);
  const auto use = Launch(kPost, kPost);
  RunSeconds(4.1f);
  ASSERT_EQ(TagOf(enemy), "AISign");
  RunSeconds(2);
  ASSERT_EQ(TagOf(enemy), "Untagged") << "lifted on arrival";
  // Another airship marks the same enemy before this one ends.
  enemy->Object().SetTag("AISign");
  // To 7.1 s, past its end but before a leg could begin at 8 s, so nothing but the ending could
  // lift the new mark.
  RunSeconds(1);
  EXPECT_FALSE(use);
  EXPECT_EQ(TagOf(enemy), "AISign");
}

TEST_F(Airship, AMarkedEnemyThatDiesComesBackUnmarkedAndKeepsTheMarkOfItsNewLife) {
  airship->FlightSpeed = 7;  // legs of 3 s: it marks at 6 s and arrives at 9 s
  const Enemy enemy = SpawnDummy(-5, 12, 5);
  const auto use = Launch(kPost, kPost);
  RunSeconds(6.1f);
  ASSERT_EQ(TagOf(enemy), "AISign");
  // Taken while the handle still leads to the enemy, to be compared with the object of the next
  // one.
  SceneObject& object = enemy->Object();
  Hit(enemy, 5);
  RunSeconds(2);
  ASSERT_FALSE(enemy);
  const Enemy again = SpawnDummy(3, 10);
  // The case arises when the pool hands out the same object again, so that is asserted first.
  ASSERT_EQ(&again->Object(), &object);
  EXPECT_EQ(TagOf(again), "Untagged");
  again->Object().SetTag("AISign");
  // From 8.1 to 9.6 s, across the arrival due at 9 s.
  RunSeconds(1.5f);
  ASSERT_TRUE(use);
  EXPECT_EQ(TagOf(again), "AISign") << "the arrival lifts no mark from a new enemy";
}

TEST_F(Airship, CallsItsSplitHitsInEveryFrameFromNineTenthsOfASecondToItsEnd) {
  airship->SustainedTime = 2;
  std::vector<float> ages;
  // Declared ahead of the callback, which captures it by reference and reads it when it runs.
  Ref<PoolUse> use;
  long firedAt = 0;
  airship->DivisionHitCallBack.Add([&](const Place& from, const Enemy& enemy) {
    EXPECT_EQ(from.LastPosition(), use.LastPosition());
    EXPECT_EQ(enemy, nullptr);
    ages.push_back(static_cast<float>(Time::Frame() - firedAt) / 60);
  });
  firedAt = Time::Frame();
  use = Launch(kPost, kPost);
  RunSeconds(3);
  EXPECT_FALSE(use);
  ASSERT_FALSE(ages.empty());
  EXPECT_NEAR(ages.front(), 0.9f, 0.02f);
  EXPECT_NEAR(ages.back(), 2, 0.02f);
  // The 1.1 s between 0.9 and 2 s are 66 frames, or 67 with both ends counted.
  EXPECT_NEAR(ages.size(), 67, 1) << "one call a frame";
}

TEST_F(Airship, DropsABombEveryIntervalBelowItselfAndALastOneInTheFrameItEnds) {
  airship->SustainedTime = 2;
  airship->DamageInterval = 0.5f;
  const auto use = Launch(kPost, kPost);
  int drops = 0;
  size_t bombs = 0;
  RunUntil([&] {
    // A rise in the number of live bombs since the frame before counts as a drop; bombs that go
    // lower the number without counting.
    drops += Bombs().size() > bombs;
    bombs = Bombs().size();
    return !use;
  });
  EXPECT_EQ(drops, 4) << "at 0.5, 1, 1.5 and 2 s";
  ASSERT_FALSE(Bombs().empty());
  EXPECT_EQ(Bombs().back()->Position(), Vec3(kPost.x, -0.63f, kPost.z));
  // These are the bombs of 1.5 and 2 s. The two earlier ones have gone by then, so a bomb lasts
  // more than 0.5 s and at most about 1 s.
  EXPECT_EQ(Bombs().size(), 2u) << "the last bomb is dropped in the frame of the end";

  // Smaller than a frame: one bomb a frame.
  airship->DamageInterval = 0.001f;
  // The end of the use before has cleared this.
  airship->startAttack = true;
  const auto fast = Launch(kPost, kPost);
  const size_t before = Bombs().size();
  RunFrames(5);
  EXPECT_EQ(Bombs().size(), before + 5);
  fast->Return();
}

TEST_F(Airship, EachEnemyThatTouchesABombSetsOffAWholeBlastWithItsOwnCriticalRolls) {
  airship->DamageInterval = 1;
  const auto use = Launch(kPost, kPost);
  const Vec3 at{kPost.x, kFieldY, kPost.z};
  // At 1.3 they are inside the blast's range of 1.5 but do not touch the bomb.
  std::vector<Enemy> near = {SpawnDummy(at.x - 1.3f, at.z), SpawnDummy(at.x + 1.3f, at.z),
                             SpawnDummy(at.x, at.z + 1.3f)};
  const Enemy beyond = SpawnDummy(at.x + 2.5f, at.z);
  const Enemy dead = SpawnDummy(at.x, at.z - 2.5f);
  dead->ai->IsDeath = true;
  const auto hits = CountCalls(airship->HitAiCallBack);
  // The first bomb falls at 1 s and the next at 2 s. The steps below take less than 0.6 s, so they
  // all concern one bomb.
  RunUntil([&] { return !Bombs().empty(); });
  RunSeconds(0.4f);
  EXPECT_THAT(Damages(near), testing::Each(0)) << "nothing touches it yet";

  // A dead enemy that touches it sets off nothing.
  dead->Object().SetPosition(at);
  RunFrames(2);
  EXPECT_THAT(Damages(near), testing::Each(0));
  dead->Object().SetPosition({at.x, kFieldY, -6});

  FixDice(kAlwaysCritical);
  near[0]->Object().SetPosition(at);
  RunFrames(2);
  EXPECT_THAT(Damages(near), testing::ElementsAre(23, 23, 23)) << "20 and the ceiling of 12 % of it";
  FixDice(kNeverCritical);
  near[1]->Object().SetPosition(at);
  RunFrames(2);
  // It still touches the bomb after this small move, so it must not set off a fourth blast.
  near[0]->Object().SetPosition(at + Vec3(0.1f, 0, 0));
  near[2]->Object().SetPosition(at);
  RunFrames(2);
  EXPECT_THAT(Damages(near), testing::ElementsAre(63, 63, 63)) << "three blasts, each over all of them";
  EXPECT_EQ(DamageTo(beyond), 0);
  // The callback runs once for a blast, not for each of the nine wounds.
  EXPECT_EQ(*hits, 3);
}

TEST_F(Airship, ItsBombsAreParkedByTheTeardownAndStrikeNothingAfterIt) {
  airship->DamageInterval = 0.1f;
  Launch(kPost, kPost);
  RunSeconds(0.3f);
  ASSERT_FALSE(Bombs().empty());
  EndBattle();
  EXPECT_THAT(Bombs(), testing::IsEmpty());
  StartArena();
  // It stands where the bombs were dropped, for longer than a bomb lasts.
  const Enemy enemy = SpawnDummy(kPost.x, kPost.z);
  RunSeconds(2);
  EXPECT_EQ(DamageTo(enemy), 0);
  EXPECT_THAT(Bombs(), testing::IsEmpty());
}

}  // namespace
