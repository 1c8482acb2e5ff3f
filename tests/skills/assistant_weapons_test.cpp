/*
 * Tests the assistants' weapons, first side by side in tables and then one behaviour at a time. A
 * test takes a weapon, gives it simple numbers, fires it at a point or a dummy enemy and runs
 * frames until the pooled use has gone back. It then compares damage, timing, position and
 * callback counts. Several tests fire again or respawn on the same pooled object, because state
 * left from an earlier use or enemy must not carry over.
 */
#include "battle/pools.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "support/weapon_test.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

constexpr int kMissile = 221;
constexpr int kEagle = 231;
constexpr int kShields = 241;
constexpr int kBiteBall = 251;
constexpr int kMine = 261;
constexpr int kSparkBall = 271;
constexpr int kFist = 281;
constexpr int kPinwheel = 291;

class AssistantWeapons : public WeaponTest {
 protected:
  /// It deals 10, and 5 more when critical.
  static SkillPtr Plain(int id) {
    const SkillPtr weapon = Weapon(id);
    weapon->DamageValue = 10;
    weapon->CriticalHitDamage = 5;
    return weapon;
  }

  /// The damage of each frame in which the enemy took any, until the use has ended; and, if asked, when each came, in
  /// seconds from the first.
  std::vector<int> BlowsUntilBack(const Ref<PoolUse>& use, const Enemy& enemy, std::vector<float>* times = nullptr) {
    std::vector<int> blows;
    int total = 0;
    int frame = 0;
    int firstFrame = -1;
    RunUntil([&] {
      if (DamageTo(enemy) > total) {
        // The exchange stores the new total and yields the old one, so the difference is what this
        // frame added.
        blows.push_back(DamageTo(enemy) - std::exchange(total, DamageTo(enemy)));
        if (firstFrame < 0) firstFrame = frame;
        if (times) times->push_back((frame - firstFrame) / 60.f);
      }
      ++frame;
      // Asked after the damage is read, so a blow in the frame of the end still counts.
      return !use;
    });
    return blows;
  }
};

TEST_F(AssistantWeapons, AShotThatMeetsNothingLivesItsTime) {
  const std::pair<int, float> lives[] = {{kMissile, 6}, {kEagle, 1.5f},  {kShields, 6.5f}, {kBiteBall, 6},
                                         {kMine, 2},    {kSparkBall, 7}, {kPinwheel, 6}};
  // The tolerance of 0.04 s is a little over two frames.
  for (const auto& [id, seconds] : lives) {
    EXPECT_NEAR(SecondsUntilBack(Fire(*Weapon(id), {0, kFieldY, 5})), seconds, 0.04f) << id;
  }
}

TEST_F(AssistantWeapons, EachFiresByItselfAndHitsAWalkerFromTheFarEndOfTheWall) {
  const Place post = SceneObject::Require("Point0");
  for (int assistant = 1; assistant <= 10; ++assistant) {
    // Gives the ids 211 to 301 in steps of 10.
    const SkillPtr weapon = Weapon(201 + 10 * assistant);
    Spawn(kMeleeEnemy, 4, 4);
    // The cooldown is advanced by hand, one frame at a time for 2.5 s, and the weapon has to fire
    // out of that call.
    for (int frame = 0; frame < 150; ++frame) {
      weapon->CalculatedCoolingTime(1 / 60.f, post, false);
      RunFrames();
    }
    // Shots still under way get to finish before the hits are counted.
    RunUntil([] { return InFlight().empty(); });
    EXPECT_GT(weapon->GetAttNumber(), 0) << weapon->Name;
    GlobalData::ClearAI();
  }
}

