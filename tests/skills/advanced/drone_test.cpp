/*
 * Lists the changes expected from weapon 4's cards and tests what they do beyond its own figures:
 * raises of cached skills, debris tied to an enemy, blasts, leaping sparks and relaunched drones.
 * Most tests take a handmade row and run the hit or kill callback directly, then count the objects
 * that bear a given component and the damage done. Several check that nothing outlives its enemy,
 * its object's use or its battle.
 */
#include "battle/pools.h"
#include "engine/data/json.h"
#include "engine/storage/files.h"
#include "skills/advanced/splitting.h"
#include "support/upgrade_test.h"

namespace {

// In 32-bit floats 10 % and 20 % of 100 stay 10 and 20; 30 % of 20 rounds up to 6.
const CardFigures kDrone(4, {
                                {1061, "DamageValue=200"},
                                {1062, "SkillCooldown=2.048"},
                                {1063, "TrajectoryCount=3 DamageValue=120"},
                                {1064, "CriticalHitChance=40"},
                                {1065, "hit=1"},
                                {1066, "death=1"},
                                {1067, "1065.FissionInjury=30 effects=13 e13.Duration=4 hit=2"},
                                {1068, "hit=1"},
                                {1069,
                                 "cache.s804.SustainedTime=4 cache.s804.DamageValue=26 cache.s805.SustainedTime=4 "
                                 "cache.s805.DamageValue=21"},
                                {1070, "DamageValue=160"},
                                {1071, "DamageValue=144 w12.DamageValue=144"},
                                {1072, "kill=1"},
                                {4, "effects=10 hit=1"},
                                {1531, "hit=1"},
                            });

constexpr int kNet = 12;
constexpr int kDebris = 804;

class DroneUpgrades : public UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    FixDice(0.5);
    drone = Hold(4);
    drone->Repel = 0;
  }

  // Returns the row by value, so a baseline taken before a card keeps its numbers whatever the
  // card changes.
  static Skill Shipped(int id) { return *GlobalCacheData::GetAllBasicSkillData().At(id); }
  static SkillPtr CopyOf(int id) { return GlobalCacheData::GetBasicsSkillData(id, true); }

  SkillPtr drone;
};

TEST_F(DroneUpgrades, RaisesOfCachedSkillsReachEveryCopyOfThisBattleAndNoSaveOrLaterBattle) {
  const Skill net = Shipped(kNet), debris = Shipped(kDebris);
  // Placed in the list before the cards are taken, to show that a raise reaches weapons that
  // already exist as well as copies requested later.
  const SkillPtr waitingNet = GlobalData::GlobalSkill.emplace_back(GlobalCacheData::GetBasicsSkillData(kNet, false));
  Take(drone,
       {.AffectSkill = "804", .PercentageChange = 100, .SustainedVariable = 1, .ScriptsName = "EnhancedBattery"});
  // The list names the drone itself and the net, so one row must double both.
  Take(drone, {.AffectSkill = "4,12", .PercentageChange = 100, .ScriptsName = "ProficientMagneticEnergy"});
  EXPECT_EQ(drone->DamageValue, 200);
  EXPECT_EQ(waitingNet->DamageValue, 2 * net.DamageValue) << "a weapon to be picked later";
  EXPECT_EQ(CopyOf(kNet)->DamageValue, 2 * net.DamageValue);
  EXPECT_EQ(std::pair(CopyOf(kDebris)->DamageValue, CopyOf(kDebris)->SustainedTime),
            std::pair(2 * debris.DamageValue, debris.SustainedTime + 1));

  // The save has to finish before the file is read. Raises belong to the battle, so the written
  // rows must still hold the shipped damage.
  Await(GlobalCacheData::Save(GlobalCacheData::SavedList::Skills));
  for (const Skill& saved : FromJson<std::vector<Skill>>(ReadFile(dataFolder.Path() / "Skill.json"))) {
    if (saved.ID == kNet || saved.ID == kDebris) EXPECT_EQ(saved.DamageValue, Shipped(saved.ID).DamageValue);
  }
  EndBattle();
  StartArena();
  EXPECT_EQ(CopyOf(kNet)->DamageValue, net.DamageValue);
  EXPECT_EQ(std::pair(CopyOf(kDebris)->DamageValue, CopyOf(kDebris)->SustainedTime),
            std::pair(debris.DamageValue, debris.SustainedTime));
}

