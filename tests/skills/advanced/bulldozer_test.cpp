/*
 * Lists the changes expected from weapon 5's cards and plays its wheels, chains and shake in a
 * running battle. The table is plain data, compared by the parameterised tests that read
 * `CardFigures`. The tests below start from a freshly held weapon, add shipped cards with `Pick`
 * or handmade rows with `Take`, then fire or let time run and read the damage on dummies.
 */
#include "battle/battle_state.h"
#include "support/upgrade_test.h"

namespace {

// The wheel starts at a scale of 0.2 and without effects. In 32-bit floats -15 % of 100 is a little below -15, and 15 %
// a little above 15, so they add -15 and 16.
const CardFigures kBulldozer(5, {
                                    {1081, "DamageValue=200"},
                                    {1082, "TrajectoryCount=3 DamageValue=70"},
                                    {1083, "TrajectoryCount=3 DamageValue=94"},
                                    {1084, "FlightSpeed=23 SkillCooldown=2.048"},
                                    {1085, "EntiyScale=0.45 spawn=1"},
                                    {1086, "EntiyScale=0.432 DamageValue=132 Repel=23"},
                                    {1087, "DamageValue=110 hit=1"},
                                    {1088, "Repel=15 effects=18 hit=1"},
                                    {1089, "effects=21 hit=1"},
                                    {1090, "effects=20 hit=1"},
                                    {1091, "effects=21,4 hit=2"},
                                    {1092, "e18.TakeDamageBonus=24 cache.e18.TakeDamageBonus=24"},
                                    {5, "DamageValue=115"},
                                    {1541, "hit=1"},
                                });

constexpr int kGiantWheel = 1085;
constexpr int kSuperWheel = 1086;
constexpr int kSpareWheel = 1087;

class BulldozerUpgrades : public UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    // A roll this high fails any chance below 99.9 %, so luck adds nothing to the damage sums.
    FixDice(0.999);
    dozer = Hold(5);
    dozer->Repel = 0;
  }

  /// Rolls a wheel down the enemy's lane, and yields it.
  Ref<SceneObject> RollAt(const Enemy& enemy) {
    // Read before the shot, so that damage from an earlier wheel cannot end the wait below.
    const int before = DamageTo(enemy);
    Shoot(*dozer, enemy->Position());
    // Collected before the wait, so the wheel is in hand whatever happens to it on impact. If none
    // was launched the result is null, which a caller that uses the wheel has to check.
    const auto wheels = Bearing("BulldozerAttack");
    RunUntil([&] { return DamageTo(enemy) > before; });
    return wheels.empty() ? nullptr : wheels.back();
  }

  SkillPtr dozer;
};

TEST_F(BulldozerUpgrades, OnlyTheGiantWheelGivesTheWheelsTheirScale) {
  const std::pair<std::vector<int>, float> cases[] = {
      {{}, 0.2f}, {{kSuperWheel}, 0.2f}, {{kGiantWheel, kGiantWheel}, 0.45f}, {{kGiantWheel, kSuperWheel}, 0.36f}};
  for (const auto& [cards, scale] : cases) {
    // `RollAt` fires `dozer`, so the new weapon must be stored there too. 0.36 is 0.8 of the giant
    // wheel's 0.45, while the super wheel alone leaves 0.2.
    const SkillPtr weapon = dozer = Hold(5);
    for (const int card : cards) Pick(*weapon, card);
    const Enemy enemy = SpawnDummy(0, 0);
    const Ref<SceneObject> wheel = RollAt(enemy);
    ASSERT_TRUE(wheel);
    EXPECT_NEAR(wheel->LocalScale().x, scale, 1e-5f) << cards.size();
    RunSeconds(13);
  }
}

TEST_F(BulldozerUpgrades, TheSpareWheelFiresItsChainsEveryTwoSecondsWhileAnEnemyIsNearTheWall) {
  const Vec3 wall = GlobalData::CityWall->Position();
  const Enemy enemy = SpawnDummy(0, wall.z + 4);
  Pick(*dozer, kSpareWheel);
  RunSeconds(1.9f);
  EXPECT_EQ(DamageTo(enemy), 0);
  // Two combustion pits of 20 at 2 and 4 seconds, each striking 0.3 s later.
  RunSeconds(2.5f);
  // The clock stands at 4.4 s: two firings of two pits, the last landing at 4.3 s.
  EXPECT_EQ(DamageTo(enemy), 4 * 20);

  enemy->Object().SetPosition({0, kFieldY, wall.z + 8});
  RunSeconds(4);
  EXPECT_EQ(DamageTo(enemy), 4 * 20) << "its surroundings are clear";
}

TEST_F(BulldozerUpgrades, TheFirstWheelOfABattleShakesItsNeighboursOnce) {
  Take(dozer, {.ScriptsName = "WheelPassiveOne"});
  // The shake reaches 1.8 but not 3.
  const Enemy struck = SpawnDummy(0, 0), beside = SpawnDummy(1.8f, 0), far = SpawnDummy(3, 0);
  RollAt(struck);
  RunSeconds(13);
  struck->Object().SetPosition({0, kFieldY, 0});
  RollAt(struck);
  RunSeconds(13);
  EXPECT_EQ(DamageTo(struck), 100 + 2 + 100);
  EXPECT_EQ(DamageTo(beside), 2) << "out of the wheel's path";
  EXPECT_EQ(DamageTo(far), 0);
}

TEST_F(BulldozerUpgrades, RowsApplyTheirOwnSignsAndShifts) {
  struct Case {
    AdvanceSkillBase row;
    float cooldown;
    int damage;
  };
  // 15 % of 10 is 1.5: rounded up to 2, and the shift takes back 1 for its single 1.
  const Case cases[] = {
      {{.PercentageChange = 15, .SkillShift = "1,2", .ScriptsName = "BulldozerMultiple"}, 2.5f, 11},
      {{.PercentageChange = 15, .SkillShift = "1", .ScriptsName = "BulldozerMultiple"}, 2.5f, 12},
      {{.PercentageChange = 15, .ScriptsName = "SpareWheel"}, 2.5f, 11},
      {{.PercentageChange = 15, .ScriptsName = "SuperLargeShip"}, 2.5f, 12},
      {{.PercentChange = -20, .ScriptsName = "DeadGasPedal"}, 2, 10},
      {{.PercentChange = 20, .ScriptsName = "DeadGasPedal"}, 2, 10},
  };
  // `SpareWheel` adds 1 for the same 1.5 that `SuperLargeShip` raises to 2. `DeadGasPedal` ignores
  // the sign: 20 % of 2.5 is 0.5, so both rows end at 2.
  for (const Case& change : cases) {
    const SkillPtr weapon = Hold(5);
    weapon->SkillCooldown = 2.5f;
    weapon->DamageValue = 10;
    Take(weapon, change.row);
    EXPECT_FLOAT_EQ(weapon->SkillCooldown, change.cooldown) << change.row.ScriptsName << " " << change.row.SkillShift;
    EXPECT_EQ(weapon->DamageValue, change.damage) << change.row.ScriptsName << " " << change.row.SkillShift;
  }
}

}  // namespace
