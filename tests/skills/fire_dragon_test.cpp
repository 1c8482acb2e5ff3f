#include "battle/pools.h"
#include "engine/core/game_time.h"
#include "framework/prefab_utility.h"
#include "skills/effects/basics_effect.h"
#include "support/weapon_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFireDragon = 6;
constexpr int kReflectionKey = kFireDragon + 200;

class FireDragon : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    dragon = Weapon(kFireDragon);
    dragon->DamageValue = 10;
    dragon->CriticalHitDamage = 250;
    dragon->Repel = 0;
    dragon->SkillRange = 0.4f;
    dragon->SustainedTime = 3;
    dragon->DamageInterval = 0.5f;
    dragon->ReflectBackCount = 0;
  }

  /// As if the upgrade that reflects had been taken.
  UpgradePtr GiveReflection() {
    const auto upgrade = std::make_shared<AdvancedSkill>();
    upgrade->ID = 1105;
    upgrade->DerivedEntityObj = PrefabUtility::GetSkillPrefab("Prefab/Skill/6/Reflection");
    dragon->alreadyAdvanSkill.push_back(upgrade);
    dragon->ReflectBackCount = 1;
    return upgrade;
  }

  Ref<PoolUse> FireAt(Vec3 at) {
    dragon->startAttack = true;
    return Fire(*dragon, at);
  }

  /// Whether `SetTime` has run since the last look.
  bool TakeRestart() { return !std::exchange(dragon->startAttack, true); }

  SkillPtr dragon;
};

TEST_F(FireDragon, StrikesEveryEnemyOnItsRaysOnceATickAndRechargesAfterItsTicks) {
  dragon->Repel = 3;
  const auto splits = CountCalls(dragon->DivisionHitCallBack);
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    // The middle one is crossed by all three rays; the last stands beside them.
    const std::vector enemies = {SpawnDummy(0, 2), SpawnDummy(0.4f, 6), SpawnDummy(2.5f, 4)};
    const auto beam = FireAt({0, kFieldY, 2});
    ASSERT_TRUE(beam);
    EXPECT_THAT(Damages(enemies), ElementsAre(10, 10, 0)) << "the first tick is at once";
    EXPECT_FLOAT_EQ(enemies[0]->Position().z, 3.5f) << "3 / 2 back";
    // Three ticks 0.5 s apart, then 0.2 s.
    EXPECT_NEAR(SecondsUntilBack(beam), 1.7f, 0.05f);
    EXPECT_THAT(Damages(enemies), ElementsAre(30, 30, 0));
    EXPECT_TRUE(TakeRestart());
    GlobalData::ClearAI();
  }
  EXPECT_EQ(*splits, 2) << "once for each beam";
}

TEST_F(FireDragon, BeamHasTheMultipleCriticalAndItsReflectionTheFlatOne) {
  FixDice(kAlwaysCritical);
  GiveReflection();
  dragon->SustainedTime = 2;
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    // The beam goes on past its aim to the reflector at the right; the other enemy is the reflection's.
    const std::vector enemies = {SpawnDummy(3, 0), SpawnDummy(-3, 10)};
    const auto beam = FireAt(enemies[0]->Position());
    const auto reflections = InFlightOf("FireReflect");
    ASSERT_EQ(reflections.size(), 1u);
    EXPECT_NEAR(reflections[0]->Position().x, 7.6f, 0.05f);
    EXPECT_THAT(Damages(enemies), ElementsAre(30, 260)) << "10 + 10 x 2, and 10 + 250";
    SecondsUntilBack(beam);
    SecondsUntilBack(reflections[0]);
    EXPECT_THAT(Damages(enemies), ElementsAre(60, 520));
    EXPECT_TRUE(TakeRestart());
    GlobalData::ClearAI();
  }
}

