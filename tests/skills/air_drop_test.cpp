/*
 * Checks the air drop from landing to return: it damages an area, seizes one enemy, sets off a
 * smaller blast around itself and strikes the seized enemy 0.3 seconds later, before its entity
 * goes back to the pool. The tests fire a weapon with fixed figures and follow the damage through
 * these stages, since the totals tell which have happened. One test runs the same course for the
 * fist, and others cover the ring of marks and an upgrade that launches further skills.
 */
#include "battle/pools.h"
#include "engine/scene/classes.h"
#include "skills/advanced_skill.h"
#include "support/weapon_test.h"

namespace {

using testing::ElementsAre;

constexpr int kAirDrop = 10;
constexpr int kMusket = 1;
constexpr int kFist = 281;

class AirDrop : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    drop = Weapon(kAirDrop);
    // The figures keep the sources of damage apart: 10 for the landing, 99 more if critical, and 4
    // for the blast, as 4.9 loses its fraction.
    drop->DamageValue = 10;
    drop->RangeInjury = 4.9f;
    drop->SkillRange = 2.2f;
    drop->CriticalHitDamage = 99;
    drop->Repel = 0;
  }

  /// Gives the weapon an upgrade that has no row of its own.
  void Take(int upgradeId, int triggerSkill = 0, int launches = 0) const {
    // The card goes straight among those already taken, so the offer plays no part.
    const auto upgrade = std::make_shared<AdvancedSkill>();
    upgrade->ID = upgradeId;
    upgrade->TriggerSkill = triggerSkill;
    upgrade->TriggerSkillNum = launches;
    drop->alreadyAdvanSkill.push_back(upgrade);
  }

  SkillPtr drop;
};

TEST_F(AirDrop, StrikesTheAreaThenSeizesOneEnemyAndBlastsAroundItselfAndItsAnimationEndsIt) {
  drop->Repel = 3;
  FixDice(kAlwaysCritical);
  const auto hits = CountCalls(drop->HitAiCallBack);
  std::vector<Enemy> split;
  drop->DivisionHitCallBack.Add([&](const Place&, const Enemy& enemy) { split.push_back(enemy); });
  // The second use shows that nothing of the first is left over. The hit count runs on, so it
  // equals the number of the use.
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    split.clear();
    // Seized, in reach and out of it.
    const std::vector enemies = {SpawnDummy(0, 0), SpawnDummy(2, 0), SpawnDummy(0, -2.5f)};
    const auto landed = Fire(*drop, enemies[0]->Position());
    // The landing's flat critical, at once.
    EXPECT_THAT(Damages(enemies), ElementsAre(109, 109, 0));
    RunUntil([&] { return *hits == use; });
    // The blow of 4 is never critical and reaches the seized enemy where it was pushed, 3 / 2 ahead.
    EXPECT_THAT(Damages(enemies), ElementsAre(113, 113, 0));
    EXPECT_THAT(split, ElementsAre(enemies[0], enemies[1]));
    EXPECT_FLOAT_EQ(enemies[0]->Position().z, 1.5f);
    // The seized enemy alone takes the late critical blow, 113 + 109.
    EXPECT_NEAR(SecondsUntil([&] { return DamageTo(enemies[0]) > 113; }), 0.3f, 0.03f);
    EXPECT_THAT(Damages(enemies), ElementsAre(222, 113, 0));
    RunFrames();
    EXPECT_EQ(landed->Position(), enemies[0]->Position() - Vec3(0, 0, 1.5f)) << "it does not follow";
    EXPECT_NEAR(SecondsUntilBack(landed), 1.0f, 0.05f);
    EXPECT_THAT(Damages(enemies), ElementsAre(222, 113, 0));
    GlobalData::ClearAI();
  }
  EXPECT_EQ(*hits, 2);
}

TEST_F(AirDrop, ABlowOfNoDamageStillFeedsTheSplitHitsAndADelayedBlowDiesWithTheDrop) {
  drop->RangeInjury = 0;
  const auto split = CountCalls(drop->DivisionHitCallBack);
  const auto deaths = CountCalls(drop->DeathCallBack);
  const std::vector enemies = {SpawnDummy(0, 0), SpawnDummy(-1.5f, 1)};
  const auto landed = Fire(*drop, enemies[0]->Position());
  RunUntil([&] { return *split > 0; });
  EXPECT_EQ(*split, 2);
  EXPECT_THAT(Damages(enemies), ElementsAre(10, 10));
  // The drop goes back before the 0.3 seconds are over, and its pending blow must go with it.
  SkillPoolUtility::Instance().RecoveryPool(landed->Object());
  RunSeconds(1);
  EXPECT_THAT(Damages(enemies), ElementsAre(10, 10)) << "the seized enemy's blow was still due";
  // A kill after the drop is gone is still reported, and once.
  Hit(enemies[0], 1'000'000);
  RunSeconds(1);
  EXPECT_EQ(*deaths, 1);
}

