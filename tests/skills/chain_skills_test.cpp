// The chain skills: strikes that another weapon's hit, kill or upgrade sets off where its enemy stands.

#include "battle/pools.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "support/weapon_test.h"

namespace {

constexpr int kMusket = 1;
constexpr int kPit = 801;
constexpr int kCurrent = 803;
constexpr int kDebris = 804;
constexpr int kBlackHole = 805;

class ChainSkills : public WeaponTest {
 protected:
  /// A musket whose kills fire `chainId` from the fallen enemy.
  static SkillPtr MusketChaining(int chainId) {
    const SkillPtr musket = Weapon(kMusket);
    musket->SkillCondition = 2;
    musket->SkillEffectID = chainId;
    // Without criticals the musket's own blow is the same in each use, which leaves the chain as
    // the thing compared.
    musket->CriticalHitChance = 0;
    return musket;
  }

  /// The chain's copy, as it is handed to its entity.
  static SkillPtr ChainIn(const Ref<PoolUse>& use) { return use->Object().Get<ISkillInit>()->GetBasicsSkill(); }
};

/// Both seize and strike alike: the first contact only, with the damage read before the hit callbacks, 0.3 s late.
class Seizing : public ChainSkills, public testing::WithParamInterface<int> {
 protected:
  // The numbers tell the two critical rules apart: a flat bonus gives 40 + 25 = 65, while a bonus
  // for each whole hundred would add nothing to 40.
  SkillPtr Plain() const {
    const SkillPtr chain = Weapon(GetParam());
    chain->DamageValue = 40;
    chain->CriticalHitDamage = 25;
    return chain;
  }
};

TEST_P(Seizing, StrikesItsFirstEnemyOnlyAfterADelayWithAFlatCriticalBonus) {
  for (const auto& [dice, damage] : {std::pair{kNeverCritical, 40}, std::pair{kAlwaysCritical, 65}}) {
    FixDice(dice);
    const SkillPtr chain = Plain();
    // Runs at the contact, before the delayed blow. Damage read after it would be 140 or more, so
    // 40 and 65 prove that the value was taken earlier.
    chain->HitAiCallBack.Add([&](const Place&, const Enemy&) { chain->DamageValue += 100; });
    const Enemy first = SpawnDummy(0, 1);
    // Only 0.1 from the first, so either may be touched first. The checks therefore add up the
    // damage of both.
    const Enemy second = SpawnDummy(0.1f, 1);
    const Ref<PoolUse> use = Fire(*chain, first->Position());
    const float struckAfter = SecondsUntil([&] { return DamageTo(first) + DamageTo(second) > 0; });
    EXPECT_NEAR(struckAfter, 0.3f, 0.04f);
    const int total = DamageTo(first) + DamageTo(second);
    SecondsUntilBack(use);
    EXPECT_EQ(DamageTo(first) + DamageTo(second), total) << "one enemy, once";
    EXPECT_EQ(total, damage);
    GlobalData::ClearAI();
  }
}

TEST_P(Seizing, RunsTheKillCallbacksOnceWhenItsBlowLeavesTheEnemyDead) {
  const SkillPtr chain = Plain();
  std::vector<std::pair<SceneObject*, SceneObject*>> kills;
  chain->HitKillCallBack.Add([&](const Place& from, const Enemy& enemy) {
    // The source is recorded as null if the place no longer leads to a pooled object, so the
    // comparison below also proves that the entity is still out when the callback runs.
    const Ref<PoolUse> source = from.As<PoolUse>();
    kills.emplace_back(source ? &source->Object() : nullptr, &enemy->Object());
  });
  // Health of 30 against a blow of 40: the blow itself kills.
  const Enemy frail = SpawnDummy(0, 1, 30);
  const Ref<PoolUse> use = Fire(*chain, frail->Position());
  // Both addresses are taken while the handles are live, as a handle turns empty once its object
  // is back in the pool.
  SceneObject* const entity = &use->Object();
  SceneObject* const victim = &frail->Object();
  SecondsUntilBack(use);
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0], std::pair(entity, victim));

  kills.clear();
  // Health of 100 survives the 40. The kill then comes from outside while the entity is still out,
  // and must not be credited to it.
  const Enemy sturdy = SpawnDummy(0, 1, 100);
  const Ref<PoolUse> again = Fire(*chain, sturdy->Position());
  RunUntil([&] { return DamageTo(sturdy) > 0; });
  Hit(sturdy, 1000);
  SecondsUntilBack(again);
  EXPECT_THAT(kills, testing::IsEmpty()) << "it did not kill";
}