TEST_F(FireDragon, OnlyTheBeamKnocksBackAndBothPutEffectsOnTheLiving) {
  GiveReflection();
  dragon->SustainedTime = 1;
  dragon->Repel = 1;
  // A mark, which changes no number.
  dragon->SetEffects(GlobalCacheData::GetBasicsEffectData(15));
  const EffectPtr effect = dragon->Effects.front();
  // The beam's aim, one that its first tick kills on the way there, and the reflection's.
  const std::vector enemies = {SpawnDummy(3, 0), SpawnDummy(1.5f, -4.35f, 10), SpawnDummy(-3, 10)};
  const auto beam = FireAt(enemies[0]->Position());
  ASSERT_EQ(InFlightOf("FireReflect").size(), 1u);
  EXPECT_THAT(Damages(enemies), ElementsAre(10, 10, 10));
  EXPECT_FLOAT_EQ(enemies[0]->Position().z, 0.5f) << "1 / 2 back";
  EXPECT_FLOAT_EQ(enemies[2]->Position().z, 10);
  EXPECT_EQ(enemies[0]->basicseffect, effect);
  EXPECT_EQ(enemies[1]->basicseffect, nullptr);
  EXPECT_EQ(enemies[2]->basicseffect, effect);
  SecondsUntilBack(beam);
}

TEST_F(FireDragon, WithoutTheUpgradeThatReflectsItNeitherReflectsNorSweeps) {
  dragon->ReflectBackCount = 1;
  dragon->isRotate = true;
  const std::vector enemies = {SpawnDummy(3, 0), SpawnDummy(-3, 10)};
  const auto beam = FireAt(enemies[0]->Position());
  EXPECT_THAT(InFlightOf("FireReflect"), IsEmpty());
  const Quat turned = beam->Object().Rotation();
  RunSeconds(1);
  EXPECT_EQ(beam->Object().Rotation(), turned);
  // With the sweep it outlasts its ticks, until its timer.
  EXPECT_NEAR(SecondsUntilBack(beam), 2, 0.05f);
  EXPECT_TRUE(TakeRestart());
  EXPECT_THAT(Damages(enemies), ElementsAre(30, 0));
}

TEST_F(FireDragon, SweepsWithItsReflectionAndReaimsEveryInterval) {
  GiveReflection();
  dragon->isRotate = true;
  const std::vector enemies = {SpawnDummy(3, 0), SpawnDummy(-3, 10), SpawnDummy(-1, 5)};
  const auto beam = FireAt(enemies[0]->Position());
  const auto reflection = InFlightOf("FireReflect").at(0);
  RunFrames(2);
  EXPECT_EQ(reflection->Object().Parent(), Ref<SceneObject>(beam->Object()));
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames();
    const Vec3 up = beam->Object().Up();
    EXPECT_LE(std::abs(glm::degrees(std::atan2(up.x, up.z))), 30.01f);
  }
  EXPECT_GT(DamageTo(enemies[2]), 0) << "a re-aim finds the enemy it has not struck";
  EXPECT_NEAR(SecondsUntilBack(beam), 2, 0.05f);
  EXPECT_FALSE(reflection) << "back with the beam";
  EXPECT_TRUE(TakeRestart());
}

TEST_F(FireDragon, ReaimsAtTheEnemyNearestToTheCommanderAlsoInItsLastFrame) {
  GiveReflection();
  dragon->isRotate = true;
  dragon->SustainedTime = 1;
  dragon->DamageInterval = 1;
  // The first two are the beam's and the reflection's; then one nearest to the commander, and one to the origin.
  const std::vector enemies = {SpawnDummy(3, 0), SpawnDummy(-3, 10), SpawnDummy(-6, -3.5f), SpawnDummy(1.5f, 1.5f)};
  const auto beam = FireAt(enemies[0]->Position());
  // Without its reflection the beam still sweeps, and only its own re-aim can strike the other two.
  CallUtility::Instance().RecoveryPool(InFlightOf("FireReflect").at(0)->Object(), true);
  // Its single re-aim falls due in the frame in which its time is up.
  EXPECT_NEAR(SecondsUntilBack(beam), 1, 0.02f);
  EXPECT_THAT(Damages(enemies), ElementsAre(10, 10, 10, 0));
}

