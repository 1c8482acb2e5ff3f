// What both dragons share: the little fire dragon and the jet oil dragon.

#include "battle/pools.h"
#include "skills/effects/basics_effect.h"
#include "support/weapon_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs each test once for either weapon ID in the list at the end, so an expectation here has to
// hold for both dragons.
class FireDragons : public DragonTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    DragonTest::SetUp();
    Arm(GetParam(), 3, 0.5f, 1);
  }

  // Counts by component and not by prefab name, which lets one check serve both weapons. A dragon
  // spawned by a reflection would count too.
  size_t DragonsOut() const { return InFlight<ISkillInit>().size(); }
};

// The second round shows that a use cut short leaves nothing behind that would change the next
// one.
TEST_P(FireDragons, AnAimAtTheOriginGoesBackAtOnceAndLetsTheWeaponCharge) {
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    const Enemy enemy = SpawnDummy(0, 0);
    const auto breath = FireAt({});
    EXPECT_EQ(DragonsOut(), 0u) << "back in its pool";
    EXPECT_TRUE(TakeRestart());
    RunSeconds(2);
    EXPECT_EQ(DamageTo(enemy), 0);
    GlobalData::ClearAI();
  }
}

TEST_P(FireDragons, AnAimAtItsOwnSpotCastsOnlyItsMiddleRayAndEndsAsUsual) {
  const Vec3 firingPoint = GlobalData::Player->Position();
  // One ahead, and one where a side ray would start: a ray without a direction would strike it.
  const std::vector enemies = {SpawnDummy(0, -6), SpawnDummy(firingPoint.x + 0.4f, firingPoint.z)};
  // The aim differs from the firing point in height alone, so the level part of its direction is
  // zero.
  const auto breath = FireAt({firingPoint.x, kFieldY, firingPoint.z});
  ASSERT_TRUE(breath);
  EXPECT_NEAR(SecondsUntilBack(breath), 1.7f, 0.05f);
  EXPECT_TRUE(TakeRestart());
  EXPECT_THAT(Damages(enemies), ElementsAre(0, 0)) << "its middle ray points down";
}

TEST_P(FireDragons, AReflectionWithNoEnemyLeftSpawnsNoSecondDragon) {
  // Its middle ray goes on to both kinds of surface on the right.
  const auto breath = FireAt({3, kFieldY, 0});
  // No enemy was spawned, so the reflection has nothing to aim at and the first dragon stays the
  // sole one.
  EXPECT_EQ(DragonsOut(), 1u);
  EXPECT_NEAR(SecondsUntilBack(breath), 1.7f, 0.05f);
  EXPECT_TRUE(TakeRestart());
}

TEST_P(FireDragons, ItsTicksEndWithItsUseAndWithTheBattle) {
  // Ten seconds of ticks would run well past the 0.7 + 6 seconds watched here, so silence
  // afterwards can only come from the early end.
  dragon->SustainedTime = 10;
  dragon->ReflectBackCount = 0;
  for (const bool byBattle : {false, true}) {
    SCOPED_TRACE(byBattle);
    const Enemy enemy = SpawnDummy(0, 2);
    const auto breath = FireAt(enemy->Position());
    RunSeconds(0.7f);
    // Ticks at 0 s and 0.5 s, 10 each.
    EXPECT_EQ(DamageTo(enemy), 20);
    if (byBattle) {
      EndBattle();
      EXPECT_THAT(InFlight(), IsEmpty());
      StartArena();
    } else {
      SkillPoolUtility::Instance().RecoveryPool(breath->Object());
    }
    // Drops whatever restart the early end caused, so that the check below covers just the six
    // seconds after it.
    TakeRestart();
    // Where its rays were.
    const Enemy after = byBattle ? SpawnDummy(0, 2) : enemy;
    const int struck = DamageTo(after);
    RunSeconds(6);
    EXPECT_EQ(DamageTo(after), struck) << "no further ray";
    EXPECT_FALSE(TakeRestart()) << "and no end of its own";
    GlobalData::ClearAI();
  }
}

TEST_P(FireDragons, PutsItsEffectsOnlyOnThoseThatItsTickLeavesAlive) {
  // The effect is the one the weapon itself names, so that each dragon is tested with its own.
  dragon->SetEffects(GlobalCacheData::GetBasicsEffectData(Weapon(GetParam())->TriggerEffect));
  ASSERT_EQ(dragon->Effects.size(), 1u);
  // Ten health is exactly one tick, so the first strike kills it. The sturdy one stands behind it
  // on the same line and must still be reached.
  const Enemy frail = SpawnDummy(0, 2, 10);
  const Enemy sturdy = SpawnDummy(0, 6);
  const auto breath = FireAt(frail->Position());
  EXPECT_FALSE(IsLive(frail));
  EXPECT_THAT(frail->Object().GetAll<IEffectInit>(), IsEmpty());
  EXPECT_EQ(sturdy->Object().GetAll<IEffectInit>().size(), 1u);
  SecondsUntilBack(breath);
}

INSTANTIATE_TEST_SUITE_P(Both, FireDragons, testing::Values(802, 1041));

}  // namespace
