/*
 * Checks the upgrade cards of weapon 1 with real shots and with single rows. The fixture removes
 * repel and penetration, so a bullet ends at its first enemy and the dummies keep their distances.
 * ShootAt returns at the moment the aimed dummy is hurt, and the tests then look at split pieces
 * or at blast damage on the neighbours. The chance tests depend on the fixed draw, so a change to
 * it changes which blasts happen. The last two tests only take cards and read the weapon.
 */
#include "battle/pools.h"
#include "engine/physics/rigid_body.h"
#include "support/upgrade_test.h"

namespace {

// In 32-bit floats, 30 % of 100 and 15 % of 100 round up to 31 and 16.
const CardFigures kMusket(1, {
                                 {1001, "DamageValue=255 FlightSpeed=15"},
                                 {1002, "AttackCount=3 DamageValue=60"},
                                 {1003, "TrajectoryCount=3"},
                                 {1004, "changeEntiy=1 effects=1 hit=1"},
                                 {1005, "SkillCooldown=1.372"},
                                 {1006, "kill=1 advanceDivision=1"},
                                 {1008, "1008.FissionInjury=41"},
                                 {1009, ""},
                                 {1010, "1010.ExplosionInjury=96 hit=1"},
                                 {1011, "DamageValue=144 1006.FissionInjury=17"},
                                 {1012, "split=1"},
                                 {1, "DamageValue=116"},
                                 {1501, "effects=3 hit=1"},
                                 {1502, "TrajectoryCount=2"},
                                 {1301, "wall.HP=1200 wall.MaxHP=1200"},
                                 {1302, ""},
                                 {1303, "DamageValue=88"},
                                 {1304, "DamageValue=140"},
                                 {1305,
                                  "1009.ExplosionInjury=93 1010.ExplosionRange=3 1010.ExplosionInjury=30 "
                                  "1012.ExplosionRange=3 1012.ExplosionInjury=7"},
                             });

class MusketUpgrades : public UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    // Chances of 50 and more succeed with this draw and lower ones fail, which the cracking tests
    // build on.
    FixDice(0.5);
    musket = Hold(1);
    musket->Repel = 0;
    musket->PenetrationQuantity = 0;
  }

  // Measures from the damage before the shot, so a test can shoot the same dummy again and again.
  void ShootAt(const Enemy& enemy) {
    const int before = DamageTo(enemy);
    Shoot(*musket, enemy->Position());
    RunUntil([&] { return DamageTo(enemy) > before; });
  }

  SkillPtr musket;
};

TEST_F(MusketUpgrades, ABulletSplitsAtItsFirstEnemyAndSparesIt) {
  // The number is set on the card that Pick returns, before the first shot, and the split uses it:
  // three pieces.
  Pick(*musket, 1006)->NumberOfDivisions = 3;
  // The dummy at 4 is within reach of the pieces and the one at 6 is not. One piece therefore has
  // a target, and the last flies straight ahead.
  const Enemy source = SpawnDummy(0, 0), beside = SpawnDummy(4, 0), tooFar = SpawnDummy(-6, 0);
  ShootAt(source);

  const auto pieces = Bearing("DivisionBullteEntiy");
  ASSERT_EQ(pieces.size(), 3);
  EXPECT_NEAR(pieces[0]->Require<RigidBody>().Velocity().x, 10, 0.1);
  EXPECT_EQ(pieces[2]->Require<RigidBody>().Velocity(), Vec3(0, 0, 10));
  EXPECT_FLOAT_EQ(pieces[2]->Position().y, -0.8347346f);
  // The struck enemy is off the enemy layer while the pieces leave, so they do not hit it on their
  // way out. It is back on the layer when they are gone.
  EXPECT_EQ(source->Object().Layer(), 0);

  RunSeconds(2.1f);
  EXPECT_EQ(source->Object().Layer(), Layers::kEnemy);
  EXPECT_EQ(DamageTo(source), 100);
  EXPECT_EQ(DamageTo(beside), 10);
  EXPECT_EQ(DamageTo(tooFar), 0);
  for (const auto& piece : pieces) EXPECT_FALSE(piece->IsActive() || piece->Get<IAdvanceSkill>());

  // With these two cards the second shot adds 24 to the neighbour where the first added 10. It
  // also shows that a later bullet splits again.
  Pick(*musket, 1008);
  Pick(*musket, 1012);
  ShootAt(source);
  RunSeconds(1);
  EXPECT_EQ(DamageTo(beside), 10 + 18 + 6);
}

TEST_F(MusketUpgrades, CrackingGrowsInChanceAndDamage) {
  musket->DamageValue = 20;
  // The blast reaches 2 from the struck dummy, so 1.5 is inside and 3 is outside.
  const Enemy struck = SpawnDummy(0, 0), near = SpawnDummy(1.5f, 0), far = SpawnDummy(3, 0);
  const UpgradePtr card = Take(musket, {.ID = 1900,
                                        .TriggerProbability = 45,
                                        .ProbabilityIncrement = 10,
                                        .ExplosionRange = 2,
                                        .ExplosionInjury = 50,
                                        .ScriptsName = "EffectCracking"});
  // The chance is 45 and the draw 50, so nothing happens at this level.
  ShootAt(struck);
  EXPECT_EQ(DamageTo(near), 0);

  // The next level brings the chance to 55, above the draw. The blast damage grows as well: 50
  // raised by a fifth twice is 72.
  card->SetData(false);
  ShootAt(struck);
  EXPECT_EQ(DamageTo(near), 72);

  // With 50 on this card the blast grows by half, from 72 to 108, and the two shots below both
  // bring it.
  Pick(*musket, 1009)->ExplosionInjury = 50;
  ShootAt(struck);
  ShootAt(struck);
  EXPECT_EQ(DamageTo(near), 72 + 2 * 108);
  EXPECT_EQ(DamageTo(far), 0);
}

