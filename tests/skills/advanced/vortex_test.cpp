/*
 * Checks upgrades of the vortex, above all the split: a vortex that reaches ten seconds leaves
 * small ones that move, hit and keep a damage tally of their own. Tests either fire a real vortex
 * and let time run, or run its callbacks by hand with a bare object in its place, which skips the
 * wait. The dice lie at 0.5 from the start, so a test that needs another outcome sets its own draw
 * first. The table covers the real upgrades, and the tests use rows made up on the spot.
 */
#include <ranges>

#include "battle/pools.h"
#include "engine/physics/rigid_body.h"
#include "skills/effects/basics_effect.h"
#include "support/upgrade_test.h"

namespace {

constexpr int kVortex = 15;
constexpr Vec3 kMiddle{0, -0.6f, 3};

// In 32-bit floats, 15 % of 100 rounds up to 16, and 15 % of 116 to 18.
const CardFigures kVortexFigures(kVortex,
                                 {
                                     {1281, "DamageValue=247"},
                                     {1282, "DamageValue=134"},
                                     {1283, "DamageValue=110 hit=1"},
                                     {1284, "DamageValue=152 hit=1"},
                                     {1285, "SustainedTime=20"},
                                     {1286, "spawn=1"},
                                     {1287, "split=1"},
                                     {1288,
                                      "e7.TakeDamageBonus=4 cache.e7.TakeDamageBonus=4 cache.e8.TakeDamageBonus=4"},
                                     {1289, "kill=1 DivisionDamage=100 DivisionSpeed=10"},
                                     {1291, "DivisionDamage=200 DivisionSpeed=30"},
                                     {15, "hit=1"},
                                     {1641, "effects=7,10 hit=1"},
                                     {1642, "hit=1"},
                                     {1643, "AttackCount=2"},
                                 });

class VortexUpgrades : public UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    FixDice(0.5);
    vortex = Hold(kVortex);
  }

  /// A stand-in for a vortex, for callbacks that the test runs.
  static Ref<SceneObject> StandIn(Vec3 at) {
    // It bears a position and no skill script, which is enough for the callbacks run here.
    const Ref<SceneObject> object = SceneObject::Create("Vortex");
    object->SetPosition(at);
    return object;
  }

  void TakeSplitting() {
    Take(vortex, {.DerivedEntity = "Prefab/Skill/15/SplitVortex",
                  .NumberOfDivisions = 3,
                  .SplittingDistance = 2,
                  .SkillRangeVariable = 200,
                  .ScriptsName = "OrtexSplitting"});
  }

  static Vec3 VelocityOf(const Ref<SceneObject>& object) { return object->Require<RigidBody>().Velocity(); }

  SkillPtr vortex;
};

TEST_F(VortexUpgrades, AVortexThatEndsAtTenSecondsSplitsWhereItEndedIntoSmallOnesThatBookTheirOwnDamage) {
  TakeSplitting();
  Take(vortex, {.ID = 1291, .ScriptsName = "VoltageIncrease"});
  vortex->DamageValue = 40;
  vortex->EntiyScale = 1.5f;
  Shoot(*vortex, {0, kFieldY, 10});
  RunFrames();
  const Ref<SceneObject> big = Bearing("VortexArcAttack").at(0);
  // The vortex is stopped and moved shortly before its end, because it travels and the place where
  // it ends would not be known otherwise.
  RunSeconds(9.9f);
  big->Require<RigidBody>().Stop();
  big->SetPosition(kMiddle);
  RunUntil([] { return !Bearing("OrtexSplittingEntiy").empty(); });

  const auto smalls = Bearing("OrtexSplittingEntiy");
  ASSERT_EQ(smalls.size(), 3);
  EXPECT_FALSE(big->Get<IAdvanceSkill>()) << "it had ended";
  // x comes from the player plus the row's SplittingDistance of 2, while z comes from the vortex,
  // 3 + 1.
  const float x = GlobalData::Player->Position().x + 2;
  for (const auto& small : smalls) {
    EXPECT_NEAR(glm::distance(small->Position(), Vec3(x, -0.9316667f, 4)), 0, 1e-4) << "1 ahead of where it ended";
    // Half of the weapon's EntiyScale of 1.5.
    EXPECT_EQ(small->LocalScale(), Vec3(0.75f));
  }
  RunFrames();
  for (const auto& small : smalls) {
    const Vec3 away = Normalized(Vec3(small->Position().x, 0, small->Position().z));
    EXPECT_GT(glm::dot(Normalized(VelocityOf(small)), away), 0.999f) << "away from the origin";
    EXPECT_LT(glm::length(VelocityOf(small)), 10) << "a push of one physics step";
  }

  const Ref<SceneObject> small = smalls[0];
  small->Require<RigidBody>().Stop();
  small->SetPosition(kMiddle);
  for (const auto& other : smalls | std::views::drop(1)) {
    other->Require<RigidBody>().Stop();
    other->SetPosition({-6, kMiddle.y, 14});  // Out of the enemy's way, however large the smalls are.
  }
  const Enemy enemy = SpawnDummy(kMiddle.x, kMiddle.z);
  // The enemy stands inside from the start, which is the first entry. It then has to be seen
  // outside for some frames before its return can count as the second.
  RunFrames(2);
  enemy->Object().Move({3, 0, 0});
  RunFrames(2);
  enemy->Object().Move({-3, 0, 0});
  RunFrames(2);
  EXPECT_EQ(DamageTo(enemy), 2 * 100) << "its DivisionDamage, at every entry";
  const SkillPtr record = small->Get<IAdvanceSkill>()->GetBasicsSkill();
  // Both hits are booked on the small vortex's own record, and the weapon's tally stays at 0.
  EXPECT_EQ(record->GetAttNumber(), 200);
  EXPECT_EQ(record->DamageValue, 40 + 2 * 40) << "raised with 1291, and never used";
  EXPECT_EQ(vortex->GetAttNumber(), 0);

  RunSeconds(10);
  for (const auto& each : smalls) EXPECT_FALSE(each->IsActive() || each->Get<IAdvanceSkill>());
}

