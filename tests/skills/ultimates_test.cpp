/*
 * Checks whom the salvo, the flood and the laser strike, how long they stay out and what their end
 * sets off. A test readies a weapon with the round numbers of Plain, sends it out through Release
 * and runs the battle on; since a strike deals 10, a damage total counts strikes. The end shows in
 * two shared places: IsRepleaseMasteron goes down and a queued level-up is served.
 */
#include "battle/pools.h"
#include "config/game_control.h"
#include "config/global_base_data.h"
#include "framework/global_event_data.h"
#include "support/weapon_test.h"

namespace {

constexpr int kSalvo = 1001;
constexpr int kFlood = 1002;
constexpr int kLaser = 1003;

class Ultimates : public WeaponTest {
 protected:
  /// It deals 10, for 2 s, every 0.5 s, within 3.
  static SkillPtr Plain(int id) {
    const SkillPtr weapon = Weapon(id);
    weapon->DamageValue = 10;
    weapon->CriticalHitChance = weapon->CriticalHitDamage = 100;
    weapon->SustainedTime = 2;
    weapon->DamageInterval = 0.5f;
    weapon->SkillRange = 3;
    return weapon;
  }

  /// As its button does.
  static Ref<PoolUse> Release(BasicsSkill& weapon) {
    // Raised before the weapon fires, because the tests take its fall as the sign that the release
    // is over.
    GlobalData::IsRepleaseMasteron = true;
    return Fire(weapon, {0, kFieldY, 3});
  }