TEST_F(MusketUpgrades, CrackingBlastsFromItsFirstLevelAtAChanceThatGrowsByLevel) {
  // With 10 and 5 the chance is 10, 15 and 20 at levels 1 to 3; a draw at the chance still succeeds.
  const std::tuple<int, int, bool> cases[] = {{1, 10, true},  {1, 11, false}, {2, 15, true},
                                              {2, 16, false}, {3, 20, true},  {3, 21, false}};
  for (const auto& [levels, draw, blasts] : cases) {
    // ShootAt uses the member, so it has to follow the weapon of the case.
    const SkillPtr weapon = musket = Hold(1);
    weapon->DamageValue = 20;
    weapon->Repel = weapon->PenetrationQuantity = 0;
    const Enemy struck = SpawnDummy(0, 0), near = SpawnDummy(1.5f, 0);
    Take(weapon,
         {.TriggerProbability = 10,
          .ProbabilityIncrement = 5,
          .ExplosionRange = 2,
          .ExplosionInjury = 50,
          .ScriptsName = "EffectCracking"},
         levels);
    // The half puts the draw in the middle of its percent, for example 0.105 for 10, so that
    // rounding in the fraction cannot move it to the percent below.
    FixDice((draw + 0.5) / 100);
    ShootAt(struck);
    // Blast damage by level: 50 grows by a fifth each time and is rounded up, 60, 72 and then 86.4
    // as 87.
    const int blast = std::array{60, 72, 87}[levels - 1];
    EXPECT_EQ(DamageTo(near), blasts ? blast : 0) << levels << " at " << draw;
    // Both dummies leave before the next case puts new ones on the same spots.
    for (const Enemy& enemy : {struck, near}) AIPoolUtility::Instance().RecoveryPool(enemy->Object());
  }
}

TEST_F(MusketUpgrades, RowsApplyTheirOwnSignsAndLimits) {
  // One of the two member pointers is set in each case and the other is null. The test reads
  // whichever is there.
  struct Case {
    AdvanceSkillBase row;
    float BasicsSkill::*cooldown;
    int BasicsSkill::*count;
    float expected;
  };
  // Stink takes its percentage off, so -20 lengthens the cooldown to 3. ProngedApproach adds its
  // signed number, 2 - 1 = 1. PassiveBallisticThere ignores a negative one and stays at 2.
  const Case cases[] = {
      {{.PercentChange = 20, .ScriptsName = "Stink"}, &BasicsSkill::SkillCooldown, nullptr, 2},
      {{.PercentChange = -20, .ScriptsName = "Stink"}, &BasicsSkill::SkillCooldown, nullptr, 3},
      {{.BallisticNumber = 0, .ScriptsName = "ProngedApproach"}, nullptr, &BasicsSkill::TrajectoryCount, 2},
      {{.BallisticNumber = -1, .ScriptsName = "ProngedApproach"}, nullptr, &BasicsSkill::TrajectoryCount, 1},
      {{.BallisticNumber = -1, .ScriptsName = "PassiveBallisticThere"}, nullptr, &BasicsSkill::TrajectoryCount, 2},
      {{.BallisticNumber = 2, .ScriptsName = "PassiveBallisticThere"}, nullptr, &BasicsSkill::TrajectoryCount, 4},
  };
  for (const Case& change : cases) {
    const SkillPtr weapon = Hold(1);
    weapon->SkillCooldown = 2.5f;
    weapon->TrajectoryCount = 2;
    Take(weapon, change.row);
    // The brackets around the dereference are needed, because the member pointer operator binds
    // less tightly than the call and arrow operators but also less than the star in front.
    const float value = change.cooldown ? (*weapon).*change.cooldown : static_cast<float>((*weapon).*change.count);
    EXPECT_FLOAT_EQ(value, change.expected) << change.row.ScriptsName;
  }
}

TEST_F(MusketUpgrades, AShiftTakesBackTheWholePartOfARaise) {
  // The raise is 15 % of 10, so 11.5 is rounded up to 12. The shift "1,0" takes back 1, the whole
  // part of 1.5, and the other two take back nothing. The first pair is written out because it
  // gives the list its type.
  for (const auto& [shift, damage] : {std::pair("1,0", 11), {"1", 12}, {"0,2", 12}}) {
    const SkillPtr weapon = Hold(1);
    weapon->DamageValue = 10;
    Take(weapon, {.PercentageChange = 15, .SkillShift = shift, .ScriptsName = "SameTaste"});
    EXPECT_EQ(weapon->DamageValue, damage) << shift;
  }
}

}  // namespace
