/*
 * Checks the ordinary bullet of weapon 1, and with it the parts that weapons share: the critical
 * forms, piercing, hit, death and chain hooks, bounces off the edge, explosions and the return to
 * the pool. The fixture keeps one `musket`, whose fields a test sets before it shoots. Most shots
 * go straight up the field, so enemies in a row at x = 0 are met in order of their z. What a shot
 * did is read from damage totals, callback counts and the bullet's last place.
 */
#include "battle/pools.h"
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/physics/rigid_body.h"
#include "skills/weapons/blow.h"
#include "support/weapon_test.h"

namespace {

class StandardHit : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    musket = Weapon(1);
    musket->DamageValue = 10;
  }

  /// Straight up the field, until the bullet is back in its pool.
  void ShootAhead() { SecondsUntilBack(Fire(*musket, {0, kFieldY, 5})); }

  SkillPtr musket;
};

TEST_F(StandardHit, CriticalFormsAddTheirOwnBonus) {
  using enum CriticalForm;
  FixDice(kAlwaysCritical);
  // The fixed dice decide alone here; the chance is zero and the roll is critical all the same.
  musket->CriticalHitChance = 0;
  // From a damage of 10: 55 percent is 5.5, so 15.5 becomes 16 or, truncated, 15. Multiples count
  // whole hundreds: 55 adds nothing, 250 adds twice 10. Flat adds the 55 itself.
  const std::tuple<CriticalForm, int, int> cases[] = {{Percent, 55, 16},  {TruncatedPercent, 55, 15},
                                                      {Multiple, 55, 10}, {Multiple, 250, 30},
                                                      {Flat, 55, 65},     {None, 55, 10}};
  for (const auto& [form, amount, expected] : cases) {
    musket->CriticalHitDamage = amount;
    const Blow blow = Blow(musket, nullptr, nullptr).Roll(form);
    EXPECT_EQ(blow.damage, expected);
    // A multiple form that adds nothing, as with 55, still counts as critical.
    EXPECT_EQ(blow.isCritical, form != None);
  }
}

TEST_F(StandardHit, PiercesAsManyAsItMayAndFollowsUpOnce) {
  // Two enemies may be pierced and the bullet ends in the next, so three are hit and the fourth is
  // spared.
  musket->PenetrationQuantity = 2;
  const auto hits = CountCalls(musket->HitAiCallBack);
  const auto followUps = CountCalls(musket->HitKillCallBack);
  const std::vector row = {SpawnDummy(0, -2), SpawnDummy(0, 1), SpawnDummy(0, 4), SpawnDummy(0, 7)};
  ShootAhead();
  EXPECT_THAT((std::array{DamageTo(row[0]), DamageTo(row[1]), DamageTo(row[2]), DamageTo(row[3])}),
              testing::ElementsAre(10, 10, 10, 0));
  // The hit callback runs for all three, the follow-up just once for the whole bullet.
  EXPECT_EQ(*hits, 3);
  EXPECT_EQ(*followUps, 1);
}

TEST_F(StandardHit, ADyingEnemyUsesUpPenetrationAndTakesNothing) {
  // One pierce allows two contacts. The dying enemy takes up the first, the second strikes, and
  // nothing is left for the third.
  musket->PenetrationQuantity = 1;
  const std::vector row = {SpawnDummy(0, -2), SpawnDummy(0, 1), SpawnDummy(0, 4)};
  row[0]->ai->IsDeath = true;
  ShootAhead();
  EXPECT_THAT((std::array{DamageTo(row[0]), DamageTo(row[1]), DamageTo(row[2])}), testing::ElementsAre(0, 10, 0));
}

TEST_F(StandardHit, AnEnemyKnockedAheadIsHitOnceButANewOneOnItsObjectIsHitToo) {
  musket->PenetrationQuantity = 9;
  musket->Repel = 6;
  // Runs before the damage is dealt: the first hit already does 10 + 5 = 15, and the next does 20.
  musket->SetHitAction([this] { musket->DamageValue += 5; });
  const Enemy first = SpawnDummy(0, -4);
  SceneObject& object = first->Object();
  const auto bullet = Fire(*musket, first->Position());
  // The enemy is pushed 6 / 2 = 3 ahead, from -4 to -1, so the bullet overtakes it again before it
  // gets here.
  RunUntil([&] { return bullet->Position().z > 2; });
  EXPECT_EQ(DamageTo(first), 15);
  EXPECT_FLOAT_EQ(first->Position().z, -1);

  // Done while the bullet is still flying, so that it meets a new enemy on an object that it has
  // already hit.
  AIPoolUtility::Instance().RecoveryPool(object);
  const Enemy second = SpawnDummy(0, 6);
  ASSERT_EQ(&second->Object(), &object);
  RunSeconds(0.5f);
  EXPECT_EQ(DamageTo(second), 20);
}

