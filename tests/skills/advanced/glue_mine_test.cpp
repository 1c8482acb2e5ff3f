/*
 * Checks the upgrade cards of weapon 8, a mine that waits for an enemy. CatchWithMine lays one on
 * a dummy and returns once the weapon's hit callbacks have run, and the first two tests then
 * follow the gel balls that the caught mine throws. The other tests need no catch: they take cards
 * and read the weapon, the laid mines, a second held weapon or the cached effect data. Where a
 * card depends on another weapon, that weapon is held before the card is taken.
 */
#include "engine/physics/rigid_body.h"
#include "skills/effects/basics_effect.h"
#include "support/upgrade_test.h"

namespace {

constexpr int kGlueMine = 8;
constexpr int kGelBomb = 3;

// In 32-bit floats, 30 % of 100 and 15 % of 100 round up to 31 and 16; 20 % and 40 % of 100 are whole.
const CardFigures kGlueMineFigures(
    kGlueMine, {
                   {1141, "TrajectoryCount=3"},
                   {1142, "DamageValue=224"},
                   {1143, "SkillRange=4 RangeInjury=113"},
                   {1144, "SkillRange=4.2 spawn=1"},
                   {1145, "NumberOfInjuries=4"},
                   {1146, "Repel=46 hit=1"},
                   {1147, "hit=1"},
                   {1148, "hit=2"},
                   {1149,
                    "cache.e3.PercentageBloodVolume=8 cache.e4.PercentageBloodVolume=8 effects=3 "
                    "e3.PercentageBloodVolume=8 hit=1"},
                   {1150, "DamageValue=120 cache.e11.Duration=4 cache.e12.Duration=5 cache.e42.Duration=6"},
                   {1151, "SkillCooldown=1.6"},
                   {1152, "DamageValue=180"},
                   {1153, "effects=17 hit=1"},
                   {8, "DamageValue=116"},
                   {1571, "effects=11 hit=1"},
               });

class GlueMineUpgrades : public UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    FixDice(0.999);
    mine = Hold(kGlueMine);
  }

  /// Places a mine on the enemy, and waits until it has caught it.
  void CatchWithMine(const Enemy& enemy) {
    // The counter is shared with the callback, which stays on the weapon after this method has
    // returned. A reference to a local would dangle at the next hit.
    const auto hits = std::make_shared<int>();
    mine->HitAiCallBack.Add([hits] { ++*hits; });
    Shoot(*mine, enemy->Position());
    RunUntil([&] { return *hits > 0; });
  }

  static Vec3 VelocityOf(const Ref<SceneObject>& piece) { return piece->Require<RigidBody>().Velocity(); }

  SkillPtr mine;
};

TEST_F(GlueMineUpgrades, ACaughtMineThrowsGelBallsAtItsNeighboursAndTheRestAlongTheirFacing) {
  const AdvanceSkillBase row = {.DerivedEntity = "Prefab/Skill/8/GelBall",
                                .NumberOfDivisions = 3,
                                .SplittingDistance = 2,
                                .FissionInjury = 10,
                                .ScriptsName = "AddAmmunitionDoubeling"};
  Take(mine, row);
  const Enemy source = SpawnDummy(0, 0), right = SpawnDummy(4, 0), left = SpawnDummy(-2, 3);
  // Neither of these two is a target. The first stands in the path of the ball that has none, the
  // second out of all three paths.
  const Enemy ahead = SpawnDummy(0.6f, 8), aside = SpawnDummy(6, -4);
  CatchWithMine(source);

  const auto balls = Bearing("GelSplittingEntiy");
  ASSERT_EQ(balls.size(), 3);
  // They are a physics step on their way.
  for (const auto& ball : balls)
    EXPECT_LT(glm::distance(ball->Position(), Vec3(0.6f, -0.63f, 0)), 0.11f) << "0.3 of 2 aside";
  // The balls start 0.6 to the right of the source, so the way to the dummy at 4 is 3.4 long. The
  // distance between the two velocities checks direction and speed at once.
  EXPECT_NEAR(glm::distance(VelocityOf(balls[0]), Normalized(Vec3(3.4f, 0, 0)) * 5.f), 0, 0.05);
  EXPECT_GT(glm::dot(balls[1]->Forward(), Normalized(Vec3(-2.6f, 0, 3))), 0.99) << "turned to its target";
  // With two targets for three balls the last one goes straight on. From x = 0.6 it reaches the
  // dummy at depth 8 after about 1.6 seconds.
  EXPECT_EQ(VelocityOf(balls[2]), Vec3(0, 0, 5));
  EXPECT_EQ(balls[2]->Rotation(), Quat());
  // The caught enemy is off the enemy layer while the balls leave it, and is back on it by the
  // end.
  EXPECT_EQ(source->Object().Layer(), 0);

  RunSeconds(3.1f);
  EXPECT_EQ(source->Object().Layer(), Layers::kEnemy);
  EXPECT_EQ(DamageTo(right), 10);
  EXPECT_EQ(DamageTo(left), 10);
  EXPECT_EQ(DamageTo(ahead), 10) << "no candidate, but in the way";
  EXPECT_EQ(DamageTo(aside), 0);
  for (const auto& ball : balls) EXPECT_FALSE(ball->IsActive() || ball->Get<IAdvanceSkill>());
}

