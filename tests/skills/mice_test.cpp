/*
 * Follows a mouse from its shot through its latch on an enemy, its bites and its jumps to the next
 * victim, until it is back in its pool. The fixture gives the shared `mice` weapon round numbers
 * and counts its hit callbacks, which run at the latch; `RunUntilLatched` uses that count to stop
 * at the moment where many tests step in. There they move, kill or recycle the victim, or add
 * another enemy. Damage totals then show how many bites were left and who got them.
 */
#include "battle/pools.h"
#include "engine/audio/audio_source.h"
#include "skills/effects/basics_effect.h"
#include "support/weapon_test.h"

namespace {

using testing::ElementsAre;

constexpr int kMice = 7;
constexpr int kBleeding = 3;

class Mice : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    mice = Weapon(kMice);
    mice->DamageValue = 10;
    mice->CriticalHitDamage = 150;
    // The sustained time divided by the interval gives the number of bites: 3 / 1 = 3.
    mice->SustainedTime = 3;
    mice->DamageInterval = 1;
    // One jump, to an enemy at most 3 away.
    mice->EjectionNumber = 1;
    mice->EjectionDistance = 3;
    mice->Repel = 0;
    mice->Effects.clear();
    latches = CountCalls(mice->HitAiCallBack);
  }

  /// The damage of each frame in which the enemy took any, until the use has ended.
  std::vector<int> BitesUntilBack(const Ref<PoolUse>& use, const Enemy& enemy) {
    std::vector<int> bites;
    int total = 0;
    RunUntil([&] {
      // The exchange stores the new total and yields the old one, so the difference is this
      // frame's damage. Totals of 10, 20 and 30 are listed as 10, 10, 10. The handle is tested
      // first, as the enemy may be gone before the mouse is.
      if (enemy && DamageTo(enemy) > total) bites.push_back(DamageTo(enemy) - std::exchange(total, DamageTo(enemy)));
      return !use;
    });
    return bites;
  }

  /// Runs until the mouse has caught something.
  void RunUntilLatched() {
    // Compares with the count at the start, so that it also works for a second mouse in the same
    // test.
    const int before = *latches;
    RunUntil([&] { return *latches > before; });
  }

  SkillPtr mice;
  std::shared_ptr<int> latches;
};

TEST_F(Mice, EveryCriticalRaisesTheLaterBitesAndTheLatchsMultiplesCountToo) {
  FixDice(kAlwaysCritical);
  // Two uses with the same result show that the raised damage does not carry over into the next
  // one.
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    const Enemy enemy = SpawnDummy(0, 0);
    // The latch: 10 and 10 for 150's one whole hundred. Then each bite adds 150 % of the last, rounded up.
    EXPECT_THAT(BitesUntilBack(Fire(*mice, enemy->Position()), enemy), ElementsAre(50, 125, 313));
    GlobalData::ClearAI();
  }

  FixDice(kNeverCritical);
  const Enemy plain = SpawnDummy(0, 0);
  EXPECT_THAT(BitesUntilBack(Fire(*mice, plain->Position()), plain), ElementsAre(10, 10, 10));
}

TEST_F(Mice, BitesEveryThreeTenthsWhateverTheIntervalAndKnocksBackWithEffects) {
  mice->DamageInterval = 0.4f;
  mice->Repel = 4;
  mice->SetEffects(GlobalCacheData::GetBasicsEffectData(kBleeding));
  const Enemy enemy = SpawnDummy(0, 0);
  const auto mouse = Fire(*mice, enemy->Position());
  RunUntilLatched();
  EXPECT_TRUE(enemy->Object().GetByClassName("BleedOne")) << "the first bite is at the latch";
  // Read after the first bite, so that of the seven bites just the six later ones count in the
  // distance.
  const float startZ = enemy->Position().z;
  // 3 / 0.4 bites, truncated, each followed by 0.3 s; and then 0.1 s more.
  EXPECT_NEAR(SecondsUntilBack(mouse), 7 * 0.3f + 0.1f, 0.04f);
  EXPECT_NEAR(enemy->Position().z - startZ, 6 * 2.f, 0.01f) << "4 / 2 at each of the six later bites";
}

TEST_F(Mice, JumpsFromItsKillToTheNearestWithinRangeAndBitesItOnceForItsLastJump) {
  mice->SustainedTime = 6;
  mice->SkillCondition = 2;
  mice->SkillEffectID = 1;
  const auto followUps = CountCalls(mice->HitKillCallBack);
  // Its 10 points are gone with the first bite of 10, which forces the jump.
  const Enemy frail = SpawnDummy(0, 0, 10);
  // About 2.24 away from the first victim and so within the range of 3; the next one, at 4, is
  // not.
  const Enemy near = SpawnDummy(2, 1);
  const Enemy far = SpawnDummy(-4, 0);
  const auto mouse = Fire(*mice, frail->Position());
  SecondsUntilBack(mouse);
  // Time for a chain skill to appear and strike, if the kill had fired one.
  RunSeconds(1);
  EXPECT_EQ(DamageTo(near), 10);
  EXPECT_EQ(DamageTo(far), 0) << "its kill fires no chain";
  EXPECT_EQ(*followUps, 0);
  EXPECT_LT(glm::distance(mouse.LastPosition(), near->Position()), 0.6f);
}

TEST_F(Mice, WithNothingInRangeItSpendsItsJumpsBitingItsDeadVictim) {
  mice->SustainedTime = 6;
  mice->EjectionNumber = 2;
  const Enemy dying = SpawnDummy(0, 0);
  const Enemy far = SpawnDummy(5, 0);
  const auto mouse = Fire(*mice, dying->Position());
  RunUntilLatched();
  // Marked dead by hand, so it stays on the field and can still be bitten; the other enemy, 5
  // away, is out of range.
  dying->ai->IsDeath = true;
  SecondsUntilBack(mouse);
  EXPECT_EQ(DamageTo(far), 0);
  EXPECT_EQ(DamageTo(dying), 3 * 10) << "the first bite, and then one for each jump";
  // Biting on after a jump is no new latch, so the callback has run once.
  EXPECT_EQ(*latches, 1);
}

