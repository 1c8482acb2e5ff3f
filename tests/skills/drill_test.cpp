/*
 * Fires weapon 13 and checks its ring of bits, its strike on all within reach, the delayed second
 * blow on the first enemy, and what becomes of both when that enemy or the drill goes back to its
 * pool. The strike and the later blow follow different critical rules, and the fixture's numbers
 * keep them apart.
 */
#include "battle/pools.h"
#include "support/weapon_test.h"

namespace {

using testing::ElementsAre;

constexpr int kDrill = 13;

class Drill : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    drill = Weapon(kDrill);
    drill->DamageValue = 10;
    // With a damage of 10, the strike's multiple critical adds 2 x 10 and the later blow's flat
    // one adds 250, so neither can pass for the other.
    drill->CriticalHitDamage = 250;
    drill->Repel = 0;
    drill->SkillRange = 2;
  }

  SkillPtr drill;
};

TEST_F(Drill, RingsItsReachWithFiveBitsUpToTwoAndAHalfAndEightBeyond) {
  // The two ranges lie on either side of the switch, with 2.5 itself still on the side of five.
  for (const auto& [range, bits] : {std::pair{2.5f, 5}, {2.51f, 8}}) {
    SCOPED_TRACE(range);
    drill->SkillRange = range;
    const auto use = Fire(*drill, {1, kFieldY, 4});
    SceneObject& entity = use->Object();
    for (int k = 1; k <= 8; ++k) {
      SceneObject& bit = entity.Child(k);
      ASSERT_EQ(bit.IsActiveSelf(), k <= bits) << k;
      if (k > bits) continue;
      // Bit 1 lies straight ahead and the others follow at equal angles. With five at range 2.5,
      // bit 2 is at 72 degrees, about 2.38 to the right and 0.77 ahead.
      const float angle = glm::radians(360.f / bits * (k - 1));
      const Vec3 offset = bit.Position() - entity.Position();
      EXPECT_NEAR(offset.x, range * std::sin(angle), 1e-4f) << k;
      EXPECT_NEAR(offset.z, range * std::cos(angle), 1e-4f) << k;
    }
    SecondsUntilBack(use);
  }
}

TEST_F(Drill, StrikesAllWithinItsReachThenItsFirstEnemyAgainWithTheFlatCritical) {
  drill->Repel = 3;
  FixDice(kAlwaysCritical);
  const auto hits = CountCalls(drill->HitAiCallBack);
  const auto deaths = CountCalls(drill->DeathCallBack);
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    // The first meets it, the second is within reach and the third just beyond.
    const std::vector enemies = {SpawnDummy(0, 2), SpawnDummy(1.7f, 2), SpawnDummy(2.1f, 2.75f)};
    // From this point the second enemy is 1.86 away and the third 2.1, on either side of the reach
    // of 2.
    const auto flying = Fire(*drill, {0, kFieldY, 2.75f});
    EXPECT_THAT(Damages(enemies), ElementsAre(30, 30, 0)) << "10 + 10 x 2 at once";
    EXPECT_FLOAT_EQ(enemies[1]->Position().z, 3.5f) << "3 / 2 back";
    EXPECT_NEAR(SecondsUntil([&] { return DamageTo(enemies[0]) > 30; }), 0.3f, 0.05f);
    EXPECT_THAT(Damages(enemies), ElementsAre(30 + 260, 30, 0)) << "10 + 250, with no knock-back";
    EXPECT_FLOAT_EQ(enemies[0]->Position().z, 3.5f);
    // One hit callback for each use, though two enemies are struck and one of them twice.
    EXPECT_EQ(*hits, use);
    EXPECT_NEAR(SecondsUntilBack(flying), 1.5f - 0.3f, 0.05f) << "1.5 s after its launch";
    Hit(enemies[0], 1'000'000);
    // Both struck enemies are killed, so a callback registered on the second would double the
    // count.
    Hit(enemies[1], 1'000'000);
    RunSeconds(1);
    EXPECT_EQ(*deaths, use) << "registered on the first enemy alone";
    GlobalData::ClearAI();
  }
}

TEST_F(Drill, FollowsItsEnemyUntilThatIsBackInItsPool) {
  const auto hits = CountCalls(drill->HitAiCallBack);
  const Enemy victim = SpawnDummy(0, 2);
  SceneObject& object = victim->Object();
  const auto flying = Fire(*drill, victim->Position());
  RunUntil([&] { return *hits > 0; });
  // From (0, 2) to (2, 3), where the drill must remain after the enemy has gone.
  object.Move({2, 0, 1});
  RunFrames();
  EXPECT_NEAR(glm::distance(flying->Position(), object.Position()), 0, 1e-4f);
  AIPoolUtility::Instance().RecoveryPool(object);
  const Enemy next = SpawnDummy(-5, 10);
  // Unless the object is the same one, the newcomer could not be mistaken for the old enemy.
  ASSERT_EQ(&next->Object(), &object);
  RunFrames(3);
  EXPECT_NEAR(flying->Position().x, 2, 1e-4f) << "it stays where its enemy was";
  EXPECT_NEAR(flying->Position().z, 3, 1e-4f);
  SecondsUntilBack(flying);
  EXPECT_EQ(DamageTo(next), 0) << "nor does the delayed blow reach the newcomer";
}

TEST_F(Drill, ABlowStillDueIsLostWhenItIsParkedFirst) {
  const Enemy enemy = SpawnDummy(0, 2);
  const auto hits = CountCalls(drill->HitAiCallBack);
  const auto flying = Fire(*drill, enemy->Position());
  RunUntil([&] { return *hits > 0; });
  // Parked between the contact and the blow due 0.3 s later. Had that still landed, the damage
  // would be 20.
  SkillPoolUtility::Instance().RecoveryPool(flying->Object());
  RunSeconds(1);
  EXPECT_EQ(DamageTo(enemy), 10) << "only the strike";
}

}  // namespace