TEST_F(DroneUpgrades, ABatteryStrikeLeavesWithItsEnemyButSparesTheNextUseOfItsObject) {
  Take(drone, {.TriggerSkill = kDebris, .ScriptsName = "BatteryTombSkill"});
  // Finds debris by place, within 0.1 of the enemy, and yields null when there is none.
  const auto debrisOn = [](const Enemy& enemy) {
    for (const Ref<SceneObject>& debris : Bearing("ElectromagneticDebris")) {
      if (glm::distance(debris->Position(), enemy->Position()) < 0.1f) return debris;
    }
    return Ref<SceneObject>();
  };

  const Enemy first = SpawnDummy(0, 0);
  // The enemy stands in for the shot as well, so the callback runs without a drone in flight.
  drone->HitAiCallBack.Run(first, first);
  RunSeconds(0.5f);
  ASSERT_TRUE(debrisOn(first));
  Hit(first, first->ai->HP);
  RunFrames(3);
  EXPECT_TRUE(Bearing("ElectromagneticDebris").empty()) << "it left with its enemy, before its 2 s";

  const Enemy second = SpawnDummy(0, 3);
  drone->HitAiCallBack.Run(second, second);
  RunSeconds(0.5f);
  // Kept across the return to the pool, so that the third part can prove it was given the very
  // same object.
  const Ref<SceneObject> object = debrisOn(second);
  ASSERT_TRUE(object);
  // With the 0.5 s before, this passes the debris's 2 s, so it ends by its own time while its
  // enemy still lives.
  RunSeconds(2);
  ASSERT_FALSE(object->IsActive());

  // The same object goes to a shot that owes the battery nothing, and the death of its former enemy leaves it be.
  const Enemy third = SpawnDummy(4, 0);
  CopyOf(kDebris)->Attack(third->Position(), third, 0);
  RunSeconds(0.1f);
  ASSERT_EQ(debrisOn(third), object);
  // `second` was tied to the object's earlier use. If that tie survived, this death would remove
  // the debris now standing on `third`.
  Hit(second, second->ai->HP);
  RunFrames(3);
  EXPECT_TRUE(object->IsActive());
}

TEST_F(DroneUpgrades, AThunderBlastAfterTheFlightStandsOnTheDeadEnemy) {
  // Two levels add up to a radius of 2 and a damage of 30.
  Take(drone, {.ExplosionRange = 1, .ExplosionInjury = 15, .ScriptsName = "UnrelentingThunderstormSkill"}, 2);
  const Enemy struck = SpawnDummy(0, 0);
  Shoot(*drone, struck->Position());
  RunSeconds(2);
  ASSERT_EQ(DamageTo(struck), 100);

  // Moved after the strike, so a blast at the place of impact would miss `beside`. That dummy
  // stands 1.5 away, outside one level's radius of 1 but inside 2.
  struck->Object().SetPosition({6, kFieldY, 0});
  const Enemy beside = SpawnDummy(6, 1.5f), midway = SpawnDummy(3, 0);
  Hit(struck, struck->ai->HP);
  RunFrames(3);
  EXPECT_EQ(DamageTo(beside), 30) << "both levels' radius and damage";
  EXPECT_EQ(DamageTo(midway), 0);
}

TEST_F(DroneUpgrades, ChainLightningLeapsPastTheStruckEnemyAndEndsWithTheBattle) {
  Take(drone,
       {.DerivedEntity = "Prefab/Skill/4/Spark",
        .NumberOfDivisions = 2,
        .SplittingDistance = 3,
        .FissionInjury = 20,
        .ScriptsName = "ThunderousSkill"},
       2);
  const Enemy struck = SpawnDummy(0, 0);
  // These stand 3 to 5 away, so the farther ones need more than one level's distance of 3. `far`,
  // at 7, is beyond both levels. Two levels of two divisions make four sparks, one for each of the
  // four, and the damage stays 20.
  const std::vector<Enemy> near = {SpawnDummy(3, 0), SpawnDummy(-4, 0), SpawnDummy(0, 5), SpawnDummy(0, -5)};
  const Enemy far = SpawnDummy(7, 0);
  drone->HitAiCallBack.Run(struck, struck);
  EXPECT_EQ(Bearing("FissionObjSkill").size(), 4);
  RunSeconds(1);
  for (const Enemy& enemy : near) EXPECT_EQ(DamageTo(enemy), 20);
  EXPECT_EQ(DamageTo(struck) + DamageTo(far), 0);
  EXPECT_TRUE(Bearing("FissionObjSkill").empty());

  // The second burst is still under way when the battle ends, so the sparks must be cleared rather
  // than run out.
  drone->HitAiCallBack.Run(struck, struck);
  ASSERT_EQ(Bearing("FissionObjSkill").size(), 4);
  EndBattle();
  EXPECT_TRUE(Bearing("FissionObjSkill").empty());
}

