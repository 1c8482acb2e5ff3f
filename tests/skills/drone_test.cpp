/*
 * Fires weapon 4 and checks its life, its ride on the first enemy it touches and the single
 * delayed blow. The contact runs the hit callbacks, and damage and push follow about 0.3 s later,
 * so several tests step in between the two. The fixture counts the follow-ups to kills from the
 * start, as most cases turn on whether one was due.
 */
#include "battle/pools.h"
#include "skills/effects/basics_effect.h"
#include "support/weapon_test.h"

namespace {

using testing::ElementsAre;

constexpr int kDrone = 4;

class Drone : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    drone = Weapon(kDrone);
    drone->DamageValue = 10;
    // One short of 200, so that the critical counts one whole hundred: 10 + 10 = 20. Rounding up
    // would give 30.
    drone->CriticalHitDamage = 199;
    drone->Repel = 0;
    followUps = CountCalls(drone->HitKillCallBack);
  }

  SkillPtr drone;
  std::shared_ptr<int> followUps;
};

TEST_F(Drone, LivesJustOverOneAndAHalfSecondsAndMissesACatchLaterThanOnePointTwo) {
  EXPECT_NEAR(SecondsUntilBack(Fire(*drone, {0, kFieldY, 5})), 1.5f, 0.02f);

  // Slow enough for the contact to come after 1.2 s. The blow would be due 0.3 s later, when the
  // life of 1.5 s is already over.
  drone->FlightSpeed = 6;
  const auto hits = CountCalls(drone->HitAiCallBack);
  const Enemy enemy = SpawnDummy(0, 0.5f);
  const auto late = Fire(*drone, enemy->Position());
  EXPECT_GT(SecondsUntil([&] { return *hits > 0; }), 1.2f);
  SecondsUntilBack(late);
  // The contact was made and its callback ran; only the blow is missing.
  EXPECT_EQ(*hits, 1);
  EXPECT_EQ(DamageTo(enemy), 0);
}

TEST_F(Drone, RidesTheFirstEnemyAndStrikesItOnceWithTheMultipleCriticalThenKnocksItBack) {
  drone->Repel = 3;
  FixDice(kAlwaysCritical);
  const auto hits = CountCalls(drone->HitAiCallBack);
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    // The second enemy, 0.1 beside the first, would show it if more than one were struck.
    const std::vector pair = {SpawnDummy(0, 0), SpawnDummy(0.1f, 0)};
    const auto flying = Fire(*drone, pair[0]->Position());
    RunUntil([&] { return *hits == use; });
    // Moved after the contact and before the blow, which must land on the enemy wherever it is
    // now.
    pair[0]->Object().Move({3, 0, 0});
    EXPECT_NEAR(SecondsUntil([&] { return DamageTo(pair[0]) > 0; }), 0.3f, 0.03f);
    // 10 and 10 for each whole hundred of 199; then 3 / 2 ahead.
    EXPECT_THAT(Damages(pair), ElementsAre(20, 0));
    EXPECT_FLOAT_EQ(pair[0]->Position().z, 1.5f);
    // One frame for the drone to catch up with the enemy that it has just pushed.
    RunFrames();
    EXPECT_NEAR(flying->Position().x, 3, 0.01f);
    EXPECT_NEAR(flying->Position().z, 1.5f, 0.01f);
    SecondsUntilBack(flying);
    EXPECT_THAT(Damages(pair), ElementsAre(20, 0));
    GlobalData::ClearAI();
  }
  EXPECT_EQ(*hits, 2);
}

TEST_F(Drone, FollowsUpOnlyWhenItsBlowLeavesTheEnemyDeadAndNeitherChainsNorPutsEffects) {
  // Chain, effects and trigger are all set, so that their absence below is the drone's own
  // behaviour.
  drone->SkillCondition = 2;
  drone->SkillEffectID = 1;
  drone->EffectTrigger = 1;
  drone->SetEffects(GlobalCacheData::GetBasicsEffectData(7));
  const auto deaths = CountCalls(drone->DeathCallBack);
  std::vector<Enemy> followedUp;
  drone->HitKillCallBack.Add([&](const Place&, const Enemy& enemy) { followedUp.push_back(enemy); });

  const Enemy tough = SpawnDummy(0, 0);
  SecondsUntilBack(Fire(*drone, tough->Position()));
  EXPECT_EQ(DamageTo(tough), 10);
  EXPECT_EQ(tough->basicseffect, nullptr);
  const Enemy bystander = SpawnDummy(5, 3);
  // Killed from outside after the drone has gone: the death callback runs, the follow-up does not.
  Hit(tough, 1'000'000);
  RunSeconds(1);
  EXPECT_EQ(*deaths, 1) << "whatever kills it";
  EXPECT_EQ(*followUps, 0);
  EXPECT_EQ(DamageTo(bystander), 0);

  // Health equal to the damage, the limit at which the blow just kills.
  const Enemy frail = SpawnDummy(0, 0, 10);
  SecondsUntilBack(Fire(*drone, frail->Position()));
  EXPECT_EQ(*followUps, 1);
  EXPECT_THAT(followedUp, ElementsAre(frail));
  RunSeconds(1);
  EXPECT_EQ(*deaths, 2);

  const Enemy dying = SpawnDummy(0, 0);
  // Already dying before the blow, it still counts as left dead by it and brings the second
  // follow-up.
  dying->ai->IsDeath = true;
  SecondsUntilBack(Fire(*drone, dying->Position()));
  EXPECT_EQ(DamageTo(dying), 10) << "a dying enemy not yet back in its pool is struck";
  EXPECT_EQ(*followUps, 2);
  EXPECT_EQ(DamageTo(bystander), 0);
}

TEST_F(Drone, StaysWhereItsEnemyWasBackInItsPoolAndSparesTheNewcomerOnItsObject) {
  drone->Repel = 3;
  const auto hits = CountCalls(drone->HitAiCallBack);
  const Enemy victim = SpawnDummy(0, -2);
  SceneObject& object = victim->Object();
  const auto flying = Fire(*drone, victim->Position());
  RunUntil([&] { return *hits > 0; });
  victim->ai->IsDeath = true;
  AIPoolUtility::Instance().RecoveryPool(object);
  // Its 10 health equals the blow, so a stray one would strike it down, and a stray push would
  // move it from z 10.
  const Enemy next = SpawnDummy(6, 10, 10);
  ASSERT_EQ(&next->Object(), &object);
  RunFrames(3);
  const Vec3 stayedAt = flying->Position();
  EXPECT_LT(glm::distance(stayedAt, victim.LastPosition()), 0.6f);
  SecondsUntilBack(flying);
  EXPECT_EQ(flying.LastPosition(), stayedAt);
  EXPECT_EQ(*followUps, 0);
  ASSERT_TRUE(next) << "struck down";
  EXPECT_EQ(DamageTo(next), 0);
  EXPECT_EQ(next->Position().z, 10);
}

TEST_F(Drone, ItsThirdLobbyLevelSwitchesOnItsPassive) {
  const SkillPtr weapon = GlobalCacheData::GetBasicsSkillData(kDrone, false);
  weapon->FoundationGrade = 3;
  // The grade is set first, as this call is what puts the passive's callback and effect on the
  // weapon.
  weapon->Init();
  EXPECT_EQ(weapon->HitAiCallBack.Count(), 1) << "a chance to stun at every hit";
  ASSERT_EQ(weapon->Effects.size(), 1);
  EXPECT_EQ(weapon->Effects[0]->ID, 10);
}

}  // namespace