TEST_P(Seizing, ForgetsAnEnemyThatIsBackInItsPoolAndSparesTheNewcomerOnItsObject) {
  const SkillPtr chain = Plain();
  const auto hits = CountCalls(chain->HitAiCallBack);
  const auto deaths = CountCalls(chain->DeathCallBack);
  const auto kills = CountCalls(chain->HitKillCallBack);
  const Enemy victim = SpawnDummy(0, 1);
  SceneObject& object = victim->Object();
  const Ref<PoolUse> use = Fire(*chain, victim->Position());
  // Stops at the contact, when the enemy is seized but the blow, 0.3 s later, is still due.
  RunUntil([&] { return *hits > 0; });
  victim->ai->IsDeath = true;
  AIPoolUtility::Instance().RecoveryPool(object);
  // With 10 health the newcomer would not survive a stray blow of 40, which the check that it is
  // still there would reveal.
  const Enemy next = SpawnDummy(5, 8, 10);
  // The premise of the test: the pool has handed out the same object again. On another object the
  // checks below would prove nothing.
  ASSERT_EQ(&next->Object(), &object);
  RunFrames(3);
  const Vec3 stayedAt = use->Position();
  EXPECT_LT(glm::distance(stayedAt, victim.LastPosition()), 0.6f);
  SecondsUntilBack(use);
  EXPECT_EQ(use.LastPosition(), stayedAt) << "no following the newcomer";
  ASSERT_TRUE(next);
  EXPECT_EQ(DamageTo(next), 0);
  // Killing the newcomer would set off any death callback still registered on the shared object.
  Hit(next, 1'000'000);
  RunFrames(2);
  EXPECT_EQ(*deaths + *kills, 0) << "nothing of the first enemy's carries over to the newcomer";
}

TEST_P(Seizing, FiresAsTheChainOfAKillAtTheNearestEnemyAndDoesTheSameAgain) {
  const SkillPtr musket = MusketChaining(GetParam());
  std::vector<int> damages;
  for (int use = 0; use < 2; ++use) {
    GlobalData::ClearAI();
    const Enemy frail = SpawnDummy(0, 0, 1);
    const Enemy behind = SpawnDummy(0.3f, 3);
    Fire(*musket, frail->Position());
    // Leaves time for the musket to kill and the chain to start, so that an empty field afterwards
    // means that the chain has ended too.
    RunSeconds(1.5f);
    RunUntil([] { return InFlight().empty(); });
    damages.push_back(DamageTo(behind));
  }
  // The enemy behind has taken the chain's damage alone, with nothing from the musket.
  EXPECT_EQ(damages[0], Weapon(GetParam())->DamageValue);
  EXPECT_EQ(damages[1], damages[0]);
}

TEST_P(Seizing, LeavesItsEntityAfterEightSecondsOfGameTimeWhenNoAnimationHasEndedIt) {
  const Ref<PoolUse> use = Fire(*Plain(), {0, kFieldY, 5});
  // The animation normally sends the entity back. With it off, only the limit of eight seconds is
  // left to act.
  use->Object().Child(0).Require<Animator>().SetEnabled(false);
  RunSeconds(7.9f);
  // At scale 0 the frames still run but game time stands. Were this second counted, the age would
  // be 8.9 and the skill gone.
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_TRUE(use->Object().Get<ISkillInit>()) << "a pause does not age it";
  Time::SetScale(1);
  // 7.9 + 0.2 = 8.1 seconds of game time, just past the limit.
  RunSeconds(0.2f);
  ASSERT_TRUE(use) << "its animation alone returns it";
  EXPECT_FALSE(use->Object().Get<ISkillInit>());
  // Nothing else would return the entity now that its animator is off.
  use->Return();
}

