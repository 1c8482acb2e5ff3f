/*
 * Checks the upgrade cards of weapon 7, whose mice bite and whose cards let a death split off
 * smaller ones. Some tests kill a dummy with a real mouse. Others run the weapon's death or hit
 * callbacks by hand, which starts a split or a wound at a known moment and leaves the dummy
 * standing. From there they wait to just before and just after a limit, and compare the pups left,
 * the damage and the calls that the weapon received. The last test reads fields after single
 * cards.
 */
#include "battle/pools.h"
#include "engine/physics/rigid_body.h"
#include "support/upgrade_test.h"

namespace {

// In 32-bit floats, 30 % of 100 and 15 % of 100 round up to 31 and 16, and 10 % of 131 to 14.
const CardFigures kMice(7, {
                               {1121, "DamageValue=224"},
                               {1122, "SkillCooldown=2.048"},
                               {1123, "TrajectoryCount=3 DamageValue=60"},
                               {1124, "CriticalHitChance=40 DamageValue=160"},
                               {1125, "DamageValue=120 effects=3,5"},
                               {1126, "hit=1"},
                               {1127, "death=1"},
                               {1128, "death=2"},
                               {1129, "split=1"},
                               {1130, "hit=1"},
                               {1131, "DamageValue=201 w1.DamageValue=155"},
                               {7, "DamageValue=116"},
                               {1561, "effects=3,7 hit=1"},
                               {1562, "TrajectoryCount=2"},
                           });

// The two cards split into 2 and 1, so the number of pups tells which of them worked: 2, 1, or 3
// for both together.
const AdvanceSkillBase kFirstSplit = {
    .ID = 1901, .DerivedEntity = "Prefab/Skill/7/Pup", .NumberOfDivisions = 2, .ScriptsName = "MouseBodyDivision"};
const AdvanceSkillBase kLaterSplit = {
    .ID = 1902, .DerivedEntity = "Prefab/Skill/7/Pup", .NumberOfDivisions = 1, .ScriptsName = "SplittingStrengthening"};

class MiceUpgrades : public UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    // A middling draw, which the test of the critical bites replaces with 0.
    FixDice(0.5);
    mice = Hold(7);
    mice->Repel = 0;
    // Its bleeding takes a share of the health, which would hide the bites'.
    mice->Effects.clear();
  }

  /// A mouse bites the enemy to death.
  void KillWithAMouse(const Enemy& enemy) {
    // One bite is enough when the damage equals the health. The weapon keeps this damage
    // afterwards, so a test that needs another value has to set it again.
    mice->DamageValue = enemy->ai->HP;
    Shoot(*mice, enemy->Position());
    RunUntil([&] { return !IsLive(enemy); });
    // The split follows the death, and these frames give the pups time to appear before they are
    // counted.
    RunFrames(2);
  }

  static std::vector<Ref<SceneObject>> Pups() { return Bearing("MouseBodyDivisionEntiy"); }
  // Gives the dummies back to the pool and skips empty handles, so a list may name an enemy that
  // is already gone.
  static void Clear(const std::vector<Enemy>& enemies) {
    for (const Enemy& enemy : enemies) {
      if (enemy) AIPoolUtility::Instance().RecoveryPool(enemy->Object());
    }
  }

  SkillPtr mice;
};

TEST_F(MiceUpgrades, TheFirstSplitComesOnceABattleAndTheStrongerCardSplitsEveryLaterDeath) {
  Take(mice, kFirstSplit);
  KillWithAMouse(SpawnDummy(0, 0, 50));
  auto pups = Pups();
  ASSERT_EQ(pups.size(), 2);
  EXPECT_EQ(pups[0]->Require<RigidBody>().Velocity(), Vec3(0, 0, -10));
  EXPECT_FLOAT_EQ(pups[1]->Position().y, -0.93f);
  // The weapon remembers that its first split has happened. From here on the first card stays
  // silent, and the stronger one takes over.
  EXPECT_TRUE(mice->advanceDivision);
  // Waits until the pups of the first death are gone, so that the next count starts from none.
  RunSeconds(3.1f);
  EXPECT_TRUE(Pups().empty());

  KillWithAMouse(SpawnDummy(-3, 2, 50));
  EXPECT_TRUE(Pups().empty()) << "a second death splits only with the stronger card";

  Take(mice, kLaterSplit);
  KillWithAMouse(SpawnDummy(3, 2, 50));
  pups = Pups();
  ASSERT_EQ(pups.size(), 1);
  EXPECT_EQ(pups[0]->Require<RigidBody>().Velocity(), Vec3(0, 0, 10));
  EXPECT_EQ(pups[0]->Rotation(), Quat());
}