TEST_F(VortexUpgrades, AVortexThatEndsBeforeTenSecondsNeverSplits) {
  TakeSplitting();
  vortex->SustainedTime = 8;
  Shoot(*vortex, {0, kFieldY, 10});
  // The run goes past the tenth second, so a split timer that outlived the vortex would show.
  RunSeconds(11);
  EXPECT_EQ(Bearing("OrtexSplittingEntiy").size(), 0);
}

// The vortex leans 30 degrees at the bottom and at the right when the dice lie at 0 and 0.34; the split ones 0 and 90.
TEST_F(VortexUpgrades, SmallVorticesTurnAtTheEdgesByLeansOfTheirOwn) {
  TakeSplitting();
  // Running the kill callback splits at once, without a fired vortex or the ten seconds.
  vortex->HitKillCallBack.Run(StandIn(kMiddle), nullptr);
  const Ref<SceneObject> small = Bearing("OrtexSplittingEntiy").at(0);
  const std::tuple<Vec3, double, Vec3> cases[] = {{{0, 0, -6}, 0, {0, 0, 9}}, {{8, 0, 3}, 0, {-12, 0, 4.5f}}};
  for (const auto& [at, share, velocity] : cases) {
    FixDice(share);
    // The stop clears the speed of the case before, so that the check sees the new turn alone.
    small->Require<RigidBody>().Stop();
    small->SetPosition({at.x, small->Position().y, at.z});
    RunFrames();
    EXPECT_NEAR(glm::distance(VelocityOf(small), velocity), 0, 0.1f) << ToString(at);
  }
}

TEST_F(VortexUpgrades, HitsPullNeighboursBlastByChanceAndChainFromWhereTheirClassesSay) {
  const Ref<SceneObject> at = StandIn(kMiddle);
  // The three stand at x 1, 2.5 and 4. The pull moves the first two by 1 towards x 0 and leaves
  // the last where it is.
  const Enemy hit = SpawnDummy(1, 3), neighbour = SpawnDummy(2.5f, 3), far = SpawnDummy(4, 3);
  Take(vortex, {.AdsorptionValue = 1, .AdsorptionRange = 2, .ScriptsName = "EnhancedEddyCurrent"});
  Take(vortex,
       {.TriggerProbability = 30, .ExplosionRange = 2, .ExplosionInjury = 15, .ScriptsName = "VortexArcPassiveOne"});
  vortex->HitAiCallBack.Run(at, hit);
  EXPECT_NEAR(hit->Position().x, 0, 1e-3);
  EXPECT_NEAR(neighbour->Position().x, 1.5f, 1e-3);
  EXPECT_EQ(far->Position().x, 4);
  EXPECT_EQ(DamageTo(hit), 0) << "a draw of 50 misses 30";
  // A draw equal to the chance of 30 succeeds, and the blast reaches the two that were pulled
  // together.
  FixDice(0.3);
  vortex->HitAiCallBack.Run(at, hit);
  EXPECT_EQ((std::array{DamageTo(hit), DamageTo(neighbour), DamageTo(far)}), (std::array{15, 15, 0}));

  FixDice(0.5);
  Take(vortex, {.TriggerSkill = 805, .ScriptsName = "VortexArcPassiveThere"});
  Take(vortex, {.TriggerSkill = 805, .ScriptsName = "SpatialTearing"});
  // Two hits bring one black hole, though they strike different enemies. The second hole comes
  // from DivisionHitCallBack, which is run with no enemy, so its script has to work without one.
  vortex->HitAiCallBack.Run(at, hit);
  vortex->HitAiCallBack.Run(at, far);
  RunSeconds(0.2f);
  EXPECT_EQ(Bearing("SmallBlackHoles").size(), 1) << "once in the battle";
  vortex->DivisionHitCallBack.Run(at, nullptr);
  RunSeconds(0.2f);
  EXPECT_EQ(Bearing("SmallBlackHoles").size(), 2) << "at a vortex's end";
}