// Runs each Seizing test once for the pit and once for the current.
INSTANTIATE_TEST_SUITE_P(PitAndCurrent, Seizing, testing::Values(kPit, kCurrent));

class Debris : public ChainSkills {
 protected:
  void SetUp() override {
    ChainSkills::SetUp();
    debris = Weapon(kDebris);
    debris->DamageValue = 15;
    // Less than a hundred, so only a flat bonus can turn 15 into 23.
    debris->CriticalHitDamage = 8;
    debris->SustainedTime = 2;
  }

  SkillPtr debris;
};

TEST_F(Debris, LivesItsSustainedTimeAndDealsNoBlowWhenThatEndsFirst) {
  EXPECT_NEAR(SecondsUntilBack(Fire(*debris, {0, kFieldY, 5})), 2, 0.04f);
  // A life of zero ends before the 0.3 s delay of the blow has passed.
  debris->SustainedTime = 0;
  const Enemy enemy = SpawnDummy(0, 1);
  const Ref<PoolUse> use = Fire(*debris, enemy->Position());
  SecondsUntilBack(use);
  // Runs on beyond the moment at which the blow would have landed.
  RunSeconds(0.5f);
  EXPECT_EQ(DamageTo(enemy), 0);
}

TEST_F(Debris, StrikesItsFirstEnemyOnceWithAFlatBonusAndNeitherPushesNorChains) {
  // Push and chain are both set up here, so that their absence below is the skill's doing and not
  // for want of values.
  debris->Repel = 3;
  debris->SkillCondition = 2;
  debris->SkillEffectID = kPit;
  const auto deaths = CountCalls(debris->DeathCallBack);
  const auto followUps = CountCalls(debris->HitKillCallBack);
  for (const auto& [dice, damage] : {std::pair{kNeverCritical, 15}, std::pair{kAlwaysCritical, 23}}) {
    FixDice(dice);
    GlobalData::ClearAI();
    const Enemy first = SpawnDummy(0, 1, 100);
    // Marked as dying but not yet back in its pool, it must still be seized and struck.
    first->ai->IsDeath = true;
    const Enemy second = SpawnDummy(0.1f, 1);
    const Enemy bystander = SpawnDummy(5, 6);
    const Ref<PoolUse> use = Fire(*debris, first->Position());
    EXPECT_NEAR(SecondsUntil([&] { return DamageTo(first) > 0; }), 0.3f, 0.04f) << "a dying enemy is struck";
    SecondsUntilBack(use);
    EXPECT_EQ(DamageTo(first), damage);
    EXPECT_EQ(DamageTo(second), 0);
    EXPECT_EQ(first->Position().z, 1) << "no knock-back";
    // Death from outside is what runs the registered death callback, and is also the moment at
    // which a chain would fire.
    Hit(first, 1'000'000);
    RunSeconds(1);
    EXPECT_EQ(DamageTo(bystander), 0) << "no chain skill";
  }
  EXPECT_EQ(*followUps, 0);
  EXPECT_EQ(*deaths, 2) << "once for each use, at the death";
}

