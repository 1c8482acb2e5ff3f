/*
 * Checks the upgrade cards of weapon 10 by what they change in its figures and by what its hits
 * then do. A table gives the expected state after each card, and the tests below cover what a
 * table cannot show: areas, rounding, rolls and how long a change lasts. They take a card on a
 * held weapon and then either fire a real shot or run the hit callbacks directly, which leaves out
 * the damage of the shot itself.
 */
#include "battle/pools.h"
#include "engine/physics/rigid_body.h"
#include "skills/effects/basics_effect.h"
#include "support/upgrade_test.h"

namespace {

// 1183 finds 1182 taken once, so its damage at grant is 90.
const CardFigures kAirDrop(10, {
                                   {1181, "DamageValue=200"},
                                   {1182, "DamageValue=80 TrajectoryCount=3"},
                                   {1183, "DamageValue=99 TrajectoryCount=3"},
                                   {1184, "SkillCooldown=2.048"},
                                   {1185, "DamageValue=120 CriticalHitChance=40"},
                                   {1186, "SkillRange=3"},
                                   {1187, "DamageValue=110 effects=21 hit=1"},
                                   {1188, "hit=1"},
                                   {1189, "hit=2"},
                                   {1190, "DamageValue=121 cache.s804.SustainedTime=6"},
                                   {1191, "hit=1"},
                                   {1192, "effects=20 split=1"},
                                   {10, "DamageValue=115"},
                                   {1591, ""},
                                   {1592, "DamageValue=200"},
                                   {1593, "Repel=12 hit=1"},
                               });

class AirDropUpgrades : public UpgradeTest {
 protected:
  // The base has to set up the arena before a weapon can be held. The fixed draw of 0.5 makes
  // chance the same in each run, and a test that needs another outcome sets its own.
  void SetUp() override {
    UpgradeTest::SetUp();
    FixDice(0.5);
    drop = Hold(10);
  }

  /// One drop on the enemy, which it lands on and seizes.
  void DropOn(const Enemy& enemy) {
    // Compares with the damage so far, so the wait also works on an enemy that was hurt before.
    const int before = DamageTo(enemy);
    Shoot(*drop, enemy->Position());
    RunUntil([&] { return DamageTo(enemy) > before; });
  }