TEST_F(GlueMineUpgrades, RefuelledBallsKeepTheirFacingAndWithoutNeighboursRollTowardTheWall) {
  // This row gives no SplittingDistance, and the balls start in line with the source.
  Take(mine, {.DerivedEntity = "Prefab/Skill/8/GelBall",
              .NumberOfDivisions = 2,
              .FissionInjury = 12,
              .ScriptsName = "LandmineRefueling"});
  // The neighbour is 3.5 from the source, straight toward the wall, so the aimed ball and the one
  // without a target take the same path and both strike it.
  const Enemy source = SpawnDummy(0, 5), behind = SpawnDummy(0, 1.5f);
  CatchWithMine(source);

  const auto balls = Bearing("GelSplittingEntiy");
  ASSERT_EQ(balls.size(), 2);
  // The aimed velocity is computed from two positions and gets a tolerance. The other is a fixed
  // direction and must match exactly.
  EXPECT_NEAR(glm::distance(VelocityOf(balls[0]), Vec3(0, 0, -5)), 0, 0.01f) << "at the one within 5";
  EXPECT_EQ(VelocityOf(balls[1]), Vec3(0, 0, -5));
  for (const auto& ball : balls) EXPECT_EQ(ball->Rotation(), Quat());
  RunSeconds(1.5f);
  EXPECT_EQ(DamageTo(behind), 2 * 12);
}

TEST_F(GlueMineUpgrades, ACooldownCutByAnotherWeaponsCooldownStopsAtZeroAndShowsAFullCharge) {
  const SkillPtr gelBomb = Hold(kGelBomb);
  gelBomb->SkillCooldown = 10;
  mine->SkillCooldown = 2.5f;
  // The cut is 10 % of the gel bomb's 10 seconds, and the minus sign does not turn it into a
  // raise: 2.5 - 1 = 1.5.
  const UpgradePtr card = Take(mine, {.AffectSkill = "3", .PercentChange = -10, .ScriptsName = "GelProcess"});
  EXPECT_FLOAT_EQ(mine->SkillCooldown, 1.5f) << "a second, whatever its own cooldown and the sign";
  // Each call adds a level. The second cut leaves 0.5 and the third would give -0.5, which is held
  // at zero.
  card->SetData(false);
  card->SetData(false);
  EXPECT_EQ(mine->SkillCooldown, 0);
  // The charge is read after a frame has run with the cooldown at zero.
  RunFrames();
  EXPECT_EQ(GlobalData::GetSkillTime().ValueOr(mine), 100);
  EXPECT_EQ(gelBomb->SkillCooldown, 10);
}

TEST_F(GlueMineUpgrades, EveryMineIsGrownFromTheFirstOnesSizeHoweverManyLevels) {
  const UpgradePtr card = Take(mine, {.SkillEntityScale = 20, .ScriptsName = "ExpansiveLandmines"});
  for (int level = 1; level <= 3; ++level) {
    // One mine is laid at each level, and no enemy is there to set it off, so all three can be
    // measured at the end.
    Shoot(*mine, {2.f * level, kFieldY, 5});
    if (level < 3) card->SetData(false);
  }
  const auto mines = Bearing("GlueMineAttack");
  ASSERT_EQ(mines.size(), 3);
  // A scale of 20 gives 1.2 at all levels. If the levels built on each other, the later mines
  // would be 1.44 and 1.728.
  for (const auto& each : mines) EXPECT_EQ(each->LocalScale(), Vec3(1.2f));
}

TEST_F(GlueMineUpgrades, RowsRoundAndRaiseAsTheirClassesDo) {
  // BlastingImpact rounds the raise itself up: 10 % of 2.5 is 0.25, which counts as 1 and gives
  // 3.5. ExpansiveLandmines does not round and builds on the current value: 2.5, 3.75, 5.625.
  // ImprovedGel names weapon 3 alone, so the mine keeps its 12.
  const RowCase cases[] = {
      {{.SkillRangeVariable = 10, .ScriptsName = "BlastingImpact"}, 1, &BasicsSkill::SkillRange, 3.5f},
      {{.PercentageChange = 10, .ScriptsName = "BlastingImpact"}, 1, &BasicsSkill::RangeInjury, 14},
      {{.ExplosionRangeVariable = 50, .ScriptsName = "ExpansiveLandmines"}, 2, &BasicsSkill::SkillRange, 5.625f},
      {{.RepelValue = 5, .ScriptsName = "GelRetardation"}, 2, &BasicsSkill::Repel, 55},
      {{.NumberOfAttacks = 2, .ScriptsName = "HeavyInjuryCenter"}, 2, &BasicsSkill::NumberOfInjuries, 2},
      {{.BallisticNumber = 0, .ScriptsName = "GlueMinePassiveThere"}, 1, &BasicsSkill::TrajectoryCount, 1},
      {{.AffectSkill = "3", .PercentageChange = 50, .ScriptsName = "ImprovedGel"}, 1, &BasicsSkill::DamageValue, 12},
  };
  ExpectRows(cases, [] {
    const SkillPtr weapon = Hold(kGlueMine);
    weapon->SkillRange = 2.5f;
    weapon->RangeInjury = 12;
    weapon->DamageValue = 12;
    return weapon;
  });
}

TEST_F(GlueMineUpgrades, StickyEffectsLastLongerOnEveryWeaponAndInTheCopiesStillToCome) {
  const SkillPtr gelBomb = Hold(kGelBomb);
  // Read before the card is taken, because the card changes this same cached entry.
  const float cached = GlobalCacheData::GetBasicsEffectData(12)->Duration;
  // Two levels add 4 seconds, 2 for each. The row holds no figure for it, so the step comes from
  // the script.
  Take(mine, {.ScriptsName = "StrengtheningViscosity"}, 2);
  ASSERT_EQ(gelBomb->Effects.size(), 1);
  // The weapon already in hand and the cached entry must both grow, or weapons held before and
  // after the card would differ.
  EXPECT_FLOAT_EQ(gelBomb->Effects[0]->Duration, cached + 4);
  EXPECT_FLOAT_EQ(GlobalCacheData::GetBasicsEffectData(12)->Duration, cached + 4);
}

}  // namespace
