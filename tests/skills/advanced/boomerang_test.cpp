/*
 * Checks the upgrade cards of weapon 9, several of which depend on something else: an effect taken
 * earlier, another weapon's cooldown or an effect that another weapon holds. The table covers the
 * figures after each card. The tests then take cards in a chosen order and run a hit, by a real
 * shot or through the callbacks, to see who is hurt, pushed or marked and how many further skills
 * are released.
 */
#include "engine/physics/rigid_body.h"
#include "skills/effects/basics_effect.h"
#include "support/upgrade_test.h"

namespace {

// 1164 and 1172 find their prerequisites taken: the damage at grant is 125, and the drone is owned with a cooldown
// of 4.
const CardFigures kBoomerang(9, {
                                    {1161, "DamageValue=200"},
                                    {1162, "EjectionNumber=4"},
                                    {1163, "EjectionNumber=5"},
                                    {1164, "DamageValue=163 EjectionNumber=4"},
                                    {1165, "CriticalHitChance=40 CriticalHitDamage=225"},
                                    {1166, "DamageValue=110 effects=8 hit=1"},
                                    {1167, "DamageValue=110 effects=14 hit=1"},
                                    {1168, "effects=10 e10.Duration=2 hit=1"},
                                    {1169, "hit=1"},
                                    {1170, "kill=1"},
                                    {1171, "e14.ReleaseSkill=801"},
                                    {1172, "SkillCooldown=1.78"},
                                    {1173, "effects=15 hit=1"},
                                    {9, "DamageValue=115"},
                                    {1581, ""},
                                    {1582, "hit=1"},
                                });

class BoomerangUpgrades : public UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    // Fixes chance for the whole class, before the weapon is granted.
    FixDice(0.5);
    boomerang = Hold(9);
  }

  SkillPtr boomerang;
};

TEST_F(BoomerangUpgrades, AMarkedEnemyReleasesOneSkillForEachHitAndTheSkillsOwnHitReleasesNone) {
  Take(boomerang, {.TriggerEffect = 14, .ScriptsName = "MagneticBoos"});
  // This card writes the skill into an effect that the weapon already has, so the card that gives
  // effect 14 must come first. The catalogue's entry keeps 0.
  Take(boomerang, {.TriggerSkill = 801, .ScriptsName = "MagneticEnergyTransfer"});
  EXPECT_EQ(boomerang->Effects.at(0)->ReleaseSkill, 801);
  EXPECT_EQ(GlobalCacheData::GetBasicsEffectData(14)->ReleaseSkill, 0) << "only the weapons' copies";

  // With no repel the enemy stays in place, and the released pit can reach it.
  boomerang->Repel = 0;
  const Enemy enemy = SpawnDummy(0, 2);
  Shoot(*boomerang, enemy->Position());
  RunUntil([&] { return DamageTo(enemy) > 0; });
  RunSeconds(0.1f);
  EXPECT_EQ(Bearing("CombustionPit").size(), 1);
  RunSeconds(0.5f);
  const int damage = DamageTo(enemy);
  EXPECT_GT(damage, 115) << "the pit's blow, besides the blade's and its mark's";
  // Time enough for the pit to burn out. Had its blow counted as a hit on the marked enemy, a new
  // pit would be there and the damage would have gone on rising.
  RunSeconds(2);
  EXPECT_EQ(DamageTo(enemy), damage);
  EXPECT_TRUE(Bearing("CombustionPit").empty()) << "the pit's own blow lit no other";
}

TEST_F(BoomerangUpgrades, AMagneticBlastFeedsTheKillCallbacksOnceForItsFirstVictim) {
  // The blast hurts two enemies for 15 each, but the kill callbacks run for one of them only. That
  // is why CurrentAttack, which hangs on those callbacks, releases its 2 pits and not 4.
  Take(boomerang, {.ExplosionRange = 2, .ExplosionInjury = 15, .ScriptsName = "MagneticEnergySkill"});
  Take(boomerang, {.TriggerSkill = 801, .TriggerSkillNum = 2, .ScriptsName = "CurrentAttack"});
  std::vector<Enemy> fed;
  boomerang->HitKillCallBack.Add([&](const Place&, const Enemy& enemy) { fed.push_back(enemy); });
  const Enemy struck = SpawnDummy(1, 0), beside = SpawnDummy(-1, 0.5f), far = SpawnDummy(4, 0);
  boomerang->HitAiCallBack.Run(EntityAt(-1, 0), struck);

  EXPECT_THAT((std::vector{DamageTo(struck), DamageTo(beside), DamageTo(far)}), testing::ElementsAre(15, 15, 0));
  ASSERT_EQ(fed.size(), 1) << "even though it lives";
  // Which of the two comes first depends on the order in which the blast finds them, so either is
  // accepted.
  EXPECT_TRUE(fed[0] == struck || fed[0] == beside);
  EXPECT_EQ(Bearing("CombustionPit").size(), 2);

  // A second hit, far from the first group, adds exactly one more call.
  boomerang->HitAiCallBack.Run(EntityAt(-1, 10), SpawnDummy(-1, 10, 1'000'000));
  EXPECT_EQ(fed.size(), 2);
}