TEST_F(StandardHit, DeathActionsRunOncePerHitFromWhereTheBulletEnded) {
  std::vector<float> depths;
  // Uses the last place, as the bullet is back in its pool by the time the enemy dies.
  musket->SetDeathAction([&](const Place& bullet, const Enemy&) { depths.push_back(bullet.LastPosition().z); });
  const Enemy enemy = SpawnDummy(0, 3);
  ShootAhead();
  ShootAhead();
  // This one goes past the enemy and so leaves no entry: two hits, two depths.
  Fire(*musket, {-7, kFieldY, -6});
  EXPECT_THAT(depths, testing::IsEmpty());
  Hit(enemy, 1'000'000);
  RunSeconds(0.3f);
  EXPECT_THAT(depths, testing::ElementsAre(testing::FloatNear(2.4f, 0.6f), testing::FloatNear(2.4f, 0.6f)));
}

TEST_F(StandardHit, AKillFiresTheChainAfterTheBulletIsGone) {
  musket->SkillCondition = 2;
  musket->SkillEffectID = 1;
  SpawnDummy(0, 0, 10);
  // Five to the side of the straight shot, so its damage has to come from the chain.
  const Enemy bystander = SpawnDummy(5, 0);
  ShootAhead();
  RunSeconds(1);
  EXPECT_EQ(DamageTo(bystander), Weapon(1)->DamageValue);
}

TEST_F(StandardHit, TheTwinAddsAFlatBonusAndHonoursNoHooks) {
  FixDice(kAlwaysCritical);
  musket->DamageValue = 7;
  musket->CriticalHitDamage = 50;
  const Enemy enemy = SpawnDummy(0, 0);
  ShootAhead();
  // 50 percent of 7 is 3.5, and 10.5 rounds up to 11.
  EXPECT_EQ(DamageTo(enemy), 11);

  musket->ScriptName = "NewBallisticAttack";
  musket->Repel = 3;
  const auto hits = CountCalls(musket->HitAiCallBack);
  const auto followUps = CountCalls(musket->HitKillCallBack);
  ShootAhead();
  // The class named by the script adds the 50 flat: 7 + 50 = 57 on top of the earlier 11.
  EXPECT_EQ(DamageTo(enemy), 11 + 57);
  EXPECT_EQ(*hits + *followUps, 0);
  EXPECT_EQ(enemy->Position().z, 0);
}

TEST_F(StandardHit, ABulletLeavesTheEdgeAtSpeedTenAndLivesSixSeconds) {
  musket->changeEntiy = true;
  const auto bullet = Fire(*musket, {6, kFieldY, 0});
  EXPECT_FALSE(bullet->Object().Child(0).IsActive());
  EXPECT_TRUE(bullet->Object().Child(1).IsActive());
  RunSeconds(1);
  // Shot towards the right, so a negative x means that it has bounced off the edge.
  const Vec3 velocity = bullet->Object().Require<RigidBody>().Velocity();
  EXPECT_LT(velocity.x, 0);
  EXPECT_NEAR(glm::length(velocity), 10, 0.05f);
  // One second of the six has already run.
  EXPECT_NEAR(SecondsUntilBack(bullet), 5, 0.05f);
}

TEST_F(StandardHit, ExplosionsGoBackToTheirPool) {
  // The ground kind comes twice, so that it is also shown after one has gone back.
  for (const Explosion kind : {Explosion::Ground, Explosion::Air, Explosion::Ground}) {
    EXPECT_NEAR(SecondsUntilBack(ShowExplosion({1, 0, 1}, 2, kind).Get<PoolUse>()), 0.6f, 0.1f);
  }
}

TEST_F(StandardHit, ALateReturnEndsOnlyTheUseThatItWasMeantFor) {
  const auto first = Fire(*musket, {0, kFieldY, 5});
  SceneObject& object = first->Object();
  Animator& animator = *object.Add<Animator>();
  animator.controller = AnimationController::FromText(
      R"({"states": {"Live": {"on": {"Death": "Gone"}, "behaviours": ["SkillDeath"]}, "Gone": {}}})");
  // Leaving the state "Live" starts a delayed return, due after 2 s.
  animator.SetTrigger("Death");
  RunSeconds(1);
  // Ended by hand after 1 s, with that return still 1 s away.
  first->Return();

  const auto second = Fire(*musket, {0, kFieldY, 5});
  ASSERT_EQ(&second->Object(), &object);
  animator.SetTrigger("Death");
  // Two full seconds from its own trigger. If the old return could end this use, it would be over
  // after one.
  EXPECT_NEAR(SecondsUntilBack(second), 2, 0.1f);
}

}  // namespace
