/*
 * Checks the flight of the vortex, its strikes and effects, and what follows its end. Flight tests
 * let it roam or put it beyond an edge and read its velocity. The others mostly hold it still in
 * the middle of the field and bring enemies to it, so that an entry happens in a known frame. The
 * reference to its PoolUse turns empty when the vortex goes back, but its last position can still
 * be read, and later callbacks are compared with that.
 */
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "skills/effects/basics_effect.h"
#include "skills/weapons/vortex_arc_attack.h"
#include "support/weapon_test.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;

// The tolerance bounds the straight distance between the two points, not the difference on a
// single axis.
MATCHER_P2(Vec3Near, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

constexpr int kVortex = 15;
// Its x and z also serve as the spawn point of enemies, which therefore appear inside the held
// vortex.
constexpr Vec3 kMiddle{0, -0.6f, 3};

class Vortex : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    vortex = Weapon(kVortex);
    vortex->DamageValue = 9;
    vortex->CriticalHitDamage = 120;
    // With 0 no effect is put on an enemy, so a test that wants one sets the trigger itself.
    vortex->EffectTrigger = 0;
  }

  /// Set off, then stopped in the middle of the field, where it meets no edge.
  Ref<PoolUse> FireAndHold() {
    const auto use = Fire(*vortex, {0, kFieldY, 10});
    // The frame comes before the hold, so that the speed the vortex sets off with is there to be
    // stopped.
    RunFrames();
    Hold(use, kMiddle);
    return use;
  }
  // Stopping as well as moving means that a velocity read after the next frame can come only from
  // an edge.
  static void Hold(const Ref<PoolUse>& use, Vec3 at) {
    use->Object().Require<RigidBody>().Stop();
    use->Object().SetPosition(at);
  }
  static Vec3 VelocityOf(const Ref<PoolUse>& use) { return use->Object().Require<RigidBody>().Velocity(); }

  SkillPtr vortex;
};

TEST_F(Vortex, SetsOffAtFiveAlongTheDiagonalAndMirrorsItsPositionAtEachEdge) {
  const auto use = Fire(*vortex, {0, kFieldY, 10});
  RunFrames();
  // A speed of 5 split evenly over x and z is 5 / sqrt(2) = 3.535534 on each.
  EXPECT_THAT(VelocityOf(use), Vec3Near(Vec3(3.535534f, 0, 3.535534f), 1e-5f));
  ASSERT_TRUE(GlobalData::VortexObj);

  struct Case {
    Vec3 at;
    double share;
    Vec3 velocity;
  };
  // Each lean is 30 degrees: n = (0, 0.866, 0.5). Below 300 pixels from the bottom is off the screen too. The body
  // keeps its height, so y is dropped.
  const Case cases[] = {{{8, 0, 3}, 0.34, {-12, 0, -2.25f}},
                        {{-8, 0, 3}, 0, {12, 0, -2.25f}},
                        {{0, 0, -6}, 0, {0, 0, 4.5f}},
                        {{0, 0, 18}, 0, {0, 0, -13.5f}},
                        {{0, 0, -5.5f}, 0, {0, 0, 0}}};
  // In the four turning cases x comes back times -1.5 and z times -0.75: (8, 3) gives (-12,
  // -2.25), and z 18 gives -13.5. At z -5.5 there is no turn, so the velocity stays at the zero
  // that Hold left.
  for (const Case& each : cases) {
    SCOPED_TRACE(ToString(each.at));
    FixDice(each.share);
    Hold(use, each.at);
    RunFrames();
    EXPECT_THAT(VelocityOf(use), Vec3Near(each.velocity, 0.01f));
  }
  const SceneObject* axis = &*GlobalData::VortexObj;
  Fire(*vortex, {0, kFieldY, 10});
  EXPECT_EQ(&*GlobalData::VortexObj, axis) << "one for all vortices";
}

// Every turn at a side leaves z cos 2c + 0.6 sin 2c, so it sweeps the field's width in a band before the wall.
TEST_F(Vortex, SweepsTheWidthOfTheFieldBeforeTheWallAtItsHeightForItsWholeLife) {
  Random::Seed(7);
  const auto use = Fire(*vortex, {0, kFieldY, 10});
  const float height = use->Position().y;
  // The bounds start inverted, so the first position read replaces both.
  Vec3 low(1e9f), high(-1e9f);
  SecondsUntil([&] {
    // Tested before the position is read, since the reference is empty once the vortex has gone
    // back.
    if (!use) return true;
    low = glm::min(low, use->Position());
    high = glm::max(high, use->Position());
    return false;
  });
  EXPECT_EQ(low.y, height);
  EXPECT_EQ(high.y, height);
  EXPECT_THAT((std::array{low.x, high.x}), ElementsAre(FloatNear(-7.6f, 0.2f), FloatNear(7.6f, 0.2f)));
  EXPECT_THAT((std::array{low.z, high.z}), ElementsAre(FloatNear(-5.8f, 0.3f), FloatNear(2, 0.3f)));
}

