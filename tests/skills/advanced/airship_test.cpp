/*
 * Checks the upgrade cards of weapon 11 against a table of expected figures and, below it, by
 * their effect in the arena. The callback tests place enemies on one line and choose the distances
 * so that a wrong centre or reach would change who is hit or moved. Others let the weapon patrol
 * for real, or take cards on fresh weapons and compare single figures, where the way of rounding
 * decides the result.
 */
#include "engine/core/game_time.h"
#include "framework/event_center.h"
#include "support/upgrade_test.h"

namespace {

// In 32-bit floats, 15 % of 10, 12 and 14 round up to 2, 2 and 3.
const CardFigures kAirship(11, {
                                   {1201, "DamageValue=160 FlightSpeed=17"},
                                   {1202, "DamageValue=134 SkillCooldown=2.048"},
                                   {1203, "SustainedTime=20"},
                                   {1204, "TrajectoryCount=3"},
                                   {1205, "SkillRange=3.2"},
                                   {1206, "hit=1"},
                                   {1207, "DamageValue=110 effects=7 hit=1"},
                                   {1208, "effects=6 hit=1"},
                                   {1209, "hit=1"},
                                   {1210, "hit=1"},
                                   {1211, "split=1"},
                                   {11, "DamageValue=115"},
                                   {1601, "hit=1"},
                                   {1602, "effects=1 hit=1"},
                                   {1604, "SkillRange=3"},
                               });

class AirshipUpgrades : public UpgradeTest {
 protected:
  // The arena comes first, then the fixed draw, then the weapon, so that the weapon is granted
  // under known chance.
  void SetUp() override {
    UpgradeTest::SetUp();
    FixDice(0.5);
    airship = Hold(11);
  }

  static float X(const Enemy& enemy) { return enemy->Position().x; }

