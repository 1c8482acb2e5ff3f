/*
 * Throws a net and checks its two ways of doing damage: one delayed blow to the enemy that it
 * catches and rides, and the strikes of the strands fanned out around it. The callback count
 * `catches` marks the moment of the catch; enemies meant for the strands are spawned after it, so
 * that the net cannot catch them instead. `WithoutFan` leaves the blow alone to be measured. Some
 * tests throw again with the same pooled object, which keeps its strands, or put a new enemy on
 * the caught one's object.
 */
#include "battle/pools.h"
#include "skills/advanced_skill.h"
#include "support/weapon_test.h"

namespace {

using testing::ElementsAre;

constexpr int kNet = 12;
/// Another kind than the dummies'.
constexpr int kBeetle = 2;

class Net : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    net = Weapon(kNet);
    net->DamageValue = 30;
    net->RangeInjury = 2.9f;
    // Just under a whole hundred: the catch, which counts hundreds, gains nothing from a critical,
    // while a strand adds the full 99.
    net->CriticalHitDamage = 99;
    net->Repel = 0;
    // The strands run them too.
    catches = CountCalls(net->HitAiCallBack);
  }

  /// Without the fan, whose strands would strike too.
  void WithoutFan() const { net->RangeType = 0; }

  static Enemy StandingBeetle(float x, float z) {
    const Enemy beetle = Spawn(kBeetle, x, z);
    // Stands still and outlives any number of strikes here, so that place and damage stay
    // readable.
    beetle->ai->Speed = 0;
    beetle->ai->HP = beetle->ai->MaxHP = 1'000'000;
    return beetle;
  }

  // A quaternion and its negative are the same turn, hence the absolute value. The product is the
  // cosine of half the angle between the two, so the limit lets through about 0.16 degrees.
  static bool IsTurned(Quat turn, Vec3 euler) { return std::abs(glm::dot(turn, FromEuler(euler))) > 1 - 1e-6f; }

  /// A throw from a launcher at that place.
  Ref<PoolUse> ThrowFrom(Vec3 launcher) {
    const Ref<SceneObject> point = SceneObject::Create("Launcher");
    point->SetPosition(launcher);
    // The new throw is found by comparison: it is the use in flight now that was not there before
    // the attack. If there is none, the result is null.
    const auto before = InFlight<ISkillInit>();
    net->Attack({0, kFieldY, 0}, Place(*point), 0);
    for (const Ref<PoolUse>& use : InFlight<ISkillInit>()) {
      if (std::ranges::find(before, use) == before.end()) return use;
    }
    return nullptr;
  }

  SkillPtr net;
  std::shared_ptr<int> catches;
};

TEST_F(Net, CatchesTheFirstEnemyRidesItAndStrikesItLaterWithTheMultipleCriticalFixedBeforeItsCallbacks) {
  WithoutFan();
  net->Repel = 3;
  net->CriticalHitDamage = 150;
  FixDice(kAlwaysCritical);
  // Runs at the catch, 0.3 s before the blow. A blow worked out only when it lands would carry the
  // extra 1000.
  net->HitAiCallBack.Add([this] { net->DamageValue += 1000; });
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    // Undoes what the callback added in the pass before.
    net->DamageValue = 30;
    const Enemy victim = SpawnDummy(1, -1);
    const auto thrown = Fire(*net, victim->Position());
    EXPECT_EQ(thrown->Position(), Vec3(0, -9.34f, -8.7f)) << "at the launcher, far below the action";
    RunUntil([&] { return *catches == use; });
    // Arrives after the catch, near the spot where it happened, and must be spared.
    const Enemy late = SpawnDummy(-1, -1);
    // From x = 1 to x = 3, where the net is expected a few lines below because it rides its
    // victim.
    victim->Object().Move({2, 0, 0});
    EXPECT_NEAR(SecondsUntil([&] { return DamageTo(victim) > 0; }), 0.3f, 0.03f);
    // One whole hundred of 150: 30 and 30, and no knock-back.
    EXPECT_THAT(Damages({victim, late}), ElementsAre(60, 0));
    EXPECT_FLOAT_EQ(victim->Position().z, -1);
    RunFrames();
    EXPECT_NEAR(thrown->Position().x, 3, 0.01f);
    EXPECT_NEAR(SecondsUntilBack(thrown), 1.2f, 0.05f) << "its animation ends it 1.5 s after the catch";
    EXPECT_THAT(Damages({victim, late}), ElementsAre(60, 0));
    GlobalData::ClearAI();
  }
  EXPECT_EQ(*catches, 2);

  net->CriticalHitDamage = 99;
  // The callback has raised the damage again, so it is set back before the last throw.
  net->DamageValue = 30;
  const Enemy victim = SpawnDummy(0, 0);
  SecondsUntilBack(Fire(*net, victim->Position()));
  EXPECT_EQ(DamageTo(victim), 30) << "99 is no whole hundred";
}