TEST_F(AssistantWeapons, EachHonoursItsOwnHooksAndAddsAFlatBonus) {
  struct Case {
    int id, hitCallbacks;
    bool knocksBack, chains;
    int damage;
  };
  // With a sure critical a blow deals 10 + 5 = 15. The fist lands two such blows, and its middle
  // one deals the RangeInjury of 0, which makes 30.
  const Case cases[] = {{kMissile, 0, true, true, 15},     {kPinwheel, 1, true, false, 15},
                        {kEagle, 1, false, false, 15},     {kShields, 0, false, true, 15},
                        {kSparkBall, 0, false, false, 15}, {kMine, 0, false, false, 15},
                        {kFist, 0, false, false, 30},      {kBiteBall, 0, false, false, 20}};
  FixDice(kAlwaysCritical);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.id);
    const SkillPtr weapon = Plain(each.id);
    weapon->RangeInjury = weapon->NumberOfInjuries = weapon->PenetrationQuantity = 0;
    weapon->DamageInterval = weapon->SustainedTime = weapon->Repel = weapon->SkillEffectID = 1;
    weapon->SkillCondition = 2;
    const auto hits = CountCalls(weapon->HitAiCallBack);
    const auto deaths = CountCalls(weapon->DeathCallBack);
    const auto followUps = CountCalls(weapon->HitKillCallBack);
    const Enemy enemy = SpawnDummy(0, 1);
    SecondsUntilBack(Fire(*weapon, enemy->Position()));
    EXPECT_EQ(DamageTo(enemy), each.damage);
    EXPECT_EQ(enemy->Position().z > 1, each.knocksBack);

    // Spawned after the shot has gone back, so any damage to it comes from what the death sets
    // off.
    const Enemy bystander = SpawnDummy(5, 3);
    // Far more than the enemy can bear, as the death callback needs a kill.
    Hit(enemy, 1'000'000);
    RunSeconds(2);
    EXPECT_THAT((std::array{*hits, *deaths, *followUps}), ElementsAre(each.hitCallbacks, 1, 0));
    EXPECT_EQ(DamageTo(bystander) > 0, each.chains);
    GlobalData::ClearAI();
  }
}

TEST_F(AssistantWeapons, AMissileHitsTheDyingTooAndStartsItsNextFlightWhole) {
  const SkillPtr weapon = Plain(kMissile);
  // One penetration allows two strikes. The dying enemy uses up the first, so the third in the row
  // stays whole.
  weapon->PenetrationQuantity = 1;
  const std::vector row = {SpawnDummy(0, -2), SpawnDummy(0, 2), SpawnDummy(0, 6)};
  row[0]->ai->IsDeath = true;
  const auto missile = Fire(*weapon, row[0]->Position());
  // The reference is used after the missile has gone back, to recognise its object in the next
  // shot and see the flag cleared.
  const Animator& animator = missile->Object().Require<Animator>();
  RunUntil([&] { return DamageTo(row[0]) > 0; });
  EXPECT_TRUE(animator.GetBool("IsBlast"));
  SecondsUntilBack(missile);
  EXPECT_THAT(Damages(row), ElementsAre(10, 10, 0));
  ASSERT_EQ(&Fire(*weapon, {})->Object(), &animator.Object());
  EXPECT_FALSE(animator.GetBool("IsBlast"));
}

TEST_F(AssistantWeapons, APiercerDriftsAtFiveAndTurnsAtTheScreensEdge) {
  const SkillPtr weapon = Weapon(kPinwheel);
  weapon->isReflectDirection = true;
  weapon->FlightSpeed = 1;
  const auto wheel = Fire(*weapon, {0, kFieldY, 10});
  RunSeconds(1);
  EXPECT_NEAR(wheel->Position().x, 5, 0.1f);
  RunSeconds(1);
  // At 5 a second it would be at 10 after 2 s; turned back at 7.6 it is at 7.6 - 2.4 = 5.2.
  EXPECT_NEAR(wheel->Position().x, 2 * 7.6f - 10, 0.2f);
}

TEST_F(AssistantWeapons, TheSparkBallHopsToTheNearestUntilItsStrikesAreUsed) {
  const SkillPtr weapon = Plain(kSparkBall);
  const std::vector crowd = {SpawnDummy(0, 0), SpawnDummy(-6, 1), SpawnDummy(3, 1), SpawnDummy(5, 8)};
  // Damage adds up over the three shots. With 0 it still strikes once, and with 3 it goes from the
  // first to the one at 3, 1 and on to 5, 8. With 9 it strikes each of the four once and ends,
  // well before its 7 s are over.
  const std::pair<int, std::vector<int>> totals[] = {{0, {10, 0, 0, 0}}, {3, {20, 0, 10, 10}}, {9, {30, 10, 20, 20}}};
  for (const auto& [strikes, expected] : totals) {
    weapon->EjectionNumber = strikes;
    EXPECT_LT(SecondsUntilBack(Fire(*weapon, crowd[0]->Position())), 4);
    EXPECT_EQ(Damages(crowd), expected) << strikes;
  }
}