TEST_F(MiceUpgrades, TakenBeforeAnyDeathBothSplitCardsSplitTheFirstOne) {
  Take(mice, kFirstSplit);
  Take(mice, kLaterSplit);
  KillWithAMouse(SpawnDummy(0, 0, 50));
  EXPECT_EQ(Pups().size(), 3);
}

TEST_F(MiceUpgrades, ASplitMouseBitesOnFromItsCriticalsAndBlastsAtItsEnd) {
  FixDice(0);
  mice->DamageValue = 10;
  mice->SustainedTime = 3;
  mice->DamageInterval = 1;
  mice->CriticalHitDamage = 50;
  Take(mice, {.DerivedEntity = "Prefab/Skill/7/Pup", .NumberOfDivisions = 1, .ScriptsName = "MouseBodyDivision"});
  Take(mice, {.ExplosionRange = 2, .ExplosionInjury = 7, .ScriptsName = "MouseBomb"});
  const Enemy dying = SpawnDummy(0, 0), victim = SpawnDummy(2, 0), near = SpawnDummy(3.5f, 0);
  // Runs the callbacks without a real death, so the dummy stays and can show that no bite falls on
  // it.
  mice->DeathCallBack.Run(dying, dying);

  // The latch adds 50 flat, and each bite raises the next by half: 90, 135 and 203.
  RunSeconds(0.9f);
  EXPECT_EQ(DamageTo(victim), 428);
  EXPECT_EQ(DamageTo(near) + DamageTo(dying), 0);
  const auto pups = Pups();
  ASSERT_EQ(pups.size(), 1);

  // The blast comes with the end of the mouse, after its last bite. It reaches 2 from the victim's
  // side, so the dummy at 3.5 gets the same 7.
  RunSeconds(0.4f);
  EXPECT_EQ(DamageTo(victim), 428 + 7);
  EXPECT_EQ(DamageTo(near), 7);
  EXPECT_FALSE(pups[0]->IsActive() || pups[0]->Get<IAdvanceSkill>());
}

TEST_F(MiceUpgrades, ASplitMouseEndsOnceAfterItsBitesOrItsLifeAndSilentlyForWantOfEnemies) {
  const struct {
    int sustainedTime;
    bool enemiesVanish;
    float aliveAt;
    float goneBy;
    int ends;
  } cases[] = {{3, false, 0.9f, 1.3f, 1}, {20, false, 2.9f, 3.1f, 1}, {3, true, 0, 0.9f, 0}};
  for (const auto& [sustainedTime, enemiesVanish, aliveAt, goneBy, ends] : cases) {
    const SkillPtr weapon = mice = Hold(7);
    weapon->SustainedTime = sustainedTime;
    weapon->DamageInterval = 1;
    Take(weapon, {.DerivedEntity = "Prefab/Skill/7/Pup", .NumberOfDivisions = 1, .ScriptsName = "MouseBodyDivision"});
    int ended = 0;
    // The weapon's split-hit callbacks stand for the end of a mouse here: one call for a normal
    // end, none when it vanishes.
    weapon->DivisionHitCallBack.Add([&ended] { ++ended; });
    const Enemy dying = SpawnDummy(0, 0), victim = SpawnDummy(2, 0);
    weapon->DeathCallBack.Run(dying, dying);

    RunSeconds(0.5f);
    if (enemiesVanish) Clear({dying, victim});
    if (aliveAt > 0) {
      // Half a second has passed already, so only the rest is waited for. The same holds for
      // goneBy below: 0.5 + 0.4 + 0.4 = 1.3 in the first case.
      RunSeconds(aliveAt - 0.5f);
      EXPECT_EQ(Pups().size(), 1) << sustainedTime;
    }
    RunSeconds(goneBy - std::max(aliveAt, 0.5f));
    EXPECT_TRUE(Pups().empty()) << sustainedTime;
    EXPECT_EQ(ended, ends) << sustainedTime << (enemiesVanish ? " without enemies" : "");
    // Runs in each case, so the next one does not find old dummies near its mouse.
    Clear({dying, victim});
  }
}