TEST_F(BoomerangUpgrades, ABorrowedCutStopsAtZeroAndAFullCooldownShowsAsSuch) {
  struct Case {
    const char* ids;
    int percent;
    float expected;
  };
  // The card takes a percentage of the cooldown of each listed skill off the weapon's own 2
  // seconds. "9" takes 0.2 and leaves 1.8; "4,4" takes the drone's 0.3 twice and leaves 1.4. In
  // "x,9,5" the x is no number and 5 is not held, so only 9 counts. In the last case half of 10 is
  // 5, more than there is, and the result stops at 0.
  for (const Case& each : {Case{"9", 10, 1.8f}, Case{"4,4", 10, 1.4f}, Case{"x,9,5", 10, 1.8f}, Case{"4", 50, 0}}) {
    // Weapons of the round before would otherwise still be held and could be found by their ids.
    Disarm();
    const SkillPtr drone = Hold(4), weapon = Hold(9);
    drone->SkillCooldown = each.percent == 50 ? 10 : 3;
    weapon->SkillCooldown = 2;
    Take(weapon, {.AffectSkill = each.ids, .PercentChange = -each.percent, .ScriptsName = "ProficientMagneticForce"});
    EXPECT_FLOAT_EQ(weapon->SkillCooldown, each.expected) << each.ids;
  }
  RunFrames();
  // The last round left the weapon with a cooldown of 0. Its progress must then read as complete,
  // 100, where a plain division by the cooldown would give no usable value.
  EXPECT_EQ(GlobalData::GetSkillTime().ValueOr(GlobalData::GetBaseSkill(9)), 100);
}

TEST_F(BoomerangUpgrades, AChainedEffectFollowsAParalysisThatAnotherWeaponHolds) {
  const SkillPtr musket = Hold(1);
  musket->SetEffects(GlobalCacheData::GetBasicsEffectData(13));
  // A card whose chained effect is 0 changes nothing in the musket's effect. The one with 7 does,
  // although the musket is not the weapon that takes it.
  Take(boomerang, {.TargetNum = 8, .TriggerEffect = 0, .ScriptsName = "BoomerangPassiveOne"});
  EXPECT_EQ(musket->Effects[0]->TriggerEffect, 0);
  Take(Hold(9), {.TargetNum = 8, .TriggerEffect = 7, .ScriptsName = "BoomerangPassiveOne"});

  const Enemy enemy = SpawnDummy(0, 0);
  // Applying the musket's own effect brings the chained one along, and effect 7 is now the last in
  // the musket's list.
  musket->TriggerEffectToObject(*enemy);
  EXPECT_TRUE(enemy->Object().GetByClassName("TardyEffect"));
  EXPECT_EQ(musket->Effects.back()->ID, 7);
}

TEST_F(BoomerangUpgrades, AShockwaveThrowsTheStruckEnemysNeighboursAlongTheirFacing) {
  // The negative pull turns into a push: -200 gives a pace of 2 along z. The neighbour at 1.5 is
  // within the range of 2 and gets the same pace as the struck enemy, the one at 3 gets none.
  Take(boomerang, {.AdsorptionValue = -200, .AdsorptionRange = 2, .ScriptsName = "BoomerangPassiveTwo"});
  const Enemy struck = SpawnDummy(0, 0), near = SpawnDummy(1.5f, 0), far = SpawnDummy(3, 0);
  boomerang->HitAiCallBack.Run(EntityAt(0, -1), struck);
  const auto pace = [](const Enemy& enemy) { return enemy->Object().Require<RigidBody>().Velocity().z; };
  EXPECT_NEAR(pace(struck), 2, 1e-4);
  EXPECT_NEAR(pace(near), 2, 1e-4);
  EXPECT_EQ(pace(far), 0);
}

TEST_F(BoomerangUpgrades, ACriticalRaiseCountsWholeHundredsEitherWay) {
  // Each whole hundred adds 10 to the chance of 10, whatever its sign: 50 adds nothing, 100 and
  // -100 give 20, and 250 counts as two hundreds and gives 30.
  for (const auto& [critical, chance] : {std::pair(50, 10), {100, 20}, {-100, 20}, {250, 30}}) {
    const SkillPtr weapon = Hold(9);
    Take(weapon, {.CriticalHit = critical, .HitDamageChanged = -50, .ScriptsName = "CatapultStrike"});
    EXPECT_EQ(weapon->CriticalHitChance, chance) << critical;
    EXPECT_EQ(weapon->CriticalHitDamage, 150);
  }
}

}  // namespace