TEST_F(Net, WaitsThreeSecondsAtMostForAnEnemy) {
  const auto thrown = Fire(*net, {0, kFieldY, 12});
  EXPECT_NEAR(SecondsUntilBack(thrown), 3, 0.05f);
  EXPECT_EQ(*catches, 0);
}

TEST_F(Net, LaysItsFanAtTheLaunchersPlaceInLocalTermsAndMakesMissingStrandsWhenTheirCountRises) {
  const auto turnedBy = [](const SceneObject& entity, const std::vector<float>& degrees) {
    // The first child is the hidden one and has no angle, so there is one child more than degrees,
    // and strand i is compared with entry i - 1.
    if (entity.ChildCount() != std::ssize(degrees) + 1) return false;
    for (int i = 1; i < entity.ChildCount(); ++i) {
      if (!IsTurned(entity.Child(i).LocalRotation(), {0, 0, degrees[i - 1]})) return false;
    }
    return true;
  };
  auto thrown = ThrowFrom({2, kFieldY, -8.7f});
  SceneObject& entity = thrown->Object();
  ASSERT_EQ(entity.ChildCount(), 6);
  EXPECT_FALSE(entity.Child(0).IsActiveSelf());
  for (int i = 1; i <= 5; ++i) {
    EXPECT_TRUE(entity.Child(i).IsActiveSelf());
    EXPECT_EQ(entity.Child(i).LocalPosition(), Vec3(2, 0, -8.7f));
  }
  // Five strands spread over 180 degrees in four steps of 45.
  EXPECT_TRUE(turnedBy(entity, {0, 45, 90, 135, 180}));
  EXPECT_TRUE(IsTurned(entity.LocalRotation(), {90, 40, 0}));
  SecondsUntilBack(thrown);

  // Three more than the object has: they are made and added to the five, giving 1 + 8 = 9
  // children.
  net->generateCount = 8;
  const auto upgrade = std::make_shared<AdvancedSkill>();
  upgrade->ID = 1222;
  net->alreadyAdvanSkill.push_back(upgrade);
  thrown = ThrowFrom({0, kFieldY, -8.7f});
  ASSERT_EQ(&thrown->Object(), &entity) << "its strands stay with it in its pool";
  ASSERT_EQ(entity.ChildCount(), 9);
  // With this upgrade the eight strands span 120 degrees in seven steps of about 17.14.
  const float step = 120.f / 7;
  EXPECT_TRUE(turnedBy(entity, {0, step, 2 * step, 3 * step, 4 * step, 5 * step, 6 * step, 7 * step}));
  EXPECT_TRUE(IsTurned(entity.LocalRotation(), {90, 60, 0}));
  EXPECT_EQ(entity.Child(8).LocalPosition(), Vec3(0, 0, -8.7f));
  // At the wall, 9.34 - 8.7 below the net.
  EXPECT_NEAR(entity.Child(8).Position().y, -0.64f, 1e-4f);
  SecondsUntilBack(thrown);

  net->generateCount = 1;
  SecondsUntilBack(ThrowFrom({0, kFieldY, -8.7f}));
  EXPECT_EQ(entity.ChildCount(), 9) << "a fan of one is refused";
}

