/*
 * Fires the skill with id 1041 at dummies and checks its ticks, its critical, its behaviour in a
 * pause, its reflection and two upgrades. The fixture arms the shared `dragon`, and a test changes
 * its numbers before it fires. The usual path is to spawn dummies, fire at a point, let time run
 * until the use is back in its pool, and then compare the damage that the dummies took.
 */
#include "engine/animation/animator.h"
#include "engine/core/game_time.h"
#include "support/weapon_test.h"

namespace {

using testing::ElementsAre;

constexpr int kJetOilDragon = 1041;
constexpr int kLittleFireDragon = 802;

class JetOilDragon : public DragonTest {
 protected:
  void SetUp() override {
    DragonTest::SetUp();
    Arm(kJetOilDragon, 5, 0.2f, 0);
    dragon->CriticalHitDamage = 250;
    // Not zero, so that the position check below means something: a skill that used its repel
    // would move the dummy.
    dragon->Repel = 3;
  }

  UpgradePtr Give(int id) {
    const auto upgrade = std::make_shared<AdvancedSkill>();
    upgrade->ID = id;
    // The list and the caller share one object, so a test can still fill in the upgrade through
    // the returned pointer.
    dragon->alreadyAdvanSkill.push_back(upgrade);
    return upgrade;
  }
};

TEST_F(JetOilDragon, StrikesWhatItsRaysCrossOnceATickForFiveTicksWithTheFlatCritical) {
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    FixDice(use == 1 ? kNeverCritical : kAlwaysCritical);
    // The first is crossed by the middle and the left ray; the last stands beside them.
    const std::vector enemies = {SpawnDummy(0.3f, 2), SpawnDummy(0, 6), SpawnDummy(2.5f, 4)};
    const Vec3 before = enemies[0]->Position();
    const auto jet = FireAt({0, kFieldY, 2});
    ASSERT_TRUE(jet);
    // The flat form adds the critical figure as it stands: 10 + 250 = 260, where 250 percent would
    // give 10 + 25 = 35.
    const int hit = use == 1 ? 10 : 260;
    EXPECT_THAT(Damages(enemies), ElementsAre(hit, hit, 0));
    EXPECT_EQ(enemies[0]->Position(), before) << "no knock-back";
    // Five ticks 0.2 s apart, then 0.2 s.
    EXPECT_NEAR(SecondsUntilBack(jet), 1.2f, 0.05f);
    EXPECT_THAT(Damages(enemies), ElementsAre(5 * hit, 5 * hit, 0));
    EXPECT_TRUE(TakeRestart());
    GlobalData::ClearAI();
  }
}

TEST_F(JetOilDragon, APauseHoldsItsNextTick) {
  const Enemy enemy = SpawnDummy(0, 2);
  const auto jet = FireAt(enemy->Position());
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_EQ(DamageTo(enemy), 10) << "only the first tick";
  Time::SetScale(1);
  // Within 0.1 s the next tick, then four waits of 0.2 s.
  EXPECT_NEAR(SecondsUntilBack(jet), 1.05f, 0.08f);
  EXPECT_EQ(DamageTo(enemy), 50);
}

TEST_F(JetOilDragon, ReflectsOnceOffAReflectorButNotOffTheEdges) {
  struct Case {
    Vec3 aim;
    Vec3 other;
    int reflections;
    size_t dragons;
  };
  // Two ticks of 10 make the 20 that a struck enemy shows at the end.
  dragon->SustainedTime = 2;
  // To the right it meets a reflector before the edge; straight ahead only the far edge.
  for (const Case& c : {Case{{3, kFieldY, 0}, {-3, kFieldY, 10}, 0, 1}, Case{{3, kFieldY, 0}, {-3, kFieldY, 10}, 1, 2},
                        Case{{0, kFieldY, 4}, {-4, kFieldY, -2}, 1, 1}}) {
    SCOPED_TRACE(c.aim.x);
    SCOPED_TRACE(c.reflections);
    dragon->ReflectBackCount = c.reflections;
    const std::vector enemies = {SpawnDummy(c.aim.x, c.aim.z), SpawnDummy(c.other.x, c.other.z)};
    const auto jet = FireAt(c.aim);
    const auto jets = InFlightOf("JetOilDragon");
    ASSERT_EQ(jets.size(), c.dragons);
    if (c.dragons == 2) {
      // The order of the list is not relied on: whichever is not the shot itself is the reflected
      // one.
      const auto second = jets[0] == jet ? jets[1] : jets[0];
      EXPECT_NEAR(second->Position().x, 7.6f, 0.1f);
    }
    RunUntil([] { return InFlightOf("JetOilDragon").empty(); });
    EXPECT_THAT(Damages(enemies), ElementsAre(20, c.dragons == 2 ? 20 : 0)) << "the second one reflects no further";
    EXPECT_TRUE(TakeRestart());
    GlobalData::ClearAI();
  }
}

TEST_F(JetOilDragon, ItsUpgradesThickenItAndFireAChainSkillFromEveryDragon) {
  dragon->SustainedTime = 1;
  dragon->ReflectBackCount = 1;
  const std::vector enemies = {SpawnDummy(3, 0), SpawnDummy(-3, 10)};
  // Plain first, because upgrades given in a pass stay on the dragon.
  for (const bool upgraded : {false, true}) {
    SCOPED_TRACE(upgraded);
    if (upgraded) {
      Give(1102);
      const UpgradePtr spreading = Give(1112);
      spreading->TriggerSkill = kLittleFireDragon;
      spreading->TriggerSkillNum = 2;
    }
    const auto jet = FireAt(enemies[0]->Position());
    ASSERT_TRUE(jet);
    const auto animator = jet->Object().Child(0).Get<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->GetBool("Thicken"), upgraded);
    RunSeconds(0.1f);
    // Two from each of the two dragons.
    EXPECT_EQ(InFlightOf("LittleFireDragon").size(), upgraded ? 4u : 0u);
    // Waits for every skill, the reflected dragon included, so that the next pass starts with none
    // in flight.
    RunUntil([] { return InFlight<ISkillInit>().empty(); });
  }
}

}  // namespace