  // Queues one level-up and returns a counter of those served from then on. The listener shares
  // ownership of the counter, so an event that comes after the caller's copy is gone still has a
  // valid target.
  std::shared_ptr<int> QueueLevelUp() {
    GlobalEventData::Instance().ToLevelQueueAddData(1);
    const auto served = std::make_shared<int>();
    EventCenter::StartListenToEvent<LevelUpEvent>([served](const LevelUpEvent&) { ++*served; });
    return served;
  }
};

TEST_F(Ultimates, TheSalvoSearchesAgainForEveryTick) {
  const SkillPtr weapon = Plain(kSalvo);
  const auto hits = CountCalls(weapon->HitAiCallBack);
  const auto deaths = CountCalls(weapon->DeathCallBack);
  const Enemy inside = SpawnDummy(2, 3);
  const Enemy outside = SpawnDummy(4, 3);
  const auto salvo = Release(*weapon);
  RunSeconds(0.25f);
  // Comes 0.25 s late and 2 from the centre, so it gets two of the four ticks: 20 damage, and 4 +
  // 2 makes the 6 hits. The enemy at x 4 lies beyond the range of 3.
  const Enemy late = SpawnDummy(0, 5);
  EXPECT_NEAR(SecondsUntilBack(salvo), 1.9f, 0.15f);
  EXPECT_THAT((std::array{DamageTo(inside), DamageTo(outside), DamageTo(late), *hits}),
              testing::ElementsAre(40, 0, 20, 6));
  // One kill raises the count by four, the number of strikes the salvo had landed on this enemy,
  // even though the salvo is already back.
  Hit(inside, 1'000'000);
  RunSeconds(0.3f);
  EXPECT_EQ(*deaths, 4);
}

TEST_F(Ultimates, TheFloodStrikesThoseWhoWereThereOnce) {
  // About 14 away from the release point, so the range of 3 does not limit the flood.
  const Enemy far = SpawnDummy(-6, 16);
  const Enemy leaving = SpawnDummy(0, 0);
  const auto flood = Release(*Plain(kFlood));
  // The enemy goes back to the pool while the flood is out, and the newcomer on its spot must not
  // take the strike meant for it.
  AIPoolUtility::Instance().RecoveryPool(leaving->Object());
  const Enemy reused = SpawnDummy(0, 0);
  EXPECT_NEAR(SecondsUntilBack(flood), 2, 0.1f);
  EXPECT_EQ(DamageTo(far), 10);
  EXPECT_EQ(DamageTo(reused), 0);
}

TEST_F(Ultimates, TheSalvoSparesANewEnemyOnTheObjectOfOneItHadFound) {
  const Enemy staying = SpawnDummy(1, 3);
  const Enemy leaving = SpawnDummy(0, 3);
  SceneObject& object = leaving->Object();
  const auto salvo = Release(*Plain(kSalvo));
  AIPoolUtility::Instance().RecoveryPool(object);
  const Enemy reused = SpawnDummy(0, 3);
  // The case needs the pool to hand out the very same object. The newcomer then misses one of the
  // four ticks, hence 30 against 40.
  ASSERT_EQ(&reused->Object(), &object);
  SecondsUntilBack(salvo);
  // The next ticks search again, and find it.
  EXPECT_EQ(DamageTo(staying), 40);
  EXPECT_EQ(DamageTo(reused), 30);
}

TEST_F(Ultimates, TheLaserPrefersTheTappedEnemyToTheHealthiest) {
  const SkillPtr weapon = Plain(kLaser);
  // The healthiest, 900 at x 5, decides where the laser stands. The enemy at x 3 is 2 to the side
  // and is struck as well; the one at x -5 is 10 away and is spared.
  const std::array crowd = {SpawnDummy(-5, 0, 100), SpawnDummy(5, 8, 900), SpawnDummy(3, 8, 100)};
  const auto damages = [&] { return std::array{DamageTo(crowd[0]), DamageTo(crowd[1]), DamageTo(crowd[2])}; };
  const auto laser = Release(*weapon);
  EXPECT_THAT(damages(), testing::ElementsAre(0, 10, 10));
  EXPECT_EQ(laser->Position(), Vec3(5, kFieldY, 14));
  EXPECT_NEAR(SecondsUntilBack(laser), 1.5f, 0.04f);
  // The tap outweighs health: the second release adds 10 to the enemy at x -5 and nothing to the
  // other two.
  GlobalBaseData::ClickAIObj = crowd[0]->Object();
  Release(*weapon);
  EXPECT_THAT(damages(), testing::ElementsAre(10, 10, 10));
}

TEST_F(Ultimates, WithoutAnIntervalTheyEndAtOnce) {
  const Enemy enemy = SpawnDummy(0, 3);
  for (const int id : {kSalvo, kFlood}) {
    const SkillPtr weapon = Plain(id);
    weapon->DamageInterval = 0;
    Release(*weapon);
    RunFrames(3);
    EXPECT_FALSE(GlobalData::IsRepleaseMasteron) << id;
  }
  // The two releases together leave a single strike of 10.
  EXPECT_EQ(DamageTo(enemy), 10);
}

TEST_F(Ultimates, WithNothingToStrikeTheyKeepTheirTimeAndThenServeALevelUp) {
  // A salvo shorter than its interval has no tick.
  const std::tuple<int, int, float> cases[] = {{kSalvo, 0, 0}, {kFlood, 2, 2}, {kLaser, 2, 1.5f}};
  const auto served = QueueLevelUp();
  int queued = 1;
  for (const auto& [id, sustained, seconds] : cases) {
    const SkillPtr weapon = Plain(id);
    weapon->SustainedTime = sustained;
    const auto use = Release(*weapon);
    ASSERT_TRUE(use) << id;
    EXPECT_NEAR(SecondsUntilBack(use), seconds, 0.05f) << id;
    EXPECT_EQ(*served, queued) << id;
    EXPECT_FALSE(GlobalData::IsRepleaseMasteron) << id;
    // Queued after the checks, so that the next release again has one level-up waiting for its
    // end.
    GlobalEventData::Instance().ToLevelQueueAddData(1);
    ++queued;
  }
}

TEST_F(Ultimates, ALevelUpWaitsForTheEnd) {
  const auto salvo = Release(*Plain(kSalvo));
  const auto served = QueueLevelUp();
  RunSeconds(1.9f);
  EXPECT_EQ(*served, 0);
  SecondsUntilBack(salvo);
  EXPECT_EQ(*served, 1);
  EXPECT_FALSE(GlobalData::IsRepleaseMasteron);
}

TEST_F(Ultimates, OneThatTheTeardownCutShortLeavesTheNextBattleAlone) {
  Release(*Plain(kFlood));
  const auto served = QueueLevelUp();
  // The battle ends while the flood is still out. The 3 s in the next one outlast its 2 s, so an
  // ending carried over would serve the queue or lower the flag raised by hand.
  EndBattle();
  StartArena();
  GlobalData::IsRepleaseMasteron = true;
  RunSeconds(3);
  EXPECT_EQ(*served, 0);
  EXPECT_TRUE(GlobalData::IsRepleaseMasteron);
}

}  // namespace
