/*
 * Checks the upgrade cards of weapon 6, whose beam deals damage in ticks. The spray test runs the
 * weapon's hit callbacks by hand and follows the ticks second by second until the script has
 * removed itself. The little dragon test shoots real beams and watches frame by frame for what
 * they call. The last test compares single fields after one or more levels of a card, which shows
 * whether a raise is worked out from the first value or from the current one.
 */
#include "battle/pools.h"
#include "config/global_base_data.h"
#include "skills/advanced/upgrade_script.h"
#include "support/upgrade_test.h"

namespace {

constexpr int kFireDragon = 6;
constexpr int kLittleFireDragon = 802;

// In 32-bit floats, 30 % of 100 and 15 % of 100 round up to 31 and 16, 15 % of 131 to 20; 20 % of 100 is whole.
const CardFigures kFireDragonFigures(kFireDragon, {
                                                      {1101, "DamageValue=224"},
                                                      {1102, "SkillRange=3"},
                                                      {1103, "SustainedTime=14"},
                                                      {1104, "SkillCooldown=1.688"},
                                                      {1105, "ReflectBackCount=1"},
                                                      {1106, "DamageValue=120 isRotate=1"},
                                                      {1107, "effects=2 hit=1"},
                                                      {1108, "effects=8 hit=1"},
                                                      {1109, "DamageValue=201 w1.DamageValue=155"},
                                                      {1112, "split=1"},
                                                      {6, "DamageValue=116"},
                                                      {1551, "Repel=20 hit=1"},
                                                  });

class FireDragonUpgrades : public UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    // The tick figures below are exact only while no critical hit joins in, so the draw is held
    // near one.
    FixDice(0.999);
    dragon = Hold(kFireDragon);
  }

  // Counts the upgrade scripts on the player, which shows when a script has taken itself off.
  static size_t Scripts() { return GlobalData::Player->GetAll<UpgradeScript>().size(); }

  SkillPtr dragon;
};

// Its beam runs no hit callbacks, so the test runs them as an entity of the weapon that did would.
TEST_F(FireDragonUpgrades, ASprayBurnsItsLatestEnemyInGrowingTicksThenItsScriptAndCallbackAreSpent) {
  // Three seconds at one tick a second give the spray three ticks in all. From a damage of 100
  // they grow by a tenth each: 110, 121 and 133.
  dragon->SustainedTime = 3;
  dragon->DamageInterval = 1;
  Take(dragon, {.DamageChangeStyle = 1, .ScriptsName = "PrecisionSpraying"});
  const Enemy first = SpawnDummy(0, 0), second = SpawnDummy(2, 0), late = SpawnDummy(4, 0);
  dragon->HitAiCallBack.Run(first, first);
  RunSeconds(1.5f);
  EXPECT_EQ(DamageTo(first), 110);
  AIPoolUtility::Instance().RecoveryPool(first->Object());
  // The second tick falls due here, after its enemy has gone back to the pool. It uses up its turn
  // and its growth all the same.
  RunSeconds(1);
  EXPECT_EQ(Scripts(), 1) << "a tick on a gone enemy counts";
  // A later hit does not start a new spray. It only turns the remaining tick, the third, to this
  // enemy.
  dragon->HitAiCallBack.Run(second, second);
  RunSeconds(1);
  EXPECT_EQ(DamageTo(second), 133) << "121 went to nobody";
  RunFrames(2);
  EXPECT_EQ(Scripts(), 0);

  // A callback is still registered, yet running it on a fresh enemy brings no damage in three
  // seconds, so the spent spray does not start again.
  ASSERT_EQ(dragon->HitAiCallBack.Count(), 1);
  dragon->HitAiCallBack.Run(late, late);
  RunSeconds(3);
  EXPECT_EQ(DamageTo(late), 0);
}

TEST_F(FireDragonUpgrades, EachBeamCallsOneLittleDragonOnceThePlayerIsOfItsLevel) {
  GlobalCacheData::EditSkillForBattle(kLittleFireDragon)->UnlockLevel = 3;
  dragon->SustainedTime = 4;
  // Without repel the target stays where the later beams are aimed.
  dragon->Repel = 0;
  Take(dragon, {.TriggerSkill = kLittleFireDragon, .ScriptsName = "FireDragonSpread"});
  const Enemy target = SpawnDummy(0, 0);
  // Shoots one beam and returns the highest number of little dragons seen in any of the next 150
  // frames. Looking at each frame catches one that is gone before the end, and would also show two
  // at once.
  const auto littleDragonsAfterABeam = [&] {
    size_t most = 0;
    Shoot(*dragon, target->Position());
    for (int frame = 0; frame < 2.5 * 60; ++frame) {
      RunFrames();
      most = std::max(most, Bearing("LittleFireDragon").size());
    }
    return most;
  };
  // The card was taken before either level is set, so the level must be read when a beam runs and
  // not when the card is taken.
  GlobalBaseData::RoleLevel = 2;
  EXPECT_EQ(littleDragonsAfterABeam(), 0);
  GlobalBaseData::RoleLevel = 3;
  EXPECT_EQ(littleDragonsAfterABeam(), 1) << "at its first tick only";
  EXPECT_EQ(littleDragonsAfterABeam(), 1);
}

TEST_F(FireDragonUpgrades, RowsRaiseFromTheGrantOrFromNowAsTheirClassesDo) {
  // The number after the row is how often the card is taken. TweeterSkill and HighTensionSkill
  // raise from the first value: 12 + 3 * 3 = 21. DragonPassiveOne raises from the current one and
  // rounds up: 15, 19, 24. It also ignores a negative SustainedVariable, which EndlessSkill
  // applies.
  const RowCase cases[] = {
      {{.SkillRangeVariable = 10, .ScriptsName = "TweeterSkill"}, 2, &BasicsSkill::SkillRange, 1.8f},
      {{.PercentChange = -20, .ScriptsName = "RapidFireDragon"}, 1, &BasicsSkill::SkillCooldown, 2},
      {{.RepelEffectVariable = 50, .ScriptsName = "DragonPassiveTwo"}, 1, &BasicsSkill::Repel, 5},
      {{.PercentageChange = 25, .ScriptsName = "HighTensionSkill"}, 3, &BasicsSkill::DamageValue, 21},
      {{.PercentageChange = 25, .ScriptsName = "DragonPassiveOne"}, 3, &BasicsSkill::DamageValue, 24},
      {{.SustainedVariable = -1, .ScriptsName = "DragonPassiveOne"}, 1, &BasicsSkill::SustainedTime, 4},
      {{.SustainedVariable = -1, .ScriptsName = "EndlessSkill"}, 1, &BasicsSkill::SustainedTime, 3},
      {{.AffectSkill = "6,3", .PercentageChange = 10, .ScriptsName = "ExquisiteTechnique"},
       1,
       &BasicsSkill::DamageValue,
       14},
  };
  // Sets each field that a row reads, so the expected values do not hang on the configured weapon.
  ExpectRows(cases, [] {
    const SkillPtr weapon = Hold(kFireDragon);
    weapon->SkillRange = 1.5f;
    weapon->SkillCooldown = 2.5f;
    weapon->Repel = 3;
    weapon->DamageValue = 12;
    weapon->SustainedTime = 4;
    return weapon;
  });
}

}  // namespace