  SkillPtr drop;
};

TEST_F(AirDropUpgrades, LongerDebrisLastsForThisBattleOnly) {
  const auto shipped = GlobalCacheData::GetAllBasicSkillData().At(804)->SustainedTime;
  // Two levels of 10 % build on each other: 100 becomes 110 and then 121. The duration gains 2 per
  // level, so 4 in all, and only in the battle's copy of skill 804. The basic data must stay as it
  // was, and the next battle starts from it.
  Take(drop, {.PercentageChange = 10, .SustainedVariable = 2, .ScriptsName = "FuelDoubling"}, 2);
  EXPECT_EQ(drop->DamageValue, 121);
  EXPECT_EQ(GlobalCacheData::GetBasicsSkillData(804, true)->SustainedTime, shipped + 4) << "a later copy";
  EXPECT_EQ(GlobalCacheData::GetAllBasicSkillData().At(804)->SustainedTime, shipped) << "what the lobby saves";

  EndBattle();
  StartArena();
  EXPECT_EQ(GlobalCacheData::GetBasicsSkillData(804, true)->SustainedTime, shipped);
}

TEST_F(AirDropUpgrades, StubbornObjectsFireFromTheDropAndFromItsScript) {
  Pick(*drop, 1188);
  const Enemy enemy = SpawnDummy(0, 2);
  DropOn(enemy);
  RunSeconds(0.5f);
  // One debris comes from the card's hit callback and one from the drop's own script.
  EXPECT_EQ(Bearing("ElectromagneticDebris").size(), 2);
}

TEST_F(AirDropUpgrades, ABurningFallSetsFireToEveryEnemyOfTheBlast) {
  // Without repel the blow does not push the enemies away from where they were placed. The one at
  // 1.5 lies within the blast, the one at 5 does not.
  drop->Repel = 0;
  Take(drop, {.TriggerEffect = 20, .ScriptsName = "BurningFalling"});
  const Enemy seized = SpawnDummy(0, 2), beside = SpawnDummy(1.5f, 2), far = SpawnDummy(5, 2);
  DropOn(seized);
  RunSeconds(1);
  for (const Enemy& enemy : {seized, beside}) EXPECT_TRUE(enemy->Object().GetByClassName("BurningEffect"));
  EXPECT_FALSE(far->Object().GetByClassName("BurningEffect"));
}

TEST_F(AirDropUpgrades, ALocalImpactCutsItsRaiseTowardZero) {
  drop->DamageValue = 10;
  Take(drop, {.PercentageChange = 25, .ScriptsName = "LocalImpact"});
  const Enemy struck = SpawnDummy(0, 0), near = SpawnDummy(1.5f, 0), far = SpawnDummy(3, 0);
  // Running the callback without a shot leaves the blast as the only source of damage. It deals 10
  // plus 25 %, which is 12.5 and is cut to 12, to the struck enemy and its neighbour alike.
  drop->HitAiCallBack.Run(EntityAt(0, 0), struck);
  EXPECT_THAT((std::vector{DamageTo(struck), DamageTo(near), DamageTo(far)}), testing::ElementsAre(12, 12, 0));
}

TEST_F(AirDropUpgrades, PassivesRollOnceAndDoubleOnlyTheirFamilysDurations) {
  const SkillPtr musket = Hold(1);
  for (const int effect : {20, 1}) musket->SetEffects(GlobalCacheData::GetBasicsEffectData(effect));
  // Two levels double the duration of effect 20 twice, from 2.5 to 10, while effect 1 keeps its
  // 3.5. The catalogue's entry stays at 2.5, because a weapon changes its own copy.
  Take(drop, {.ScriptsName = "AerialPassiveOne"}, 2);
  EXPECT_FLOAT_EQ(musket->Effects[0]->Duration, 10);
  EXPECT_FLOAT_EQ(musket->Effects[1]->Duration, 3.5f);
  EXPECT_FLOAT_EQ(GlobalCacheData::GetBasicsEffectData(20)->Duration, 2.5f);

  // Columns are chance, draw and resulting damage. The results fit a whole roll from 0 to 99 that
  // wins when it is not above the chance: a draw of 0 wins even at chance 0, 0.05 rolls 5 and
  // loses, and 0.999 rolls 99 and wins at 99.
  const std::tuple<int, double, int> rolls[] = {{0, 0, 200}, {0, 0.05, 100}, {99, 0.999, 200}, {30, 0.5, 100}};
  for (const auto& [chance, draw, damage] : rolls) {
    const SkillPtr weapon = Hold(10);
    // The roll is made when the card is taken, so the draw has to be fixed before Take.
    FixDice(draw);
    Take(weapon, {.PercentageChange = static_cast<float>(chance), .ScriptsName = "AerialPassiveTwo"});
    EXPECT_EQ(weapon->DamageValue, damage) << chance << " at " << draw;
  }

  // Only whole hundreds count, and the sign does not matter: 99 leaves the chance at 10, while 100
  // and -150 both bring it to 20.
  for (const auto& [critical, chance] : {std::pair(99, 10), {100, 20}, {-150, 20}}) {
    const SkillPtr weapon = Hold(10);
    Take(weapon, {.CriticalHit = critical, .ScriptsName = "RapidFall"});
    EXPECT_EQ(weapon->CriticalHitChance, chance) << critical;
  }
}

TEST_F(AirDropUpgrades, AHeavierCratePushesOnlyWhileItsRepelIsAboveZero) {
  // A raise of 2 lets the hit push at 0.12, while a cut of 10 leaves no push at all, not one in
  // the other direction.
  for (const auto& [repel, pace] : {std::pair(2, 0.12f), {-10, 0.f}}) {
    const SkillPtr weapon = Hold(10);
    Take(weapon, {.RepelValue = repel, .ScriptsName = "AerialPassiveThere"});
    const Enemy enemy = SpawnDummy(0, 0);
    weapon->HitAiCallBack.Run(EntityAt(0, 0), enemy);
    EXPECT_NEAR(enemy->Object().Require<RigidBody>().Velocity().z, pace, 1e-4) << repel;
    // Both rounds use the same spot, so the first enemy goes back to the pool before the next is
    // placed.
    AIPoolUtility::Instance().RecoveryPool(enemy->Object());
  }
}

}  // namespace