// A template may hand the drop, or the assistant's fist, an enemy that never touched it.
TEST_F(AirDrop, AHandedInEnemyIsCaughtWhereverItStandsAndSetsOffTheBlastAtOnce) {
  FixDice(kAlwaysCritical);
  struct Case {
    int weapon;
    std::string_view script;
    /// 10, and 250 critical: the drop adds two whole tens, the fist 250 flat.
    int blow;
  };
  for (const Case& c : {Case{kAirDrop, "AerialDeliveryAttack", 30}, Case{kFist, "FistJustice", 260}}) {
    SCOPED_TRACE(c.script);
    const SkillPtr weapon = Weapon(c.weapon);
    weapon->DamageValue = 10;
    weapon->CriticalHitDamage = 250;
    weapon->RangeInjury = 4.9f;
    weapon->SkillRange = 2.2f;
    weapon->Repel = 0;
    const auto hits = CountCalls(weapon->HitAiCallBack);
    const auto deaths = CountCalls(weapon->DeathCallBack);
    // It stands 6 from the landing, beyond the range of 2.2, so neither the landing nor the
    // entity's own catch reaches it.
    const Enemy caught = SpawnDummy(6, 0);
    const auto landed = Fire(*weapon, caught->Position() - Vec3(6, 0, 0));
    ASSERT_TRUE(landed);
    // In the blast's reach, but after the landing and out of the entity's own catch.
    const Enemy bystander = SpawnDummy(2, 0);
    RunFrames();
    ASSERT_EQ(*hits, 0);
    const Ref<Component> entity = landed->Object().GetByClassName(c.script);
    ASSERT_TRUE(entity);
    // Invoke takes its arguments as a run of std::any, here a single one that holds the enemy.
    const std::any enemy = caught;
    Classes::Require(c.script).Invoke(*entity, "Collider", {&enemy, 1});
    EXPECT_EQ(*hits, 1);
    EXPECT_THAT(Damages({caught, bystander}), ElementsAre(0, 4));
    EXPECT_NEAR(SecondsUntil([&] { return DamageTo(caught) > 0; }), 0.3f, 0.03f);
    EXPECT_THAT(Damages({caught, bystander}), ElementsAre(c.blow, 4));
    Hit(caught, 1'000'000);
    RunFrames();
    EXPECT_EQ(*deaths, 1);
    GlobalData::ClearAI();
    RunUntil([&] { return !landed; });
  }
}

TEST_F(AirDrop, LaysARingOfFiveUpToARangeOfTwoAndAHalfAndOfEightAbove) {
  for (const auto& [range, marks] : {std::pair{2.5f, 5}, {2.51f, 8}}) {
    SCOPED_TRACE(range);
    drop->SkillRange = range;
    const Vec3 at{1, kFieldY, 3};
    const auto landed = Fire(*drop, at);
    SceneObject& entity = landed->Object();
    EXPECT_TRUE(entity.Child(0).IsActiveSelf());
    for (int k = 1; k <= 8; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(entity.Child(k).IsActiveSelf(), k <= marks);
      if (k > marks) continue;
      // Five marks lie 72 degrees apart and eight lie 45, the first of them straight ahead, at a
      // distance equal to the range.
      const float angle = glm::radians(360.f / marks * (k - 1));
      const Vec3 expected = at + Vec3(std::sin(angle), 0, std::cos(angle)) * range;
      EXPECT_NEAR(glm::distance(entity.Child(k).Position(), expected), 0, 1e-4f);
    }
    SecondsUntilBack(landed);
  }
}

TEST_F(AirDrop, ItsUpgradeLaunchesTheTriggerSkillFromTheCommanderOnEveryDrop) {
  Take(1188, kMusket, 3);
  // Standing 5 from the drop's target, this enemy is out of its reach, so its damage comes from
  // the musket balls.
  const Enemy enemy = SpawnDummy(0, 4);
  // The drop is in flight too, hence the filter by skill ID.
  const auto musketBalls = [] {
    return std::ranges::count_if(InFlight<ISkillInit>(), [](const Ref<PoolUse>& use) {
      return use->Object().Get<ISkillInit>()->GetBasicsSkill()->ID == kMusket;
    });
  };
  for (int use = 1; use <= 2; ++use) {
    Fire(*drop, {3, kFieldY, 8});
    RunFrames(2);
    EXPECT_EQ(musketBalls(), 3) << use;
    // Balls still flying from the first use would be counted in the second.
    RunUntil([] { return InFlight().empty(); });
  }

  const int damage = DamageTo(enemy);
  EXPECT_GT(damage, 0);
  // The musket upgrade has to go first, or its balls would still fly and spoil the count of 0.
  drop->alreadyAdvanSkill.clear();
  Take(1188, 99'999, 3);
  const auto landed = Fire(*drop, {3, kFieldY, 8});
  RunFrames(2);
  EXPECT_EQ(musketBalls(), 0) << "there is no such skill";
  SecondsUntilBack(landed);
  EXPECT_EQ(DamageTo(enemy), damage);
}

}  // namespace
