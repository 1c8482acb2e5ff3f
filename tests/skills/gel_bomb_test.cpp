/*
 * Checks a bomb that flies through enemies, splashes at the first one and goes back to its pool
 * when its penetration or its six seconds run out. The tests fire at dummies in a row, wait for
 * the use to end and compare damage, callbacks and effects. Two rules differ from the fire
 * bottle's: criticals add whole multiples, and effects come after the damage.
 */
#include "engine/animation/animator.h"
#include "support/weapon_test.h"

namespace {

using testing::ElementsAre;

constexpr int kGelBomb = 3;

class GelBomb : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    bomb = Weapon(kGelBomb);
    bomb->DamageValue = 10;
    bomb->Effects.clear();
  }

  SkillPtr bomb;
};

TEST_F(GelBomb, ACriticalHitAddsWholeMultiplesOfTheDamage) {
  FixDice(kAlwaysCritical);
  // The amount is divided by 100 without remainder and then multiplies the damage: 150 gives 10 +
  // 10 x 1, 99 gives 10 + 10 x 0, and 250 gives 10 + 10 x 2.
  const std::pair<int, int> cases[] = {{150, 20}, {99, 10}, {250, 30}};
  for (const auto& [amount, expected] : cases) {
    bomb->CriticalHitDamage = amount;
    const Enemy enemy = SpawnDummy(0, 0);
    SecondsUntilBack(Fire(*bomb, enemy->Position()));
    EXPECT_EQ(DamageTo(enemy), expected) << amount;
    GlobalData::ClearAI();
  }
}

TEST_F(GelBomb, PiercesItsPenetrationAndFollowsUpOnceAtItsFirstEnemy) {
  const auto hits = CountCalls(bomb->HitAiCallBack);
  const auto followUps = CountCalls(bomb->HitKillCallBack);
  const std::vector row = {SpawnDummy(0, -3), SpawnDummy(0, 0), SpawnDummy(0, 3), SpawnDummy(0, 6)};
  // An enemy already marked dead is still struck and still uses up penetration.
  row[0]->ai->IsDeath = true;
  // Damage adds up over both shots, as the row is not cleared between them. Penetration 0 stops at
  // the first enemy; 2 goes through two and ends at the third, which makes the first one's total
  // 20.
  const std::pair<int, std::vector<int>> totals[] = {{0, {10, 0, 0, 0}}, {2, {20, 10, 10, 0}}};
  for (const auto& [penetration, expected] : totals) {
    bomb->PenetrationQuantity = penetration;
    EXPECT_LT(SecondsUntilBack(Fire(*bomb, row[1]->Position())), 3) << penetration;
    EXPECT_EQ(Damages(row), expected) << penetration;
  }
  // One hit from the first bomb and three from the second, but one follow-up for each bomb.
  EXPECT_EQ(*hits, 4);
  EXPECT_EQ(*followUps, 2);
}

TEST_F(GelBomb, PutsItsEffectsAfterTheDamage) {
  struct Case {
    int trigger, hp;
    bool sticks;
  };
  // A hit that kills leaves a dead enemy.
  const Case cases[] = {{1, 1'000'000, true}, {1, 5, false}, {2, 5, true}, {2, 1'000'000, false}};
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.trigger << " " << each.hp);
    const SkillPtr weapon = Weapon(kGelBomb);
    weapon->EffectTrigger = each.trigger;
    const Enemy enemy = SpawnDummy(0, 0, each.hp);
    bool sticks = false;
    const auto use = Fire(*weapon, enemy->Position());
    RunUntil([&] {
      // Once seen it stays true, since the enemy may be gone before the bomb is.
      sticks = sticks || (enemy && enemy->basicseffect);
      return !use;
    });
    EXPECT_EQ(sticks, each.sticks);
    GlobalData::ClearAI();
  }
}

TEST_F(GelBomb, SplashesFromItsFirstEnemyAndStartsItsNextUseWithout) {
  // More than the two enemies can use up, so the bomb flies on after its splash until its time
  // ends.
  bomb->PenetrationQuantity = 5;
  const std::vector pair = {SpawnDummy(0, -2), SpawnDummy(0, 4)};
  const auto first = Fire(*bomb, pair[0]->Position());
  const Animator& animator = first->Object().Require<Animator>();
  EXPECT_FALSE(animator.GetBool("IsBlast"));
  RunUntil([&] { return DamageTo(pair[0]) > 0; });
  EXPECT_TRUE(animator.GetBool("IsBlast"));
  EXPECT_NEAR(SecondsUntilBack(first), 5.5f, 0.5f);
  EXPECT_THAT(Damages(pair), ElementsAre(10, 10));

  GlobalData::ClearAI();
  const auto next = Fire(*bomb, {0, kFieldY, 15});
  // The animator reference from the first use still serves here because the pool hands out the
  // same object again.
  ASSERT_EQ(&next->Object(), &animator.Object());
  EXPECT_FALSE(animator.GetBool("IsBlast"));
  EXPECT_NEAR(SecondsUntilBack(next), 6, 0.04f);
}

}  // namespace
