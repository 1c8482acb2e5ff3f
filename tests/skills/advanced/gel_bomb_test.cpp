/*
 * Checks the upgrade cards of weapon 3 with real shots at dummies. The fixture takes away repel
 * and penetration, so a bomb ends at its first enemy and leaves it in place. One test follows the
 * balls that fly out of that hit, from their speed to their removal. The other takes two cards
 * that work together, where a status put on by one sets off the other, and counts the results on
 * the enemies and on the weapon.
 */
#include "engine/physics/rigid_body.h"
#include "skills/effects/status_effect.h"
#include "support/upgrade_test.h"

namespace {

// The bomb slows with effect 12 from the start. Each raise is of the damage when its card was first taken, and 15 % of
// 100 rounds up to 16 in 32-bit floats.
const CardFigures kGelBomb(3, {
                                  {1041, "DamageValue=200"},
                                  {1042, "DamageValue=188"},
                                  {1043, "FlightSpeed=20 DamageValue=110"},
                                  {1044, "AttackCount=2 DamageValue=80"},
                                  {1045, "TrajectoryCount=3 DamageValue=64"},
                                  {1046, "effects=12,5 hit=1"},
                                  {1047, "effects=12,42 e42.Duration=5 hit=1 DamageValue=110"},
                                  {1048, "split=1"},
                                  {1049, "kill=1 advanceDivision=1"},
                                  {1050, "PenetrationQuantity=3"},
                                  {1051, "PenetrationQuantity=4 DamageValue=132"},
                                  {1052, "Repel=40 hit=1"},
                                  {3, "DamageValue=115"},
                                  {1521, "isReflectDirection=1"},
                                  {1522, "cache.e11.TakeDamageBonus=24 cache.e42.TakeDamageBonus=18"},
                              });

constexpr int kSplit = 1049;
// The order in the erosion test matters to its story: this card supplies the paralysis that sets
// off the card below.
constexpr int kViscosity = 1047;
constexpr int kErosion = 1048;

class GelBombUpgrades : public UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    FixDice(0.999);
    gel = Hold(3);
    gel->Repel = 0;
    gel->PenetrationQuantity = 0;
  }

  void ShootAt(const Enemy& enemy) {
    const int before = DamageTo(enemy);
    Shoot(*gel, enemy->Position());
    RunUntil([&] { return DamageTo(enemy) > before; });
  }

  // Counts by class name among all status effects on the enemy, so a second copy of the same
  // effect would show as 2.
  static int Corrosions(const Enemy& enemy) {
    return std::ranges::count(enemy->Object().GetAll<StatusEffect>(), "Corrosion", &Component::ClassName);
  }

  SkillPtr gel;
};

TEST_F(GelBombUpgrades, GelBallsFlyFromTheFirstEnemyAndStrikeAllThatTheyPass) {
  // Two dummies stand 3 away, one to the side and one straight ahead, so both directions of flight
  // have something to strike.
  const Enemy source = SpawnDummy(0, 0), beside = SpawnDummy(3, 0), ahead = SpawnDummy(0, 3);
  Pick(*gel, kSplit);
  // With no effects on the weapon, the totals below are made of direct hits alone.
  gel->Effects.clear();
  ShootAt(source);

  const auto balls = Bearing("GelSplittingEntiy");
  ASSERT_EQ(balls.size(), 3);
  EXPECT_NEAR(balls[0]->Require<RigidBody>().Velocity().x, 15, 0.1) << "at the weapon's speed of 10 it is 15 still";
  for (const int i : {1, 2}) {
    const Vec3 velocity = balls[i]->Require<RigidBody>().Velocity();
    // The sideways part must be exactly zero. The speed along the facing has a small tolerance.
    EXPECT_EQ(velocity.x, 0) << "along the commander's facing";
    EXPECT_NEAR(velocity.z, 15, 0.01);
  }
  for (const auto& ball : balls) EXPECT_FLOAT_EQ(ball->Position().y, -0.63f);

  // At a speed of 15 a ball covers the 3 to its dummy in a fifth of a second. Two balls go
  // straight ahead and deal 8 each, so the first is not used up by the hit.
  RunSeconds(1);
  EXPECT_EQ(DamageTo(source), 100) << "out of their reach at first";
  EXPECT_EQ(DamageTo(beside), 8);
  EXPECT_EQ(DamageTo(ahead), 2 * 8) << "each ball strikes every enemy that it passes";
  // Brings the time since the hit to 3.1 seconds, when the balls are inactive and without their
  // script.
  RunSeconds(2.1f);
  for (const auto& ball : balls) EXPECT_FALSE(ball->IsActive() || ball->Get<IAdvanceSkill>());
}

TEST_F(GelBombUpgrades, ErosionJoinsTheWeaponOnceWhenTheFirstParalysisStarts) {
  // The paralysis that the bomb puts runs the weapon's split-hit callbacks.
  Pick(*gel, kViscosity);
  Pick(*gel, kErosion);
  for (int bomb = 0; bomb < 3; ++bomb) {
    // The three dummies stand at -2, 0 and 2, a fresh one for each bomb.
    const Enemy enemy = SpawnDummy(2.f * bomb - 2, 0);
    ShootAt(enemy);
    RunFrames(2);
    // Holds for the first bomb as well, so the effect joins in time for the very enemy whose
    // paralysis brought it.
    EXPECT_EQ(Corrosions(enemy), 1) << "bomb " << bomb;
  }
  // Three paralysed enemies run the callback again and again, but the weapon's list must hold
  // effect 19 once, or later enemies would get it several times.
  EXPECT_EQ(std::ranges::count(gel->Effects, 19, &BasicsEffect::ID), 1);
}

}  // namespace
