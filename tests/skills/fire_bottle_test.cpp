/*
 * Checks a thrown bottle that pierces enemies, breaks into a standing fire and goes back to its
 * pool. A test tunes the weapon, fires at dummies that stand still, runs frames until the use
 * ends, then compares damage totals, callbacks and effects. Objects come back from the pool, so
 * the last test fires again on a used one to see that no state is left over.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/weapon_test.h"

namespace {

using testing::ElementsAre;

constexpr int kFireBottle = 2;

class FireBottle : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    bottle = Weapon(kFireBottle);
    bottle->DamageValue = 10;
    bottle->Effects.clear();
  }

  // The reference turns empty once the bottle is back in its pool, so it is tested before the
  // animator is asked.
  static bool IsBurning(const Ref<PoolUse>& use) { return use && use->Object().Require<Animator>().GetBool("IsBlast"); }

  SkillPtr bottle;
};

TEST_F(FireBottle, BreaksPastItsPenetrationAndItsFireStrikesEachNewcomerOnce) {
  // One enemy is pierced and the next one breaks it: it passes the dummy at z -3, breaks at the
  // one at z 0 and does not reach the one at z 8.
  bottle->PenetrationQuantity = 1;
  bottle->SkillRange = 3;
  const std::vector row = {SpawnDummy(0, -3), SpawnDummy(0, 0), SpawnDummy(0, 8)};
  const auto use = Fire(*bottle, row[1]->Position());
  RunUntil([&] { return IsBurning(use); });
  const float brokeAt = use->Position().z;
  EXPECT_NEAR(brokeAt, row[1]->Position().z, 1.5f);
  EXPECT_TRUE(use->Object().Require<RigidBody>().IsKinematic());

  // The burning box is 3.29 wide whatever the range, which only enlarges the picture.
  const std::vector newcomers = {SpawnDummy(1, brokeAt), SpawnDummy(3, brokeAt)};
  RunFrames(2);
  EXPECT_EQ(use->Object().Child(0).LocalScale(), Vec3(3));
  // Puts the enemy that was pierced in flight into the fire. Its total stays 10, so flight and
  // fire share one record of who was struck.
  row[0]->Object().SetPosition(use->Position());
  const float burning = SecondsUntilBack(use);
  EXPECT_NEAR(burning, 0.8f, 0.05f);
  EXPECT_THAT(Damages(row), ElementsAre(10, 10, 0));
  // Half of 3.29 is about 1.65, so the newcomer 1 to the side is struck and the one 3 to the side
  // is not.
  EXPECT_THAT(Damages(newcomers), ElementsAre(10, 0));
}

TEST_F(FireBottle, TruncatesItsCriticalAndFollowsUpBeforeTheDamageOfItsFirstEnemy) {
  FixDice(kAlwaysCritical);
  bottle->DamageValue = 7;
  bottle->CriticalHitDamage = 150;
  const auto hits = CountCalls(bottle->HitAiCallBack);
  std::vector<int> damageAtFollowUp;
  bottle->SetHitKillAction([&](const Place&, const Enemy& enemy) { damageAtFollowUp.push_back(DamageTo(enemy)); });
  const std::vector pair = {SpawnDummy(0, 0), SpawnDummy(0.8f, 0.3f)};
  SecondsUntilBack(Fire(*bottle, pair[0]->Position()));
  SecondsUntilBack(Fire(*bottle, pair[0]->Position()));
  // A critical adds 7 x 150 / 100 = 10.5, cut to a whole number: 17 a hit, 34 after two bottles.
  EXPECT_THAT(Damages(pair), ElementsAre(34, 34));
  EXPECT_EQ(*hits, 4);
  // One entry for each bottle, though each strikes two enemies. The second reads 17, the first
  // bottle's damage alone.
  EXPECT_THAT(damageAtFollowUp, ElementsAre(0, 17));
}

TEST_F(FireBottle, PutsItsEffectsBeforeTheDamageAndOnTheDyingToo) {
  struct Case {
    int trigger;
    bool isDead;
    int hp;
    bool burns;
  };
  // A hit that kills still finds its enemy alive.
  const Case cases[] = {{1, false, 1'000'000, true},
                        {1, false, 5, true},
                        {2, false, 5, false},
                        {2, true, 1'000'000, true},
                        {1, true, 1'000'000, false}};
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.trigger << " " << each.isDead << " " << each.hp);
    const SkillPtr weapon = Weapon(kFireBottle);
    weapon->EffectTrigger = each.trigger;
    const Enemy enemy = SpawnDummy(0, 0, each.hp);
    enemy->ai->IsDeath = each.isDead;
    bool burns = false;
    int dealt = 0;
    const auto use = Fire(*weapon, enemy->Position());
    // Both values are kept while the enemy still exists, as a killed one may be gone before the
    // bottle is.
    RunUntil([&] {
      if (enemy) dealt = DamageTo(enemy), burns = burns || enemy->basicseffect;
      return !use;
    });
    EXPECT_GT(dealt, 0);
    EXPECT_EQ(burns, each.burns);
    GlobalData::ClearAI();
  }
}

TEST_F(FireBottle, AMissLivesSixSecondsAndTheNextUseStartsWhole) {
  const Enemy enemy = SpawnDummy(0, -2);
  const auto first = Fire(*bottle, enemy->Position());
  // The address is taken while the first use lasts, to prove below that the second gets the same
  // object.
  const SceneObject* const used = &first->Object();
  SecondsUntilBack(first);
  GlobalData::ClearAI();

  const auto next = Fire(*bottle, {0, kFieldY, 15});
  ASSERT_EQ(&next->Object(), used);
  SceneObject& object = next->Object();
  EXPECT_FALSE(object.Require<Animator>().GetBool("IsBlast"));
  EXPECT_FALSE(object.Require<RigidBody>().IsKinematic());
  EXPECT_EQ(object.Require<BoxCollider>().Size(), Vec3(1.2f, 1, 1.28f));
  EXPECT_EQ(object.Child(0).LocalScale(), Vec3(1));
  EXPECT_EQ(object.Child(0).LocalPosition(), Vec3());
  EXPECT_NEAR(SecondsUntilBack(next), 6, 0.04f);
}

}  // namespace
