/*
 * Checks a mine that is placed just short of its aim, arms after half a second and blasts the area
 * around it when an enemy touches it. It then rides on that victim, strikes it again after short
 * delays, pushes it back once and returns to its pool after two seconds at the latest. The tests
 * follow damage frame by frame, because the order and timing of the strikes matter as much as the
 * totals.
 */
#include "battle/pools.h"
#include "engine/physics/collider.h"
#include "skills/effects/basics_effect.h"
#include "support/weapon_test.h"

namespace {

using testing::ElementsAre;

constexpr int kGlueMine = 8;

class GlueMine : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    mine = Weapon(kGlueMine);
    mine->DamageValue = 5;
    mine->CriticalHitDamage = 300;
    mine->RangeInjury = 7.9f;
    mine->SkillRange = 1.5f;
    mine->Repel = 2;
    mine->NumberOfInjuries = 1;
  }

  /// Seconds from the mine's placing and damage to the victim, frame by frame, whenever it changes; until it is back.
  std::vector<std::pair<float, int>> Timeline(const Ref<PoolUse>& use, const Enemy& victim) {
    std::vector<std::pair<float, int>> changes;
    // Starts at -1 so that the first look, before a frame has passed, counts as frame 0.
    int frames = -1, last = 0;
    RunUntil([&] {
      ++frames;
      // An entry is added when the total differs from the last one seen. A victim that is gone is
      // skipped, not read.
      if (victim && DamageTo(victim) != last) changes.emplace_back(frames / 60.f, last = DamageTo(victim));
      return !use;
    });
    return changes;
  }

  SkillPtr mine;
};

TEST_F(GlueMine, ArmsAfterHalfASecondBlastsTheAreaAndStrikesItsVictimAgainThenPushesItBack) {
  FixDice(kAlwaysCritical);
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    const Enemy victim = SpawnDummy(0, 0);
    // The mine lies at (0, -0.7) and reaches 1.5, so 1.45 to the side is inside the blast and 3 is
    // outside.
    const Enemy near = SpawnDummy(1.45f, -0.7f);
    const Enemy far = SpawnDummy(3, -0.7f);
    const auto placed = Fire(*mine, victim->Position());
    ASSERT_TRUE(placed);
    // It is placed 0.7 short of the aim at z 0.
    EXPECT_NEAR(placed->Position().z, -0.7f, 1e-4f);
    const auto timeline = Timeline(placed, victim);
    // 7.9 truncated at once; then d = 5 + 5 x 3 = 20 at 0.3 s and 0.45 s after the blast.
    ASSERT_EQ(timeline.size(), 3u);
    EXPECT_NEAR(timeline[0].first, 0.5f, 0.03f);
    EXPECT_NEAR(timeline[1].first - timeline[0].first, 0.3f, 0.03f);
    EXPECT_NEAR(timeline[2].first - timeline[0].first, 0.45f, 0.03f);
    // The victim takes 7 + 20 + 20. The near one takes 7 even with every roll critical, so the
    // blast itself has no critical.
    EXPECT_THAT(Damages({victim, near, far}), ElementsAre(47, 7, 0));
    EXPECT_FLOAT_EQ(victim->Position().z, 1) << "2 / 2 ahead, once";
    EXPECT_FLOAT_EQ(near->Position().z, -0.7f);
    EXPECT_NEAR(placed.LastPosition().x, 0, 0.01f) << "it rode on its victim";
    GlobalData::ClearAI();
  }
}

TEST_F(GlueMine, StrikesOnceWithoutInjuriesAndItsLifeOfTwoSecondsCutsOffALateStrike) {
  // One strike follows the blast in any case, and the injuries add to it: 0 gives one strike, 1
  // gave two in the test above.
  mine->NumberOfInjuries = 0;
  const Enemy victim = SpawnDummy(0, 0);
  auto placed = Fire(*mine, victim->Position());
  const auto timeline = Timeline(placed, victim);
  ASSERT_EQ(timeline.size(), 2u);
  EXPECT_NEAR(timeline[1].first - timeline[0].first, 0.3f, 0.03f);
  EXPECT_EQ(DamageTo(victim), 7 + 5);
  EXPECT_FLOAT_EQ(victim->Position().z, 1);

  GlobalData::ClearAI();
  mine->NumberOfInjuries = 3;
  const Enemy late = SpawnDummy(4, 6);
  // Aimed 0.7 further so that the mine lies at z 0, where the late enemy is put.
  placed = Fire(*mine, {0, kFieldY, 0.7f});
  // Armed since 0.5 s, it blasts as soon as the enemy arrives at 1.75 s. The strike would be due
  // 0.3 s later, at 2.05 s, just after its life of 2 s.
  RunSeconds(1.75f);
  late->Object().SetPosition({0, kFieldY, 0});
  EXPECT_GT(SecondsUntilBack(placed), 0.2f);
  EXPECT_EQ(DamageTo(late), 7) << "the blast only";
  RunSeconds(1);
  EXPECT_EQ(DamageTo(late), 7);
  // The push comes with the strikes, so a strike that is cut off moves nobody.
  EXPECT_FLOAT_EQ(late->Position().z, 0);
}