TEST_F(VortexUpgrades, ALockRollsAtEachLevelAndOnceHookedStays) {
  const UpgradePtr card = MakeCard(vortex, {.PercentageChange = 10,
                                            .ProbabilityIncrement = 50,
                                            .TriggerSkill = 804,
                                            .ScriptsName = "ElectromagneticLocking"});
  // With a chance of 50, 0.6 misses and 0.4 hooks. The 0.9 afterwards neither unhooks nor hooks
  // again.
  for (const auto& [share, hooks] : {std::pair(0.6, 0), {0.4, 1}, {0.9, 1}}) {
    FixDice(share);
    card->SetData(false);
    EXPECT_EQ(vortex->HitAiCallBack.Count(), hooks) << share;
  }
  // The damage rises at each of the three levels, even where the roll failed: 110, 121, then 133.1
  // rounded up.
  EXPECT_EQ(vortex->DamageValue, 134);
  const Enemy enemy = SpawnDummy(0, 0);
  vortex->HitAiCallBack.Run(StandIn(kMiddle), enemy);
  RunSeconds(0.2f);
  EXPECT_EQ(Bearing("ElectromagneticDebris").size(), 1);
}

TEST_F(VortexUpgrades, RowsChangeTheirRecordsAsTheirClassesDo) {
  // An entry made for this test, which gives the row with TriggerSkill 4242 a record to change.
  GlobalSkillData::GreatMoveSkill[4242] = std::make_shared<BasicsSkill>();
  GlobalSkillData::GreatMoveSkill[4242]->SustainedTime = 3;
  const struct {
    // SustainedVariable counts in whole hundreds: 50 leaves 10 as it is, 100 doubles it to 20 and
    // then 40, and 250 adds twice the 3 to make 9. A negative PercentageChange leaves the damage
    // at 100, and 12.7 is cut to 12.
    AdvanceSkillBase row;
    int levels;
    int expected;
    std::function<int()> read;
  } cases[] = {
      {{.SustainedVariable = 50, .ScriptsName = "StagnantGrowthRate"}, 2, 10, [&] { return vortex->SustainedTime; }},
      {{.SustainedVariable = 100, .ScriptsName = "StagnantGrowthRate"}, 2, 40, [&] { return vortex->SustainedTime; }},
      {{.SustainedVariable = 250, .TriggerSkill = 4242, .ScriptsName = "BlackHoleMaintenance"},
       1,
       9,
       [] { return GlobalSkillData::GreatMoveSkill[4242]->SustainedTime; }},
      {{.PercentageChange = -10, .ScriptsName = "ArcStrengthening"}, 1, 100, [&] { return vortex->DamageValue; }},
      {{.FlightSpeed = 50, .PercentageChange = -10, .ScriptsName = "VortexAcceleration"},
       1,
       15,
       [&] { return vortex->FlightSpeed; }},
      {{.CallObjectRange = 50, .ScriptsName = "VortexArcPassiveFour"}, 1, 15, [&] { return vortex->CallAttackRange; }},
      {{.TargetNum = 5, .PercentageChange = 12.7f, .ScriptsName = "StrikeSlow"},
       1,
       12,
       [] { return GlobalCacheData::GetBasicsEffectData(8)->TakeDamageBonus; }},
  };
  for (const auto& [row, levels, expected, read] : cases) {
    // A new vortex per row keeps the rows apart. The readers look up the vortex member when they
    // are called, so they see this one.
    vortex = Hold(kVortex);
    Take(vortex, row, levels);
    EXPECT_EQ(read(), expected) << row.ScriptsName;
  }
}

TEST_F(VortexUpgrades, ASteamedVortexIsAsLargeAfterThreeLevelsAsAfterOne) {
  // The scale is set to 1.5 and not multiplied at each level, which would give 3.375. The second
  // shot shows that firing does not enlarge the record either.
  Take(vortex, {.SkillEntityScale = 50, .ScriptsName = "SteamExpansion"}, 3);
  for (int shot = 0; shot < 2; ++shot) Shoot(*vortex, {0, kFieldY, 10});
  for (const auto& each : Bearing("VortexArcAttack")) EXPECT_EQ(each->LocalScale(), Vec3(1.5f));
  EXPECT_EQ(vortex->EntiyScale, 1.5f);
}

}  // namespace
