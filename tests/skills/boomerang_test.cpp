/*
 * Tests a thrown blade that strikes an enemy, hops on to others and goes back to its pool. The
 * fixture gives it three strikes, a hop range of 3 and no knock-back; the tests change one of
 * these, place dummies at distances worked out for the case, and run until the blade is back or
 * has struck. Enemies are cleared between the cases of a loop, so damage starts from zero while
 * callback counts keep adding up.
 */
#include "support/weapon_test.h"

namespace {

using testing::ElementsAre;

constexpr int kBoomerang = 9;

class Boomerang : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    boomerang = Weapon(kBoomerang);
    boomerang->DamageValue = 10;
    boomerang->CriticalHitDamage = 150;
    boomerang->EjectionNumber = 3;
    boomerang->EjectionDistance = 3;
    boomerang->Repel = 0;
  }

  // Keeps the order of the enemies given, so a result of 0 shows which one was passed over.
  static std::vector<int> Damages(const std::vector<Enemy>& enemies) {
    std::vector<int> damages;
    std::ranges::transform(enemies, std::back_inserter(damages), DamageTo);
    return damages;
  }

  SkillPtr boomerang;
};

TEST_F(Boomerang, HopsToTheNearestUnstruckEnemyWithinRangeUntilItHasStruckItsNumber) {
  const auto hits = CountCalls(boomerang->HitAiCallBack);
  const auto followUps = CountCalls(boomerang->HitKillCallBack);
  // The second round shows that the blade does not remember whom it struck in its last use.
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    // Each is about 2.2 from the one before; the last is in range but over the count, and the far one out of range.
    const std::vector line = {SpawnDummy(0, 0), SpawnDummy(2, 1), SpawnDummy(4, 2), SpawnDummy(6, 3),
                              SpawnDummy(-5, 3)};
    SecondsUntilBack(Fire(*boomerang, line[0]->Position()));
    EXPECT_THAT(Damages(line), ElementsAre(10, 10, 10, 0, 0));
    // The counter lives through both rounds, hence 3 and then 6.
    EXPECT_EQ(*hits, 3 * use);
    GlobalData::ClearAI();
  }
  EXPECT_EQ(*followUps, 0);
}

TEST_F(Boomerang, NeverStrikesAnEnemyTwiceEvenWhenItPassesThroughIt) {
  // With 0 the hops have no limit: the second one here is 4.5 long, more than the fixture's 3
  // would allow.
  boomerang->EjectionDistance = 0;
  // From the middle one it goes up to the nearest, and then back down through the middle one to the last.
  const std::vector trio = {SpawnDummy(0, 0), SpawnDummy(0, 2), SpawnDummy(0, -2.5f)};
  SecondsUntilBack(Fire(*boomerang, trio[0]->Position()));
  // Another strike on the middle one while passing would show as 20 there, or use up the third
  // strike.
  EXPECT_THAT(Damages(trio), ElementsAre(10, 10, 10));
}

TEST_F(Boomerang, GoesBackAfterItsLastStrikeWhenNothingIsInRangeOrAfterSevenSeconds) {
  EXPECT_NEAR(SecondsUntilBack(Fire(*boomerang, {0, kFieldY, 5})), 7, 0.04f);

  for (const int number : {0, 1, 3}) {
    SCOPED_TRACE(number);
    boomerang->EjectionNumber = number;
    // For 0 and 1 the neighbour is within reach, so the count alone ends the use after one strike.
    // For 3 it stands 4 away, beyond the range of 3.
    const std::vector pair = {SpawnDummy(0, 0), SpawnDummy(number == 3 ? 4 : 1, 0)};
    const auto hits = CountCalls(boomerang->HitAiCallBack);
    const auto blade = Fire(*boomerang, pair[0]->Position());
    RunUntil([&] { return *hits > 0; });
    EXPECT_FALSE(blade) << "it goes in the frame of its strike";
    EXPECT_THAT(Damages(pair), ElementsAre(10, 0));
    GlobalData::ClearAI();
  }
}

TEST_F(Boomerang, PushesATenthOfItsRepelInWholeUnitsAndThenGivesTheStandardKnockBack) {
  struct Case {
    int repel;
    bool isBoss;
    float z, pushedTo;
  };
  // A repel of 25 pushes by 2, as 25 / 10 is cut, and then knocks back by half of it, 12.5. A boss
  // gets half of the knock-back but the whole push. A repel of 9 pushes by nothing and leaves 4.5.
  // From z 10 the sum would be 24.5, but the enemy stops at 17.
  const Case cases[] = {
      {25, false, -2, -2 + 2 + 12.5f}, {25, true, -2, -2 + 2 + 6.25f}, {9, false, -2, -2 + 4.5f}, {25, false, 10, 17}};
  // One strike, so that an enemy is pushed once.
  boomerang->EjectionNumber = 1;
  for (const auto& [repel, isBoss, z, pushedTo] : cases) {
    SCOPED_TRACE(repel);
    SCOPED_TRACE(isBoss);
    boomerang->Repel = repel;
    const Enemy enemy = SpawnDummy(0, z);
    enemy->ai->IsBoss = isBoss;
    SecondsUntilBack(Fire(*boomerang, enemy->Position()));
    EXPECT_FLOAT_EQ(enemy->Position().z, pushedTo);
    GlobalData::ClearAI();
  }
}

TEST_F(Boomerang, ItsCriticalAddsTheTruncatedPercent) {
  boomerang->DamageValue = 9;
  boomerang->EjectionNumber = 1;
  FixDice(kAlwaysCritical);
  const Enemy enemy = SpawnDummy(0, 0);
  SecondsUntilBack(Fire(*boomerang, enemy->Position()));
  EXPECT_EQ(DamageTo(enemy), 9 + 13) << "13.5 truncated";
}

TEST_F(Boomerang, ItsDeathCallbacksRunOnceForEachEnemyItStruck) {
  const auto deaths = CountCalls(boomerang->DeathCallBack);
  const std::vector pair = {SpawnDummy(0, 0), SpawnDummy(2, 1)};
  SecondsUntilBack(Fire(*boomerang, pair[0]->Position()));
  // Being struck does not run them; they wait for the death, even when the blade is long back.
  EXPECT_EQ(*deaths, 0);
  for (const Enemy& enemy : pair) Hit(enemy, 1'000'000);
  RunSeconds(1);
  EXPECT_EQ(*deaths, 2);
}

TEST_F(Boomerang, ItsThirdLobbyLevelSwitchesOnItsPassive) {
  const SkillPtr weapon = GlobalCacheData::GetBasicsSkillData(kBoomerang, false);
  // The grade has to be set before Init, which works the passive into the numbers: 15 % of 34 is
  // 5.1, and 39.1 is cut to 39.
  weapon->FoundationGrade = 3;
  weapon->Init();
  EXPECT_EQ(weapon->DamageValue, 39) << "34 and 15 % of it";
}

}  // namespace