TEST_F(Vortex, StrikesAtEveryEntryTheDyingTooWithTheMultipleCritical) {
  FixDice(kAlwaysCritical);
  const auto hits = CountCalls(vortex->HitAiCallBack);
  const auto use = FireAndHold();
  const Enemy enemy = SpawnDummy(kMiddle.x, kMiddle.z);
  RunFrames(2);
  EXPECT_EQ(DamageTo(enemy), 18) << "9 and 9 for each whole hundred of 120";
  // A strike needs an entry, so the enemy is taken out and brought back. The second entry counts
  // although the enemy is marked dying in between: 2 x 18 = 36.
  enemy->Object().Move({3, 0, 0});
  RunFrames(2);
  enemy->ai->IsDeath = true;
  enemy->Object().Move({-3, 0, 0});
  RunFrames(2);
  EXPECT_EQ(DamageTo(enemy), 36);
  EXPECT_EQ(*hits, 2);
}

TEST_F(Vortex, PutsItsEffectsOnTheLivingOrTheDeadAsItsTriggerSays) {
  vortex->SetEffects(GlobalCacheData::GetBasicsEffectData(7));
  const std::tuple<int, int, bool> cases[] = {
      {1, 100, true}, {1, 9, false}, {2, 9, true}, {2, 100, false}, {0, 100, false}};
  const auto use = FireAndHold();
  // Trigger 1 puts the effect on an enemy that survives the 9 damage, trigger 2 on one that dies
  // of it, and 0 on neither. A health of 9 is the exact edge: the strike kills.
  for (const auto& [trigger, health, isPut] : cases) {
    SCOPED_TRACE(testing::Message() << trigger << " " << health);
    vortex->EffectTrigger = trigger;
    const Enemy enemy = SpawnDummy(kMiddle.x, kMiddle.z, health);
    RunFrames(2);
    EXPECT_EQ(DamageTo(enemy), 9);
    EXPECT_EQ(enemy->basicseffect != nullptr, isPut);
    // Clears the field for the next case while the same vortex stays held, so the next dummy makes
    // an entry of its own.
    GlobalData::ClearAI();
    RunFrames();
  }
}

TEST_F(Vortex, EndsAfterItsTimeWithItsSplitHitsRechargesAndFollowsUpAtTenSeconds) {
  struct Case {
    int seconds;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {8, {"split 8 out"}}, {10, {"split 10 out", "follow-up 10 ended"}}, {12, {"follow-up 10 out", "split 12 out"}}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.seconds);
    const SkillPtr weapon = Weapon(kVortex);
    weapon->SustainedTime = each.seconds;
    std::vector<std::string> events;
    // Declared before the callbacks, which capture it by reference and look at it later, when Fire
    // has filled it.
    Ref<PoolUse> use;
    const long firedAt = Time::Frame();
    const auto note = [&](std::string what) {
      return [&, what](const Place& from, const Enemy& enemy) {
        EXPECT_EQ(enemy, nullptr);
        EXPECT_EQ(from.LastPosition(), use.LastPosition());
        // Whole seconds by integer division: at 60 frames a second, frames 600 to 659 all read as
        // 10. The last word tells whether the vortex was still out at the call.
        events.push_back(fmt::format("{} {} {}", what, (Time::Frame() - firedAt) / 60, use ? "out" : "ended"));
      };
    };
    weapon->DivisionHitCallBack.Add(note("split"));
    weapon->HitKillCallBack.Add(note("follow-up"));
    // Both are set to values that the end must undo: the weapon is free again and its recharge
    // starts from 0.
    weapon->startAttack = true;
    weapon->times = 99;
    use = Fire(*weapon, {0, kFieldY, 10});
    EXPECT_NEAR(SecondsUntilBack(use), each.seconds, 0.02f);
    // The follow-up has its own clock of 10 s, so in the 10 s case it comes just after the vortex
    // has gone. In the 8 s case the watch stops at about 9 s, before it is due.
    RunSeconds(1);
    EXPECT_EQ(events, each.events);
    EXPECT_FALSE(weapon->startAttack);
    EXPECT_EQ(weapon->times, 0);
  }
}

TEST_F(Vortex, AKillFiresTheChainFromWhereTheVortexEndedLongAfterIt) {
  vortex->SkillCondition = 2;
  vortex->SkillEffectID = 1;
  vortex->SustainedTime = 1;
  std::vector<Vec3> deaths;
  vortex->SetDeathAction([&](const Place& from, const Enemy&) { deaths.push_back(from.LastPosition()); });
  const auto use = FireAndHold();
  const Enemy enemy = SpawnDummy(kMiddle.x, kMiddle.z);
  SecondsUntilBack(use);
  EXPECT_EQ(DamageTo(enemy), 9);
  // The kill comes 2 s after the vortex went back, so the death action must work from the place
  // kept from its end.
  RunSeconds(2);
  // Spawned after the vortex has gone, so its damage can come only from the chain, one shot of
  // weapon 1.
  const Enemy bystander = SpawnDummy(4, 8);
  Hit(enemy, 1'000'000);
  RunSeconds(2);
  EXPECT_THAT(deaths, ElementsAre(Vec3Near(kMiddle, 0.01f)));
  EXPECT_EQ(DamageTo(bystander), Weapon(1)->DamageValue);
}

TEST_F(Vortex, ItsThirdLobbyLevelSwitchesOnItsPassive) {
  const SkillPtr weapon = GlobalCacheData::GetBasicsSkillData(kVortex, false);
  // Set before Init, which is where the grade turns into the passive's hit callback.
  weapon->FoundationGrade = 3;
  weapon->Init();
  EXPECT_EQ(weapon->HitAiCallBack.Count(), 1) << "its chance of a blast at each hit";
}

}  // namespace
