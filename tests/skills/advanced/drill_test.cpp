/*
 * Lists the changes expected from weapon 13's cards and tests a full strike with its follow-ups,
 * then the rounding and signs of single rows. The strike runs in a live battle and is judged by
 * its total damage, while the rows are applied to fresh weapons without firing.
 */
#include "support/upgrade_test.h"

namespace {

// In 32-bit floats 15 % of 100 rounds up to 16, and 20 % of 125 stays 25.
const CardFigures kDrill(13, {
                                 {1241, "DamageValue=247"},
                                 {1242, "DamageValue=134 SkillCooldown=2.89"},
                                 {1243, "DamageValue=225 SkillCooldown=5.76"},
                                 {1244, "DamageValue=216"},
                                 {1245, "TrajectoryCount=3 DamageValue=81"},
                                 {1246, "AttackCount=2 DamageValue=99"},
                                 {1247, "SkillRange=4"},
                                 {1248, "Repel=14 hit=1"},
                                 {1249, "DamageValue=110 effects=22 hit=1"},
                                 {1250, "e22.TakeDamageBonus=25 cache.e22.TakeDamageBonus=25"},
                                 {1251, "hit=1"},
                                 {1252, "DamageValue=180 w8.DamageValue=144"},
                                 {13, "hit=1"},
                                 {1621, "DamageValue=110 effects=21 hit=1"},
                                 {1622, "cache.e22.TakeDamageBonus=30"},
                             });

class DrillUpgrades : public UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    FixDice(0.5);
    drill = Hold(13);
    drill->Repel = 0;
  }

  SkillPtr drill;
};

TEST_F(DrillUpgrades, ItsSeizureAddsABonusBlowAndFiresPitsFromTheWall) {
  Take(drill, {.PercentageChange = 50, .TriggerProbability = 100, .ScriptsName = "DrillingPassiveOne"});
  // Both rows are taken before the single shot, so their damage falls into one sum, 290. A missing
  // or doubled part changes that total.
  Take(drill, {.TriggerSkill = 801, .TriggerSkillNum = 2, .ScriptsName = "AdditionalLandmines"});
  const Enemy enemy = SpawnDummy(0, 0);
  Shoot(*drill, enemy->Position());
  RunSeconds(1.5f);
  // The strike of its reach, the seizure 0.3 s later, half the damage at the seizure, and two pits of 20.
  EXPECT_EQ(DamageTo(enemy), 100 + 100 + 50 + 2 * 20);
}

TEST_F(DrillUpgrades, RowsRoundAndSignAsTheirFormulasSay) {
  // The same -20 lengthens a cooldown of 5 to 6 under `UpgradeMotor` but shortens it to 4 under
  // `HeavyDutyDrilling`. Range grows by whole units: 50 % of 2.4 is 1.2, raised to 2, and 1 % is
  // 0.024, raised to 1.
  const struct {
    AdvanceSkillBase row;
    float cooldown;
    float range;
  } cases[] = {
      {{.PercentChange = -20, .ScriptsName = "UpgradeMotor"}, 6, 2.4f},
      {{.PercentChange = -20, .ScriptsName = "HeavyDutyDrilling"}, 4, 2.4f},
      {{.SkillRangeVariable = 50, .ScriptsName = "DrillBitExpansion"}, 5, 4.4f},
      {{.SkillRangeVariable = 1, .ScriptsName = "DrillBitExpansion"}, 5, 3.4f},
  };
  for (const auto& [row, cooldown, range] : cases) {
    const SkillPtr weapon = Hold(13);
    // Both values are set in all cases, so a row that touches the wrong one fails too.
    weapon->SkillCooldown = 5;
    weapon->SkillRange = 2.4f;
    Take(weapon, row);
    EXPECT_FLOAT_EQ(weapon->SkillCooldown, cooldown) << row.ScriptsName;
    EXPECT_FLOAT_EQ(weapon->SkillRange, range) << row.ScriptsName;
  }
}

}  // namespace
