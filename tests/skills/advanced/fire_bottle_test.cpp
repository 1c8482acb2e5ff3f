/*
 * Checks the upgrade cards of weapon 2 by their figures and by real throws at standing dummies.
 * The fixture fixes the draws, then holds a bottle without effects or penetration, so that a
 * dummy's damage comes from hits and from the card under test. A test takes its cards, throws with
 * ThrowAt, which returns at the first damage, and then looks at the pieces in the air and at what
 * each dummy has lost. The last test throws nothing and reads the weapon's fields right after a
 * card is taken.
 */
#include "battle/pools.h"
#include "engine/physics/rigid_body.h"
#include "support/upgrade_test.h"

namespace {

// The bottle burns with effect 16 from the start. Float percents: 5 % of 125 is 6.25, rounded up to 7.
const CardFigures kFireBottle(2, {
                                     {1021, "DamageValue=200"},
                                     {1022, "AttackCount=2 DamageValue=80"},
                                     {1023, "TrajectoryCount=3 DamageValue=64"},
                                     {1024, "SkillCooldown=2.048 DamageValue=146"},
                                     {1025, "PenetrationQuantity=3"},
                                     {1026, "hit=1"},
                                     {1027, "e16.PercentageBloodVolume=10"},
                                     {1028, "e16.Duration=4.5"},
                                     {1029, "kill=1"},
                                     {1030, "1029.FissionInjury=27"},
                                     {1031, "changeEntiy=1 effects=16,2 hit=1"},
                                     {2, "DamageValue=115"},
                                     {1511, "hit=1"},
                                 });

// Card 1030 raises the FissionInjury of this card, as the table shows, and the fireball test takes
// it while fireballs are in flight.
constexpr int kFireballs = 1029;

class FireBottleUpgrades : public UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    // A draw this high makes ordinary chances fail, so no critical hit disturbs the expected
    // damage.
    FixDice(0.999);
    bottle = Hold(2);
    // It breaks at its first enemy, and burns nobody.
    bottle->PenetrationQuantity = 0;
    bottle->Effects.clear();
  }

  // Compares with the damage from before the throw, so it also works on an enemy that is already
  // hurt. It returns as soon as the damage rises, while the pieces are still close to where they
  // started.
  void ThrowAt(const Enemy& enemy) {
    const int before = DamageTo(enemy);
    Shoot(*bottle, enemy->Position());
    RunUntil([&] { return DamageTo(enemy) > before; });
  }

  SkillPtr bottle;
};

TEST_F(FireBottleUpgrades, FireballsFlyFromTheFirstEnemyAtTheirOwnTargetsAndBurnOneEach) {
  Shoot(*bottle, {0, kFieldY, 0});
  Pick(*bottle, kFireballs);
  RunSeconds(2);
  EXPECT_TRUE(Bearing("FireballsSplatterEntiy").empty()) << "a bottle that meets nobody splits nothing";

  // Targets are chosen by distance from the source: 3 is near enough and 6 is not, so one of the
  // three fireballs has a target and two go without.
  const Enemy source = SpawnDummy(0, 0), beside = SpawnDummy(3, 0), tooFar = SpawnDummy(-6, 0);
  ThrowAt(source);
  // The handles are kept past the end of the fireballs, for the check below that the objects are
  // inactive and have lost their script.
  const auto fireballs = Bearing("FireballsSplatterEntiy");
  ASSERT_EQ(fireballs.size(), 3);
  EXPECT_NEAR(fireballs[0]->Require<RigidBody>().Velocity().x, 10, 0.1);
  for (const int i : {1, 2}) {
    EXPECT_EQ(fireballs[i]->Require<RigidBody>().Velocity(), Vec3(0, 0, 10)) << "along the commander's facing";
    EXPECT_FLOAT_EQ(fireballs[i]->Position().y, -0.8347346f);
  }
  // The source is off the enemy layer as the fireballs leave it, and on it again 0.6 seconds
  // later. Its total stays at the bottle's 100, so no fireball strikes it.
  EXPECT_EQ(source->Object().Layer(), 0);

  // Read at the contact, so a raise reaches a fireball in flight.
  Pick(*bottle, 1030);
  RunSeconds(0.6f);
  EXPECT_EQ(source->Object().Layer(), Layers::kEnemy);
  EXPECT_EQ(DamageTo(beside), 18);
  EXPECT_EQ(Bearing("FireballsSplatterEntiy").size(), 2);
  // With the 0.6 seconds above this makes 2.9, and the next wait makes 3.1, so the end of their
  // life falls between the two checks.
  RunSeconds(2.3f);
  EXPECT_EQ(Bearing("FireballsSplatterEntiy").size(), 2) << "until just over three seconds";
  RunSeconds(0.2f);
  EXPECT_TRUE(Bearing("FireballsSplatterEntiy").empty());
  for (const auto& fireball : fireballs) EXPECT_FALSE(fireball->IsActive() || fireball->Get<IAdvanceSkill>());
  EXPECT_EQ(DamageTo(source), 100);
  EXPECT_EQ(DamageTo(tooFar), 0);
}