TEST_F(MiceUpgrades, AWoundTicksThreeTimesABattleAndATickOnAGoneEnemyStillCounts) {
  // Gives three ticks from a damage of 10, each a tenth above the one before: 11, 12.1 and 13.31,
  // which lands as 13.
  mice->DamageValue = 10;
  mice->SustainedTime = 3;
  mice->DamageInterval = 1;
  Take(mice, {.DamageChangeStyle = 1, .ScriptsName = "WoundDeepening"});
  const Enemy first = SpawnDummy(0, 0), second = SpawnDummy(2, 0);
  mice->HitAiCallBack.Run(first, first);
  RunSeconds(1.5f);
  EXPECT_EQ(DamageTo(first), 11);

  // The tick of 12.1 falls on nobody.
  Clear({first});
  RunSeconds(1);
  mice->HitAiCallBack.Run(second, second);
  // Three seconds would be enough for three more ticks, but one was left, so the total stays at
  // 13.
  RunSeconds(3);
  EXPECT_EQ(DamageTo(second), 13);
}

TEST_F(MiceUpgrades, RowsRoundAndTakeBackAsTheirFormulasSay) {
  struct Case {
    AdvanceSkillBase row;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    // It lets whole and fractional fields share one expected column.
    float (*read)(const BasicsSkill&);
    float expected;
  };
  const auto range = [](const BasicsSkill& w) { return w.SkillRange; };
  const auto chance = [](const BasicsSkill& w) { return static_cast<float>(w.CriticalHitChance); };
  const auto damage = [](const BasicsSkill& w) { return static_cast<float>(w.DamageValue); };
  const auto targets = [](const BasicsSkill& w) { return static_cast<float>(w.TrajectoryCount); };
  const auto cooldown = [](const BasicsSkill& w) { return w.SkillCooldown; };
  // The range raise is rounded up by itself: 20 % of 4.5 is 0.9, taken as 1. A CriticalHit of 50
  // adds nothing to the chance of 10, and 150 adds it once. MisfortunesNeverSkill rounds 11.5 up
  // to 12, and the shift "1,0" takes 1 back.
  const Case cases[] = {
      {{.SkillRangeVariable = 20, .ScriptsName = "MouseRocketPassiveTwo"}, range, 5.5f},
      {{.CriticalHit = 50, .ScriptsName = "TearCriticalStrike"}, chance, 10},
      {{.CriticalHit = 150, .ScriptsName = "TearCriticalStrike"}, chance, 20},
      {{.PercentageChange = 15, .SkillShift = "1,0", .ScriptsName = "MisfortunesNeverSkill"}, damage, 11},
      {{.PercentageChange = 15, .SkillShift = "1", .ScriptsName = "MisfortunesNeverSkill"}, damage, 12},
      {{.BallisticNumber = -1, .ScriptsName = "MisfortunesNeverSkill"}, targets, 0},
      {{.PercentageChange = 15, .ScriptsName = "ABloodFeudSkill"}, damage, 12},
      {{.PercentChange = -20, .ScriptsName = "RapidCooling"}, cooldown, 2},
  };
  for (const Case& change : cases) {
    const SkillPtr weapon = Hold(7);
    weapon->SkillRange = 4.5f;
    weapon->CriticalHitChance = 10;
    weapon->DamageValue = 10;
    weapon->SkillCooldown = 2.5f;
    Take(weapon, change.row);
    EXPECT_FLOAT_EQ(change.read(*weapon), change.expected) << change.row.ScriptsName;
  }
}

}  // namespace