TEST_F(Debris, FollowsItsDeadEnemyUntilThatIsBackInItsPoolAndThenStaysPut) {
  // Its 10 health is less than the 15 of the blow, so it is dead by 0.5 s while its object is
  // still out.
  const Enemy victim = SpawnDummy(0, 1, 10);
  SceneObject& object = victim->Object();
  const Ref<PoolUse> use = Fire(*debris, victim->Position());
  RunSeconds(0.5f);
  ASSERT_FALSE(IsLive(victim));
  // Moving the dead enemy shows whether the debris still follows it.
  victim->Object().SetPosition({1, kFieldY, 2});
  RunFrames(2);
  EXPECT_LT(glm::distance(use->Position(), Vec3{1, kFieldY, 2}), 0.01f) << "it rides on the dying";

  AIPoolUtility::Instance().RecoveryPool(object);
  const Enemy next = SpawnDummy(-4, 8);
  ASSERT_EQ(&next->Object(), &object);
  RunFrames(3);
  const Vec3 stayedAt = use->Position();
  EXPECT_LT(glm::distance(stayedAt, Vec3{1, kFieldY, 2}), 0.01f);
  SecondsUntilBack(use);
  EXPECT_EQ(use.LastPosition(), stayedAt);
  EXPECT_EQ(DamageTo(next), 0);
}

class BlackHole : public ChainSkills {
 protected:
  void SetUp() override {
    ChainSkills::SetUp();
    hole = Weapon(kBlackHole);
    hole->DamageValue = 12;
    hole->CriticalHitDamage = 6;
    hole->SustainedTime = 2;
  }

  SkillPtr hole;
};

TEST_F(BlackHole, StrikesAtEveryEntryAndRegistersTheDeathCallbacksEachTime) {
  hole->Repel = 3;
  FixDice(kAlwaysCritical);
  const auto deaths = CountCalls(hole->DeathCallBack);
  const auto followUps = CountCalls(hole->HitKillCallBack);
  const Enemy enemy = SpawnDummy(0, 1);
  const Ref<PoolUse> use = Fire(*hole, enemy->Position());
  RunSeconds(0.2f);
  EXPECT_EQ(DamageTo(enemy), 18) << "the flat bonus";
  EXPECT_TRUE(use->Object().Require<AudioSource>().IsPlaying()) << "it sounds as it strikes";
  EXPECT_EQ(enemy->Position().z, 1) << "no knock-back";
  // Out of reach and back again makes a second entry, which brings the damage to 2 x 18.
  enemy->Object().SetPosition({4, kFieldY, 1});
  RunSeconds(0.2f);
  enemy->Object().SetPosition({0, kFieldY, 1});
  RunSeconds(0.2f);
  EXPECT_EQ(DamageTo(enemy), 36);
  // Three waits of 0.2 s are already spent from the life of 2.
  EXPECT_NEAR(SecondsUntilBack(use), 2 - 0.6f, 0.04f);
  Hit(enemy, 1'000'000);
  RunFrames(2);
  // One death, two calls: each entry registered the callback anew.
  EXPECT_EQ(*deaths, 2);
  EXPECT_EQ(*followUps, 0);
}

TEST_F(BlackHole, AKillAfterItIsBackInItsPoolStillFiresItsChainAndSoDoesTheNextUse) {
  hole->SkillCondition = 2;
  hole->SkillEffectID = kPit;
  std::vector<int> damages;
  for (int use = 0; use < 2; ++use) {
    GlobalData::ClearAI();
    const Enemy enemy = SpawnDummy(0, 1);
    // Three units beyond the hole's enemy, it is there for the pit that the kill sets off.
    const Enemy bystander = SpawnDummy(0.4f, 4);
    SecondsUntilBack(Fire(*hole, enemy->Position()));
    EXPECT_EQ(DamageTo(enemy), 12);
    // Only now does the enemy die, after the hole has gone back, so the chain cannot depend on the
    // hole still being out.
    Hit(enemy, 1'000'000);
    RunSeconds(1.5f);
    damages.push_back(DamageTo(bystander));
  }
  EXPECT_THAT(damages, testing::ElementsAre(Weapon(kPit)->DamageValue, Weapon(kPit)->DamageValue));
}

}  // namespace