TEST_F(AssistantWeapons, TheEagleRidesOneEnemyAndStrikesLaterWithTheDamageOfTheCatch) {
  const SkillPtr weapon = Plain(kEagle);
  const auto hits = CountCalls(weapon->HitAiCallBack);
  // Raises the weapon's own damage while the eagle is out; the blow must still deal the 10 it had
  // at the catch.
  weapon->SetHitAction([&raised = *weapon] { raised.DamageValue = 99; });
  const std::vector pair = {SpawnDummy(0, 0), SpawnDummy(0.1f, 0)};
  const auto eagle = Fire(*weapon, pair[0]->Position());
  RunUntil([&] { return *hits > 0; });
  // Pulls the victim aside between catch and blow, so the eagle has to follow to x 3.
  pair[0]->Object().Move({3, 0, 0});
  EXPECT_NEAR(SecondsUntil([&] { return DamageTo(pair[0]) > 0; }), 0.3f, 0.03f);
  EXPECT_NEAR(eagle->Position().x, 3, 0.01f);
  SecondsUntilBack(eagle);
  EXPECT_THAT(Damages(pair), ElementsAre(10, 0));
}

TEST_F(AssistantWeapons, ACatchTooLateForItsBlowDealsNothing) {
  const SkillPtr weapon = Plain(kEagle);
  // Slow enough that the catch comes less than 0.3 s before the end of its 1.5 s, while the blow
  // needs those 0.3 s.
  weapon->FlightSpeed = 6;
  const auto hits = CountCalls(weapon->HitAiCallBack);
  const Enemy enemy = SpawnDummy(0, 0.5f);
  Fire(*weapon, enemy->Position());
  RunSeconds(2);
  EXPECT_EQ(*hits, 1);
  EXPECT_EQ(DamageTo(enemy), 0);
}

TEST_F(AssistantWeapons, ANewEnemyOnTheVictimsObjectIsNeitherFollowedNorStruck) {
  for (const int id : {kEagle, kBiteBall, kMine, kFist}) {
    const SkillPtr weapon = Plain(id);
    const Enemy victim = SpawnDummy(0, -2);
    SceneObject& object = victim->Object();
    const auto use = Fire(*weapon, victim->Position());
    const auto& sound = use->Object().Require<AudioSource>();
    // The sound tells that the use has reached its victim; the victim is taken away just after
    // that.
    RunUntil([&] { return sound.IsPlaying(); });
    AIPoolUtility::Instance().RecoveryPool(object);
    const Enemy next = SpawnDummy(6, 10);
    ASSERT_EQ(&next->Object(), &object);
    SecondsUntilBack(use);
    EXPECT_EQ(DamageTo(next), 0) << id;
    // The use must end near the place where the victim was last seen, not at 6, 10 where the new
    // enemy stands on the same object.
    EXPECT_LT(glm::distance(use.LastPosition(), victim.LastPosition()), 1.5f) << id;
    AIPoolUtility::Instance().RecoveryPool(object);
  }
}

TEST_F(AssistantWeapons, TheShieldsStrikeAtEveryEntry) {
  const std::vector pair = {SpawnDummy(0, -3), SpawnDummy(1.5f, -3)};
  const auto shields = Fire(*Plain(kShields), pair[0]->Position());
  RunSeconds(2);
  // Put 8 further along the field, this enemy is met a second time and takes 10 twice.
  pair[1]->Object().Move({0, 0, 8});
  SecondsUntilBack(shields);
  EXPECT_THAT(Damages(pair), ElementsAre(10, 20));
}

TEST_F(AssistantWeapons, TheBiteBallKeepsEveryCriticalRaiseAndLetsGoAfterThreeSeconds) {
  const SkillPtr weapon = Plain(kBiteBall);
  weapon->SustainedTime = 2;
  FixDice(kAlwaysCritical);
  const Enemy first = SpawnDummy(0, 0);
  std::vector<float> times;
  // The raise of 5 from one bite stays for the next, so the bites grow by 5 each time.
  EXPECT_THAT(BlowsUntilBack(Fire(*weapon, first->Position()), first, &times), ElementsAre(20, 25, 30, 35));
  EXPECT_THAT(times, Pointwise(FloatNear(0.02f), {0.f, 0.3f, 0.6f, 0.9f}));

  // Even with a far longer time the ball lets go 3 s after its first bite.
  weapon->SustainedTime = 60;
  const Enemy second = SpawnDummy(4, -2);
  const auto ball = Fire(*weapon, second->Position());
  RunUntil([&] { return DamageTo(second) > 0; });
  EXPECT_NEAR(SecondsUntilBack(ball), 3, 0.04f);
}