TEST_F(FireDragon, TicksOutlastItsTimerAtSpeedAndItRechargesOnce) {
  dragon->DamageInterval = 1;
  Time::SetScale(1.8f);
  const Enemy enemy = SpawnDummy(0, 2);
  const auto beam = FireAt(enemy->Position());
  EXPECT_NEAR(SecondsUntilBack(beam), 3 / 1.8f, 0.05f);
  EXPECT_TRUE(TakeRestart());
  EXPECT_EQ(DamageTo(enemy), 20);
  RunSeconds(1);
  EXPECT_EQ(DamageTo(enemy), 30) << "the last tick still strikes";
  RunSeconds(1);
  EXPECT_EQ(DamageTo(enemy), 30);
  EXPECT_FALSE(TakeRestart());
}

TEST_F(FireDragon, EndTimerLeavesAReflectionThatServesAnotherUse) {
  const UpgradePtr upgrade = GiveReflection();
  dragon->SustainedTime = 2;
  dragon->DamageInterval = 1;
  const std::vector enemies = {SpawnDummy(3, 0), SpawnDummy(-3, 10)};
  const auto beam = FireAt(enemies[0]->Position());
  SceneObject& reflection = InFlightOf("FireReflect").at(0)->Object();
  CallUtility::Instance().RecoveryPool(reflection, true);
  SceneObject& again = CallUtility::Instance().GetPrefabInID({}, {}, kReflectionKey, upgrade);
  ASSERT_EQ(&again, &reflection);
  const Ref<PoolUse> other = again.Get<PoolUse>();
  EXPECT_NEAR(SecondsUntilBack(beam), 2, 0.05f) << "its timer, before its ticks";
  EXPECT_TRUE(other);
  EXPECT_TRUE(again.IsActiveSelf());
}

TEST_F(FireDragon, AimsWithoutADirectionStrikeNothing) {
  const Enemy enemy = SpawnDummy(0, -6);
  const auto splits = CountCalls(dragon->DivisionHitCallBack);
  for (const bool atZero : {true, false}) {
    SCOPED_TRACE(atZero);
    const Vec3 firingPoint = GlobalData::Player->Position();
    // At the origin it fires nothing; at its own spot its side rays have no direction and its middle one points down.
    const auto beam = FireAt(atZero ? Vec3() : Vec3(firingPoint.x, kFieldY, firingPoint.z));
    EXPECT_NEAR(SecondsUntilBack(beam), atZero ? 3 : 1.7f, 0.05f);
    EXPECT_TRUE(TakeRestart());
  }
  EXPECT_EQ(DamageTo(enemy), 0);
  EXPECT_EQ(*splits, 0);
}

TEST_F(FireDragon, ARayThatCrossesOnlyAReflectorRunsTheSplitHitCallbacksOnce) {
  const auto splits = CountCalls(dragon->DivisionHitCallBack);
  SecondsUntilBack(FireAt({5, kFieldY, 0}));
  EXPECT_EQ(*splits, 1);
}

TEST_F(FireDragon, TheBattleEndsItsTicksAndParksItsReflection) {
  GiveReflection();
  dragon->SustainedTime = 10;
  const std::vector enemies = {SpawnDummy(3, 0), SpawnDummy(-3, 10)};
  FireAt(enemies[0]->Position());
  ASSERT_EQ(InFlightOf("FireReflect").size(), 1u);
  RunFrames(10);
  EndBattle();
  EXPECT_THAT(InFlight(), IsEmpty());
  StartArena();
  const std::vector again = {SpawnDummy(3, 0), SpawnDummy(-3, 10)};
  RunSeconds(6);
  EXPECT_THAT(Damages(again), ElementsAre(0, 0));
}

}  // namespace