TEST_F(Mice, WithoutJumpsOrBitesItLetsGoATenthAfterTheLatch) {
  // No jumps in the first case; in the others no bites, as the interval is zero, negative, or
  // longer than the 3 s: 3 / 4 truncates to 0.
  for (const auto& [jumps, interval] : {std::pair{0, 1.f}, {1, 0.f}, {1, -1.f}, {1, 4.f}}) {
    SCOPED_TRACE(jumps);
    SCOPED_TRACE(interval);
    mice->EjectionNumber = jumps;
    mice->DamageInterval = interval;
    const Enemy enemy = SpawnDummy(0, 0);
    const auto mouse = Fire(*mice, enemy->Position());
    RunUntilLatched();
    EXPECT_NEAR(SecondsUntilBack(mouse), 0.1f, 0.03f);
    EXPECT_EQ(DamageTo(enemy), 0);
    GlobalData::ClearAI();
  }
}

TEST_F(Mice, AMouseThatCatchesNothingGoesBackAfterFifteenSeconds) {
  const auto mouse = Fire(*mice, {0, kFieldY, 5});
  EXPECT_NEAR(SecondsUntilBack(mouse), 15, 0.04f);
  // A second shot has the full fifteen seconds again.
  EXPECT_NEAR(SecondsUntilBack(Fire(*mice, {2, kFieldY, 5})), 15, 0.04f);
}

TEST_F(Mice, ASecondEnemyTouchingABusyMouseIsIgnored) {
  const Enemy first = SpawnDummy(0, 0);
  const auto mouse = Fire(*mice, first->Position());
  RunUntilLatched();
  // Placed on the mouse after the latch; earlier, it could have been caught itself.
  const Enemy second = SpawnDummy(0.2f, 0);
  SecondsUntilBack(mouse);
  EXPECT_EQ(DamageTo(first), 30);
  EXPECT_EQ(DamageTo(second), 0);
}

TEST_F(Mice, LeavesAVictimBackInItsPoolAloneAndSearchesOnWithinItsRange) {
  mice->SustainedTime = 6;
  const auto deaths = CountCalls(mice->DeathCallBack);
  // A victim taken from the field costs no jump, so five bites are left for the next; one that died costs the last.
  for (const auto& [died, bitesLeft] : {std::pair{false, 5}, {true, 1}}) {
    SCOPED_TRACE(died);
    const Enemy victim = SpawnDummy(0, -2);
    SceneObject& object = victim->Object();
    const auto mouse = Fire(*mice, victim->Position());
    RunUntilLatched();
    // Set before the recovery, since afterwards the handle no longer leads to an enemy.
    victim->ai->IsDeath = died;
    AIPoolUtility::Instance().RecoveryPool(object);
    const Enemy newcomer = SpawnDummy(6, 10);
    // The rest proves something only if the newcomer really stands on the victim's object: a mouse
    // that kept hold of the object would follow it to the far corner.
    ASSERT_EQ(&newcomer->Object(), &object);
    // About 1.8 from where the victim was, so within the range of 3.
    const Enemy bystander = SpawnDummy(1.5f, -1);
    RunFrames(3);
    EXPECT_LT(glm::distance(mouse->Position(), victim.LastPosition()), 0.8f) << "it stays where its victim was";
    SecondsUntilBack(mouse);
    EXPECT_EQ(DamageTo(newcomer), 0);
    EXPECT_EQ(newcomer->Position().z, 10);
    EXPECT_EQ(DamageTo(bystander), bitesLeft * 10);
    EXPECT_LT(glm::distance(mouse.LastPosition(), bystander->Position()), 0.6f);
    GlobalData::ClearAI();
  }
  EXPECT_EQ(*deaths, 0);

  // With nothing left in range, it goes at its next step.
  const Enemy lone = SpawnDummy(0, -2);
  const auto again = Fire(*mice, lone->Position());
  RunUntilLatched();
  AIPoolUtility::Instance().RecoveryPool(lone->Object());
  EXPECT_LT(SecondsUntilBack(again), 0.35f);
}

TEST_F(Mice, ItsChaseEndsWithItsUse) {
  const Enemy enemy = SpawnDummy(0, 0);
  const auto mouse = Fire(*mice, enemy->Position());
  RunUntilLatched();
  // The comma runs the move in each check and then answers whether the mouse is gone, so the enemy
  // is dragged to the right for the rest of the use.
  RunUntil([&] { return enemy->Object().Move({0.4f, 0, 0}), !mouse; });
  const Vec3 left = enemy->Position();
  const auto again = Fire(*mice, {-4, kFieldY, 0});
  RunSeconds(0.3f);
  // Thrown to the left; a chase left over from the first use would pull it to the enemy on the
  // right.
  EXPECT_LT(again->Position().x, -0.5f);
  EXPECT_GT(glm::distance(again->Position(), left), 4);
}

TEST_F(Mice, ItsThirdLobbyLevelSwitchesOnItsPassive) {
  const SkillPtr weapon = GlobalCacheData::GetBasicsSkillData(kMice, false);
  // Set before `Init`, after which the damage shows the passive: 13 * 1.15 = 14.95, rounded up to
  // 15.
  weapon->FoundationGrade = 3;
  weapon->Init();
  EXPECT_EQ(weapon->DamageValue, 15) << "13 and 15 % of it, rounded up";
}

}  // namespace