TEST_F(AssistantWeapons, TheBiteBallMovesOnFromItsKillAndItsChaseEndsWithIt) {
  const SkillPtr weapon = Plain(kBiteBall);
  weapon->SustainedTime = 2;
  // With 20 health it dies of two bites of 10. A SustainedTime of 2 gives four bites, as counted
  // above, so two are left for the next enemy.
  SpawnDummy(0, 0, 20);
  const Enemy next = SpawnDummy(4, 3);
  const auto ball = Fire(*weapon, {0, kFieldY, 0});
  RunUntil([&] { return DamageTo(next) == 20; });
  EXPECT_LT(glm::distance(ball->Position(), next->Position()), 0.6f);
  // The comma moves the enemy 0.3 in each frame and then asks whether the ball is back. A bite too
  // many would show in the total below.
  RunUntil([&] { return next->Object().Move({0, 0, 0.3f}), !ball; });
  EXPECT_EQ(DamageTo(next), 20);

  const auto again = Fire(*weapon, {-4, kFieldY, 0});
  RunSeconds(0.3f);
  // The new ball must fly to its own aim on the left, not after the enemy of the last chase on the
  // right.
  EXPECT_LT(again->Position().x, -1.5f);
}

TEST_F(AssistantWeapons, AMineArmsAfterHalfASecondEvenAfterExpiringUnused) {
  const SkillPtr weapon = Plain(kMine);
  weapon->NumberOfInjuries = 3;
  weapon->RangeInjury = 12.9f;
  // The first mine runs out with nobody near; the next one must still wait its half second.
  SecondsUntilBack(Fire(*weapon, {0, kFieldY, 2}));
  const std::vector crowd = {SpawnDummy(0, 2), SpawnDummy(1.9f, 2), SpawnDummy(-2.1f, 2)};
  const auto mine = Fire(*weapon, crowd[0]->Position());
  EXPECT_NEAR(SecondsUntil([&] { return DamageTo(crowd[0]) > 0; }), 0.5f, 0.06f);
  std::vector<float> times;
  // The first blow has landed already and is reported by the call as its first entry. It is the
  // 12.9 cut to 12, followed by one blow of 10 more than the NumberOfInjuries of 3.
  EXPECT_THAT(BlowsUntilBack(mine, crowd[0], &times), ElementsAre(12, 10, 10, 10, 10));
  EXPECT_THAT(times, Pointwise(FloatNear(0.02f), {0.f, 0.3f, 0.45f, 0.6f, 0.75f}));
  // The first takes 12 + 4 * 10 = 52. The area blow reaches the one 1.9 away but not the one 2.1
  // away.
  EXPECT_THAT(Damages(crowd), ElementsAre(52, 12, 0));
}

TEST_F(AssistantWeapons, TheFistStrikesItsAreaTwiceAndItsCatchOnceMore) {
  const SkillPtr weapon = Plain(kFist);
  weapon->RangeInjury = 3;
  const std::vector crowd = {SpawnDummy(0, 2), SpawnDummy(2, 2), SpawnDummy(-3, 2)};
  const auto fist = Fire(*weapon, crowd[0]->Position());
  // The middle blow deals the RangeInjury of 3. The second enemy, 2 away, gets both area blows, 10
  // + 3 = 13, but not the last.
  EXPECT_THAT(BlowsUntilBack(fist, crowd[0]), ElementsAre(10, 3, 10));
  EXPECT_THAT(Damages(crowd), ElementsAre(23, 13, 0));
}

TEST_F(AssistantWeapons, TheFistsRingGrowsToEightPiecesAboveTwoAndAHalf) {
  const SkillPtr weapon = Weapon(kFist);
  for (const auto& [range, pieces] : {std::pair{2.6f, 8}, {2.5f, 5}}) {
    weapon->SkillRange = range;
    const auto fist = Fire(*weapon, {1, kFieldY, 2});
    const auto children = fist->Object().Children();
    // Children that are switched off stay in the list and must not be counted; one active child is
    // not part of the ring.
    EXPECT_EQ(std::ranges::count_if(children, [](const auto& child) { return child->IsActive(); }), 1 + pieces);
    // The first piece lies straight up the field from the aim, at the full range.
    EXPECT_LT(glm::distance(children[1]->Position(), Vec3(1, kFieldY, 2 + range)), 0.01f);
    SecondsUntilBack(fist);
  }
}

}  // namespace
