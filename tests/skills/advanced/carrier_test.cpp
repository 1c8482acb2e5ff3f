/*
 * Lists the changes expected from weapon 14's cards and tests its timed bombs, its dizzying hits
 * and the arithmetic of its rows. Timing is checked by running the battle and counting live bombs,
 * whereas hits are made by calling the weapon's hit callback directly, without a shot. Handmade
 * rows passed to `Take` keep the numbers independent of the shipped cards.
 */
#include "engine/core/game_time.h"
#include "support/upgrade_test.h"

namespace {

// In 32-bit floats, 30 % of 100 and of 50 round up to 31 and 16.
const CardFigures kCarrier(14, {
                                   {1261, "DamageValue=223"},
                                   {1262, "CallNum=3"},
                                   {1263, "CallNum=5"},
                                   {1264, "DamageValue=173 CallDamage=87"},
                                   {1265, "hit=2"},
                                   {1266, "effects=7 hit=1"},
                                   {1267, "TrajectoryCount=2"},
                                   {1268, "CriticalHitChance=30"},
                                   {1269, "DamageValue=110 effects=7,13 hit=2"},
                                   {1270, "CallDamage=112"},
                                   {1271, "FlightSpeed=7"},
                                   {1272, "SkillCooldown=2.048"},
                                   {14, "DamageValue=115"},
                                   {1631, "CallAttackRange=13"},
                                   {1632, "effects=3 hit=1"},
                                   {1633, "CallDamage=60 CallNum=3"},
                                   {1634, "AttackCount=2"},
                               });

class CarrierUpgrades : public UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    // A roll of 0 passes even the 10 % chance used below.
    FixDice(0);
    carrier = Hold(14);
  }

  static std::vector<Ref<SceneObject>> Flares() {
    std::vector<Ref<SceneObject>> flares = SceneObject::Roots();
    // Bombs that have ended may remain among the roots as inactive objects, so activity is checked
    // as well as the name.
    std::erase_if(flares, [](const auto& root) { return !root->IsActive() || !root->Name().starts_with("LaserBomb"); });
    return flares;
  }

  static int Count(const Enemy& enemy, std::string_view className) {
    // Counts components rather than testing for one, so an effect added twice to the same enemy
    // shows.
    return std::ranges::count(enemy->Object().Components(), className, &Component::ClassName);
  }

  SkillPtr carrier;
};

TEST_F(CarrierUpgrades, LaserBombsComeOnTheirTimerAtTheCommanderAndEndThemselves) {
  carrier->DamageInterval = 2;
  Take(carrier, {.NumberOfAttacks = 0, .DerivedEntity = "Prefab/Skill/14/LaserBomb", .ScriptsName = "AircraftCarrier"});
  EXPECT_EQ(carrier->AttackCount, 1);
  // Bombs come at 2 s and 4 s. The checks at 2.1, 3.6 and 4.2 s find the first, none, then the
  // second.
  RunSeconds(2.1f);
  ASSERT_EQ(Flares().size(), 1);
  EXPECT_EQ(Flares()[0]->Position(), GlobalData::Player->Position());
  RunSeconds(1.5f);
  EXPECT_TRUE(Flares().empty()) << "back in the pool";
  RunSeconds(0.6f);
  EXPECT_EQ(Flares().size(), 1);

  // At scale 0 the battle clock stands still, so the 5 s do not count. After 1.5 s more it reads
  // 5.7 s, just short of the third bomb at 6 s.
  Time::SetScale(0);
  RunSeconds(5);
  Time::SetScale(1);
  RunSeconds(1.5f);
  EXPECT_TRUE(Flares().empty()) << "none while paused";
  carrier->DamageInterval = 0;
  // Runs to 8.7 s, past the bombs that would have come at 6 s and 8 s.
  RunSeconds(3);
  EXPECT_TRUE(Flares().empty()) << "none without an interval";
}

TEST_F(CarrierUpgrades, ADizzyAttackGivesItsWeaponOneCopyOfItsEffect) {
  Take(carrier, {.TriggerProbability = 10, .TriggerEffect = 10, .ScriptsName = "DizzyAttack"});
  const Ref<SceneObject> shell = EntityAt(0, -2);
  // Three different enemies all pass the roll, yet the weapon must end with a single effect.
  for (float x : {-4.f, -2.f, 0.f}) carrier->HitAiCallBack.Run(shell, SpawnDummy(x, 0));
  EXPECT_EQ(carrier->Effects.size(), 1);

  const Enemy fresh = SpawnDummy(2, 0);
  carrier->HitAiCallBack.Run(shell, fresh);
  EXPECT_EQ(Count(fresh, "MucusEffect"), 1);

  // 0.5 is above the 10 % chance. The weapon already holds the effect, so this also shows that
  // holding it does not pass it on without a roll.
  FixDice(0.5);
  const Enemy spared = SpawnDummy(4, 0);
  carrier->HitAiCallBack.Run(shell, spared);
  EXPECT_EQ(Count(spared, "MucusEffect"), 0) << "a failed roll applies nothing";
}

TEST_F(CarrierUpgrades, RowsApplyTheirOwnSignsAndRounding) {
  // Just one of the two member pointers is set in a case, and the other is null. Whole numbers are
  // cast to float so that one `expected` serves both.
  struct Case {
    AdvanceSkillBase row;
    float BasicsSkill::*decimal;
    int BasicsSkill::*whole;
    float expected;
  };
  const Case cases[] = {
      {{.PercentChange = -50, .ScriptsName = "TakeSwiftAttack"}, &BasicsSkill::SkillCooldown, nullptr, 6},
      {{.PercentChange = 50, .ScriptsName = "TakeSwiftAttack"}, &BasicsSkill::SkillCooldown, nullptr, 2},
      {{.CallObjectDamage = 10, .ScriptsName = "ReinstallationFleet"}, nullptr, &BasicsSkill::CallDamage, 17},
      {{.CriticalHit = 5, .ScriptsName = "NavalGunReinforcement"}, nullptr, &BasicsSkill::CriticalHitChance, 15},
      {{.CriticalHit = -5, .ScriptsName = "NavalGunReinforcement"}, nullptr, &BasicsSkill::CriticalHitChance, 5},
      {{.CallObjectNum = -1, .ScriptsName = "ClusterUpgrade"}, nullptr, &BasicsSkill::CallNum, 1},
      {{.PercentageChange = -10, .ScriptsName = "CannonUpgrade"}, nullptr, &BasicsSkill::DamageValue, 100},
  };
  for (const Case& change : cases) {
    const SkillPtr weapon = Hold(14);
    // With 15, the 10 % raise is 1.5 and must round up to 2, giving 17.
    weapon->CallDamage = 15;
    Take(weapon, change.row);
    const float value = change.decimal ? (*weapon).*change.decimal : static_cast<float>((*weapon).*change.whole);
    EXPECT_FLOAT_EQ(value, change.expected) << change.row.ScriptsName;
  }

  // Uses the weapon from `SetUp`, which the loop left alone, so its call damage is 50 and not 15.
  // The row has an ID and a limit of 1 so that the pool check can tell it was taken.
  const UpgradePtr idle =
      Take(carrier, {.ID = 1900, .UpgradableTimes = 1, .ScriptsName = "ComprehensiveStrengthening"});
  EXPECT_EQ(std::pair(carrier->DamageValue, carrier->CallDamage), std::pair(100, 50));
  EXPECT_FALSE(IsInPool(*carrier, 1900)) << "it counts all the same";
}

}  // namespace