TEST_F(DroneUpgrades, AKillRelaunchesADroneOfTheCachedRowThatRelaunchesNone) {
  Take(drone, {.ScriptsName = "RepeatedStrikes"}, 2);
  // Set far from the row's 100, so the damage shows which of the two the relaunched drone uses.
  drone->DamageValue = 500;
  const Enemy struck = SpawnDummy(0, -3);
  drone->HitKillCallBack.Run(struck, struck);
  RunFrames(2);
  EXPECT_EQ(Bearing("RepeatedEntiry").size(), 1) << "one drone, whatever the levels";
  RunSeconds(2);
  EXPECT_EQ(DamageTo(struck), 100) << "the row's damage, not the weapon's";

  // A kill of its own starts nothing.
  AIPoolUtility::Instance().RecoveryPool(struck->Object());
  // With 50 health it dies to the relaunched drone's 100, which makes a real kill by that drone.
  const Enemy killed = SpawnDummy(0, -3, 50);
  drone->HitKillCallBack.Run(killed, killed);
  RunFrames(2);
  // Spawned once the drone is already out, as a target for a second one. The 2 s after the kill
  // are as long as the first drone was given to strike.
  const Enemy next = SpawnDummy(5, -3);
  RunUntil([&] { return !IsLive(killed); });
  RunSeconds(2);
  EXPECT_EQ(DamageTo(next), 0);
  EXPECT_TRUE(Bearing("RepeatedEntiry").empty());
}

TEST_F(DroneUpgrades, RowsRoundAndTakeBackAsTheirFormulasSay) {
  // Levels compound: 3 grows by 10 % to 3.3 and then 3.63, and 10 grows by 15 % to 12 and then 14,
  // as 1.5 and 1.8 both round up to 2. The shift "1,0" takes back 1, leaving 11, while "1" takes
  // back nothing and -15 raises like 15.
  const struct {
    AdvanceSkillBase row;
    int levels;
    float range;
    int damage;
  } cases[] = {
      {{.ExplosionRangeVariable = 10, .ScriptsName = "HighExplosive"}, 2, 3.63f, 10},
      {{.ExplosionInjury = 15, .ScriptsName = "HighExplosive"}, 1, 3, 12},
      {{.PercentageChange = 15, .SkillShift = "1,0", .ScriptsName = "RayOnRaySkill"}, 1, 3, 11},
      {{.PercentageChange = -15, .SkillShift = "1", .ScriptsName = "RayOnRaySkill"}, 1, 3, 12},
      {{.PercentageChange = 15, .ScriptsName = "OvercastSkill"}, 2, 3, 14},
  };
  for (const auto& [row, levels, range, damage] : cases) {
    const SkillPtr weapon = Hold(4);
    weapon->SkillRange = 3;
    weapon->DamageValue = 10;
    Take(weapon, row, levels);
    EXPECT_FLOAT_EQ(weapon->SkillRange, range) << row.ScriptsName;
    EXPECT_EQ(weapon->DamageValue, damage) << row.ScriptsName;
  }
}

TEST_F(DroneUpgrades, ABatteryTombLivesTwoSecondsAndStaysOnItsObject) {
  SceneObject& piece = CallUtility::Instance().GetPrefabInID({0, -0.9f, 0}, "Prefab/Skill/7/Pup", 4);
  piece.Add(Classes::Require("BatteryTomb"));
  piece.Require<IAdvanceSkill>().Init(drone, {}, nullptr);
  const Enemy touched = SpawnDummy(0, 0);
  RunSeconds(1.9f);
  EXPECT_TRUE(piece.IsActive());
  RunSeconds(0.2f);
  EXPECT_FALSE(piece.IsActive());
  // The component must stay on the object after it is put away, not be removed with the end of its
  // use.
  EXPECT_TRUE(piece.Get<IAdvanceSkill>());
  EXPECT_EQ(DamageTo(touched), 0);
}

}  // namespace