  SkillPtr airship;
};

TEST_F(AirshipUpgrades, ABombPullsTheStruckEnemyAndItsNeighboursOneStepTowardIt) {
  // The reach of 3 is measured from the struck enemy at 2, not from the bomb at 0. The enemy at
  // 4.5 is 2.5 away and moves, the one at 5.5 is 3.5 away and stays. The step is 1 long whatever
  // the distance.
  Take(airship, {.AdsorptionValue = 1, .AdsorptionRange = 3, .ScriptsName = "HighAtitudeVortex"});
  const Enemy onBomb = SpawnDummy(0, 0), struck = SpawnDummy(2, 0), near = SpawnDummy(4.5f, 0),
              far = SpawnDummy(5.5f, 0);
  airship->HitAiCallBack.Run(EntityAt(0, 0), struck);
  EXPECT_FLOAT_EQ(X(struck), 1);
  EXPECT_FLOAT_EQ(X(near), 3.5f);
  EXPECT_FLOAT_EQ(X(far), 5.5f) << "beyond the reach of the struck enemy";
  // This enemy is within reach but stands on the bomb itself, so the direction has length zero. It
  // must stay put and not end up at an invalid position.
  EXPECT_FLOAT_EQ(X(onBomb), 0) << "no way to go";
  EXPECT_FLOAT_EQ(struck->Position().y, kFieldY);
}

TEST_F(AirshipUpgrades, ASputteringBlastCentresBetweenBombAndEnemy) {
  Take(airship, {.PercentageChange = 10,
                 .ExplosionRange = 2,
                 .ExplosionInjury = 8,
                 .ScriptsName = "MagneticEnergySputteringSkill"});
  EXPECT_EQ(airship->DamageValue, 110);
  // The bomb is at 0 and the enemy at 2, so the centre is 1 and the blast covers -1 to 3. A blast
  // around the enemy would miss the one at -0.5 and hit the one at 3.5. The damage is the card's
  // 8, not the weapon's 110.
  const Enemy behind = SpawnDummy(-0.5f, 0), struck = SpawnDummy(2, 0), beyond = SpawnDummy(3.5f, 0);
  airship->HitAiCallBack.Run(EntityAt(0, 0), struck);
  EXPECT_THAT((std::vector{DamageTo(behind), DamageTo(struck), DamageTo(beyond)}), testing::ElementsAre(8, 8, 0));
}

TEST_F(AirshipUpgrades, TheAlleyChainFiresInEveryRunningFrameOnceAnEnemyNearsTheWall) {
  Take(airship, {.TriggerSkill = 806, .ScriptsName = "AlleyLoop"});
  // The patrol has to outlast the whole test, and the long interval keeps the airship's own
  // repeated damage out of the way.
  airship->SustainedTime = 30;
  airship->DamageInterval = 100;
  const Enemy far = SpawnDummy(0, 10);
  Shoot(*airship, far->Position());
  RunSeconds(2);
  EXPECT_TRUE(Bearing("DeathCurrent").empty()) << "no enemy near the wall";

  // Only now is an enemy close to the wall, at z = -6, and the chain begins. A tenth of a second
  // is about six frames, with one either way allowed for the edges.
  const Enemy near = SpawnDummy(1, -6);
  RunSeconds(0.1f);
  const size_t sparks = Bearing("DeathCurrent").size();
  EXPECT_NEAR(sparks, 6, 1) << "one a frame";

  // An offer pauses the battle.
  Time::SetScale(0);
  RunSeconds(2);
  // During the pause no spark is added, although frames go on, and none runs out.
  EXPECT_EQ(Bearing("DeathCurrent").size(), sparks);
  Time::SetScale(1);
  RunSeconds(1);
  // The sparks may strike either enemy, so their damage is added up.
  EXPECT_GT(DamageTo(near) + DamageTo(far), 40);
}

TEST_F(AirshipUpgrades, ATakeBackNeverShortensThePatrolBelowItsTimeAtGrant) {
  // Three sizes of raise, given in percent, because the result of taking one back could depend on
  // how it was rounded. In each case the patrol must come back to the 10 it had at grant.
  for (const int sustained : {100, 200, 50}) {
    const SkillPtr weapon = Hold(11);
    Take(weapon, {.BallisticNumber = 1, .SustainedVariable = sustained, .ScriptsName = "Encirclement"}, 2);
    // Kept for the failure message only, since the next card changes the weapon's value.
    const int raised = weapon->SustainedTime;
    // Another patrol weapon is readied with its passives.
    Take(Hold(11), {.ScriptsName = "PatrolPassiveThere"});
    EXPECT_EQ(weapon->TrajectoryCount, 3);
    EXPECT_EQ(weapon->SustainedTime, 10) << sustained << ", raised to " << raised;
  }
}

TEST_F(AirshipUpgrades, RowsApplyTheirOwnRounding) {
  // One card, the levels to take, and the figure to compare. Exactly one of the two member
  // pointers is set, because the figures are partly floats and partly whole numbers.
  struct Case {
    AdvanceSkillBase row;
    int levels;
    float BasicsSkill::*decimal;
    int BasicsSkill::*whole;
    float expected;
  };
  // The duration grows by whole hundreds only: from 10, a raise of 50 % gives nothing, 100 gives
  // 20 and 250 gives 30. Two levels of 10 % on a range of 3 add 0.3 each and make 3.6, not 3.63,
  // and two of 25 % on a damage of 20 make 30. The passive rounds up instead, so 3.3 becomes 4.
  const Case cases[] = {
      {{.SustainedVariable = 50, .ScriptsName = "FuelSupply"}, 1, nullptr, &BasicsSkill::SustainedTime, 10},
      {{.SustainedVariable = 100, .ScriptsName = "FuelSupply"}, 1, nullptr, &BasicsSkill::SustainedTime, 20},
      {{.SustainedVariable = 250, .ScriptsName = "FuelSupply"}, 1, nullptr, &BasicsSkill::SustainedTime, 30},
      {{.SkillRangeVariable = 10, .ScriptsName = "RangeRaisingSkill"}, 2, &BasicsSkill::SkillRange, nullptr, 3.6f},
      {{.SkillRangeVariable = 10, .ScriptsName = "PatrolPassiveFour"}, 1, &BasicsSkill::SkillRange, nullptr, 4},
      {{.PercentChange = -20, .ScriptsName = "QuickDeparture"}, 1, &BasicsSkill::SkillCooldown, nullptr, 2},
      {{.PercentageChange = 25, .ScriptsName = "HighSpeedImpactSkill"}, 2, nullptr, &BasicsSkill::DamageValue, 30},
  };
  for (const Case& change : cases) {
    const SkillPtr weapon = Hold(11);
    // Set by hand, so that the expected numbers do not depend on the weapon's data.
    weapon->SkillRange = 3;
    weapon->SkillCooldown = 2.5f;
    weapon->DamageValue = 20;
    Take(weapon, change.row, change.levels);
    // Reads whichever member the case names; a whole number becomes a float, so that one
    // comparison serves both kinds.
    const float value = change.decimal ? (*weapon).*change.decimal : static_cast<float>((*weapon).*change.whole);
    EXPECT_FLOAT_EQ(value, change.expected) << change.row.ScriptsName;
  }
}

}  // namespace