TEST_F(GlueMine, AMineThatExpiredUnusedArmsAgainOnlyAfterHalfASecond) {
  const auto unused = Fire(*mine, {0, kFieldY, 5});
  SceneObject& object = unused->Object();
  EXPECT_NEAR(SecondsUntilBack(unused), 2, 0.03f);
  // The next use has to switch this collider off again, or it would blast at once instead of after
  // half a second.
  EXPECT_TRUE(object.Require<BoxCollider>().IsEnabled()) << "it was armed when it ended";

  const Enemy victim = SpawnDummy(0, 0);
  const auto again = Fire(*mine, victim->Position());
  ASSERT_EQ(&again->Object(), &object);
  EXPECT_NEAR(SecondsUntil([&] { return DamageTo(victim) > 0; }), 0.5f, 0.03f);
}

TEST_F(GlueMine, RunsHitAndDeathCallbacksButNeitherChainsNorFollowsUpNorPutsEffects) {
  // Chain, effect and trigger are all set up here, so that their absence below is the mine's doing
  // and not a lack of settings.
  mine->SkillCondition = 2;
  mine->SkillEffectID = 1;
  mine->EffectTrigger = 1;
  mine->SetEffects(GlobalCacheData::GetBasicsEffectData(7));
  const auto hits = CountCalls(mine->HitAiCallBack);
  const auto deaths = CountCalls(mine->DeathCallBack);
  const auto followUps = CountCalls(mine->HitKillCallBack);
  const Enemy victim = SpawnDummy(0, 0);
  const Enemy near = SpawnDummy(1.45f, -0.7f);
  SecondsUntilBack(Fire(*mine, victim->Position()));
  EXPECT_EQ(victim->basicseffect, nullptr);
  const Enemy bystander = SpawnDummy(5, 3);
  // The mine is already back when these blows kill, so its death callback has to outlast its use.
  // The near one was only blasted and carries none.
  Hit(victim, 1'000'000);
  Hit(near, 1'000'000);
  RunSeconds(1);
  EXPECT_THAT((std::array{*hits, *deaths, *followUps}), ElementsAre(1, 1, 0)) << "for the victim alone";
  EXPECT_EQ(DamageTo(bystander), 0);
}

TEST_F(GlueMine, LetsGoOfAVictimBackInItsPoolAndSparesTheNewcomerOnItsObject) {
  const auto hits = CountCalls(mine->HitAiCallBack);
  const Enemy victim = SpawnDummy(0, 0);
  SceneObject& object = victim->Object();
  const auto placed = Fire(*mine, victim->Position());
  // The callback tells that the mine has taken its victim, which is the moment from which it rides
  // along.
  RunUntil([&] { return *hits > 0; });
  victim->ai->IsDeath = true;
  // The pool hands the same object to the newcomer. A mine that held on to the object and not to
  // the victim would jump to (6, 10) and strike there.
  AIPoolUtility::Instance().RecoveryPool(object);
  const Enemy next = SpawnDummy(6, 10);
  ASSERT_EQ(&next->Object(), &object);
  RunFrames(3);
  const Vec3 stayedAt = placed->Position();
  // It was placed 0.7 from its victim, so it must still be about there.
  EXPECT_LT(glm::distance(stayedAt, victim.LastPosition()), 0.8f);
  SecondsUntilBack(placed);
  EXPECT_EQ(placed.LastPosition(), stayedAt);
  ASSERT_TRUE(next);
  EXPECT_EQ(DamageTo(next), 0);
  // Neither struck nor pushed: a push would have moved it to z 11.
  EXPECT_EQ(next->Position().z, 10);
}

}  // namespace