TEST_F(FireBottleUpgrades, EachTouchSpreadsFireToItsNeighbours) {
  // Everything is critical: the spread's bonus is the weapon's critical damage itself.
  FixDice(0);
  // Both rows spread 10 to a neighbour within 3. The first script adds the critical damage of 100
  // to it, the second does not.
  const std::pair<std::string, int> cases[] = {{"BurningSpread", 10 + 100}, {"MolotovPassiveTwo", 10}};
  for (const auto& [script, expected] : cases) {
    // ThrowAt shoots the member, so the member has to hold the weapon of this case too.
    const SkillPtr weapon = bottle = Hold(2);
    weapon->PenetrationQuantity = 0;
    weapon->Effects.clear();
    Take(weapon, {.ExplosionRange = 3, .ExplosionInjury = 10, .ScriptsName = script});
    // Out of reach of the fire that the bottle leaves.
    const Enemy struck = SpawnDummy(0, 0), near = SpawnDummy(2.5f, 0), far = SpawnDummy(4, 0);
    ThrowAt(struck);
    EXPECT_EQ(DamageTo(near), expected) << script;
    EXPECT_EQ(DamageTo(far), 0) << script;
    RunSeconds(1);
    // Without this the dummies of the first case would still stand on the same spots during the
    // second.
    for (const Enemy& enemy : {struck, near, far}) AIPoolUtility::Instance().RecoveryPool(enemy->Object());
  }
}

TEST_F(FireBottleUpgrades, RowsApplyTheirOwnSigns) {
  // States all three figures for each row, so a row that also moves a figure it should leave alone
  // fails.
  struct Case {
    AdvanceSkillBase row;
    float cooldown;
    int penetration;
    int damage;
  };
  // SkilledThrower takes its percentage off: 2.5 less 20 % is 2, and -20 makes it 3.
  // FireCurtainAttack adds its signed number, 1 - 1 = 0. A NumberOfAttacks of 0 leaves the one
  // attack as it is.
  const Case cases[] = {
      {{.PercentageChange = 10, .PercentChange = 20, .ScriptsName = "SkilledThrower"}, 2, 1, 11},
      {{.PercentChange = -20, .ScriptsName = "SkilledThrower"}, 3, 1, 10},
      {{.PenetrationVariable = -1, .ScriptsName = "FireCurtainAttack"}, 2.5f, 0, 10},
      {{.NumberOfAttacks = 0, .PercentageChange = 10, .ScriptsName = "DoubleBottleAttack"}, 2.5f, 1, 11},
  };
  for (const Case& change : cases) {
    const SkillPtr weapon = Hold(2);
    weapon->SkillCooldown = 2.5f;
    weapon->DamageValue = 10;
    weapon->PenetrationQuantity = 1;
    Take(weapon, change.row);
    EXPECT_FLOAT_EQ(weapon->SkillCooldown, change.cooldown) << change.row.ScriptsName;
    EXPECT_EQ(weapon->PenetrationQuantity, change.penetration) << change.row.ScriptsName;
    EXPECT_EQ(weapon->DamageValue, change.damage) << change.row.ScriptsName;
    EXPECT_EQ(weapon->AttackCount, 1) << change.row.ScriptsName;
  }
}

}  // namespace