TEST_F(Net, EachStrandStrikesOneEnemyOfEachKindWithTheFlatCriticalAndPushesItAtOnce) {
  FixDice(kAlwaysCritical);
  const Enemy victim = SpawnDummy(0, 0);
  auto thrown = Fire(*net, victim->Position());
  RunUntil([&] { return *catches > 0; });
  // The strands go with the net: to the right, ahead and to the left of it, 45 degrees apart.
  const std::vector ahead = {StandingBeetle(0, 2.2f), StandingBeetle(0, 2.9f)};
  const Enemy right = StandingBeetle(2.2f, 0);
  SecondsUntilBack(thrown);
  // 2 of 2.9, and 99: the catch's 99 is no whole hundred, and all five strands reach the victim.
  EXPECT_EQ(DamageTo(victim), 30 + 5 * 101);
  EXPECT_EQ(DamageTo(right), 101);
  EXPECT_THAT(Damages(ahead), testing::UnorderedElementsAre(101, 0)) << "one strand, one beetle";

  FixDice(kNeverCritical);
  GlobalData::ClearAI();
  net->Repel = 2;
  const Enemy second = SpawnDummy(0, 0);
  thrown = Fire(*net, second->Position());
  const int before = *catches;
  RunUntil([&] { return *catches > before; });
  // The strands push the victim, and the net goes with it.
  RunSeconds(0.5f);
  // Measured from where the strands have pushed the victim by now, so that the beetle stands
  // beside the net and not beside its old place.
  const Vec3 by = second->Position() + Vec3(2.2f, 0, 0);
  const Enemy pushed = StandingBeetle(by.x, by.z);
  // Stops in the frame of the first push, which has to come while the damage is still zero.
  RunUntil([&] { return pushed->Position().z != by.z; });
  EXPECT_EQ(DamageTo(pushed), 0) << "pushed before its blow";
  SecondsUntilBack(thrown);
  EXPECT_GT(DamageTo(pushed), 0) << "by each strand that it met";

  // Zero switches the strands to the weapon's own 30, so the victim takes 30 + 150 = 180.
  net->RangeInjury = 0;
  net->Repel = 0;
  GlobalData::ClearAI();
  const Enemy third = SpawnDummy(0, 0);
  SecondsUntilBack(Fire(*net, third->Position()));
  EXPECT_EQ(DamageTo(third), 30 + 5 * 30) << "without a range injury, the weapon's damage";
}

TEST_F(Net, StaysWhereItsEnemyWasBackInItsPoolAndSparesTheNewcomerOnItsObject) {
  const Enemy victim = SpawnDummy(1, -2);
  SceneObject& object = victim->Object();
  const auto thrown = Fire(*net, victim->Position());
  RunUntil([&] { return *catches > 0; });
  // Marked dead and returned before the next spawn, which can then take over the same object.
  victim->ai->IsDeath = true;
  AIPoolUtility::Instance().RecoveryPool(object);
  // Ten points only: a blow of 30 meant for the old victim would kill it, and the handle tested at
  // the end would be empty.
  const Enemy next = SpawnDummy(-5, 10, 10);
  ASSERT_EQ(&next->Object(), &object);
  // A few frames in which a net that still followed the object would move to the newcomer.
  RunFrames(3);
  const Vec3 stayedAt = thrown->Position();
  EXPECT_LT(glm::distance(stayedAt, victim.LastPosition()), 0.01f);
  SecondsUntilBack(thrown);
  EXPECT_EQ(thrown.LastPosition(), stayedAt);
  ASSERT_TRUE(next) << "struck down";
  EXPECT_EQ(DamageTo(next), 0);
}

}  // namespace
