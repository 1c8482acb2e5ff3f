/*
 * Fires weapon 5 at dummies and checks its path, its damage, the order of push, damage and death
 * callbacks, and the effects that the fire wheel adds. The fixture sets the weapon's numbers
 * before each test, so that expected damage can be worked out from 7 and a critical of 100. Two
 * tests repeat their shot in a loop and clear the enemies after each round, so that anything the
 * first use left behind would show in the second.
 */
#include "skills/effects/basics_effect.h"
#include "support/weapon_test.h"

namespace {

using testing::ElementsAre;

constexpr int kBulldozer = 5;
constexpr int kFireWheel = 1090;

class Bulldozer : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    dozer = Weapon(kBulldozer);
    dozer->DamageValue = 7;
    dozer->CriticalHitDamage = 100;
    dozer->Repel = 0;
    dozer->FlightSpeed = 8;
  }

  // The card carries nothing but its ID, so ownership has to be recognised by that alone. Each
  // call adds another card.
  void OwnFireWheel() const {
    const auto card = std::make_shared<AdvancedSkill>();
    card->ID = kFireWheel;
    dozer->alreadyAdvanSkill.push_back(card);
  }

  // Overwrites the ID after spawning; enemies that share one count as the same kind when effects
  // are handed out.
  static Enemy OfKind(int kind, float x, float z) {
    const Enemy enemy = SpawnDummy(x, z);
    enemy->ai->ID = kind;
    return enemy;
  }

  SkillPtr dozer;
};

TEST_F(Bulldozer, RunsOverEveryEnemyInItsLaneOnceWithTheMultipleCriticalAndLeavesAtTheFarEnd) {
  FixDice(kAlwaysCritical);
  dozer->Repel = 3;
  // This counter runs on through both uses, hence the expected 3 x use below.
  const auto hits = CountCalls(dozer->HitAiCallBack);
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    // Three stand in the lane at x 1; the fourth, 2.5 to the side, is the control that must stay
    // unhurt.
    const std::vector lane = {SpawnDummy(1, 2), SpawnDummy(1, 5), SpawnDummy(1, 8), SpawnDummy(3.5f, 5)};
    lane[1]->ai->IsDeath = true;
    const auto dozing = Fire(*dozer, lane[0]->Position());
    ASSERT_TRUE(dozing);
    EXPECT_NEAR(dozing->Position().x, 1, 0.01f);
    EXPECT_FLOAT_EQ(dozing->Position().y, -0.15f);
    const float seconds = SecondsUntilBack(dozing);
    EXPECT_LT(seconds, 12.5f) << "the wall at the far end";
    EXPECT_GT(dozing.LastPosition().z, 18);
    // 7 + 7 x 1, once each although each is pushed on ahead of it; the dying too.
    EXPECT_THAT(Damages(lane), ElementsAre(14, 14, 14, 0));
    // Half of Repel is added to the start of 2. A second push would leave the enemy at 5 instead
    // of 3.5.
    EXPECT_FLOAT_EQ(lane[0]->Position().z, 2 + 1.5f);
    EXPECT_EQ(*hits, 3 * use);
    GlobalData::ClearAI();
  }
}

TEST_F(Bulldozer, LivesTwelveAndAHalfSecondsAndEndsAtTheReflectorsButNotAtTheSideWalls) {
  // Standing still with no enemy about, it can only end by its age.
  dozer->FlightSpeed = 0;
  EXPECT_NEAR(SecondsUntilBack(Fire(*dozer, {0, kFieldY, 5})), 12.5f, 0.03f);

  dozer->FlightSpeed = 20;
  const auto sideways = Fire(*dozer, {-30, kFieldY, -2});
  EXPECT_LT(SecondsUntilBack(sideways), 1);
  EXPECT_GT(sideways.LastPosition().x, -8.6f - 1.5f) << "the reflector ends it before the wall could";
}

TEST_F(Bulldozer, PushesBeforeTheDamageHooksDeathCallbacksAndChainsOnKillEvenAfterItIsGone) {
  dozer->Repel = 2;
  dozer->SkillCondition = 2;
  dozer->SkillEffectID = 1;
  dozer->EffectTrigger = 1;
  dozer->SetEffects(GlobalCacheData::GetBasicsEffectData(7));
  std::vector<float> zAtDeath;
  // Its 5 health is below the damage of 7, so the first blow kills it and the death callbacks run
  // during the flight.
  const Enemy frail = SpawnDummy(0, 2, 5);
  float zAtDamage = 0;
  frail->ai->SetAiFunction([&] { zAtDamage = frail->Position().z; });
  dozer->DeathCallBack.Add([&](const Place&, const Enemy& enemy) { zAtDeath.push_back(enemy->Position().z); });
  dozer->DeathCallBack.Add([&](const Place&, const Enemy& enemy) { zAtDeath.push_back(enemy->Position().z); });
  const auto followUps = CountCalls(dozer->HitKillCallBack);
  const Enemy tough = SpawnDummy(0, 6);
  const auto dozing = Fire(*dozer, frail->Position());
  SecondsUntilBack(dozing);
  EXPECT_FLOAT_EQ(zAtDamage, 3) << "2 / 2, before the damage";
  EXPECT_THAT(zAtDeath, ElementsAre(3, 3)) << "each callback once";
  EXPECT_EQ(tough->basicseffect, nullptr) << "no effects without the fire wheel";
  EXPECT_EQ(*followUps, 0);

  // The bulldozer is back in its pool, and serves another shot, when its enemy dies.
  const auto next = Fire(*dozer, {-5, kFieldY, -2});
  // Stands at x 5 while the new shot is aimed at x -5, so damage to it has to come from the chain
  // skill.
  const Enemy bystander = SpawnDummy(5, 3);
  Hit(tough, 1'000'000);
  RunSeconds(1);
  EXPECT_GT(DamageTo(bystander), 0) << "the chain fired all the same";
  // Two callbacks for the frail enemy and two for the tough one.
  EXPECT_EQ(zAtDeath.size(), 4u);
}

TEST_F(Bulldozer, TheFireWheelPutsEffectsOnTheFirstEnemyOfEachKindOfEachBulldozer) {
  const auto& models = [&](const Ref<PoolUse>& use) {
    return std::pair{use->Object().Child(0).IsActive(), use->Object().Child(1).IsActive()};
  };
  dozer->SetEffects(GlobalCacheData::GetBasicsEffectData(7));
  // Enemies are compared with this pointer, so they must hold this very effect and not merely an
  // equal one.
  const EffectPtr effect = dozer->Effects.front();
  const auto plain = Fire(*dozer, {0, kFieldY, 2});
  EXPECT_EQ(models(plain), std::pair(true, false));
  SecondsUntilBack(plain);

  OwnFireWheel();
  // Both rounds use kinds 1 and 2. A record of kinds kept from the first wheel would leave the
  // second row without effects.
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    const std::vector row = {OfKind(1, 0, 2), OfKind(1, 0, 5), OfKind(2, 0, 8)};
    const auto wheel = Fire(*dozer, row[0]->Position());
    EXPECT_EQ(models(wheel), std::pair(false, true));
    SecondsUntilBack(wheel);
    EXPECT_THAT(Damages(row), ElementsAre(7, 7, 7));
    EXPECT_EQ(row[0]->basicseffect, effect);
    EXPECT_EQ(row[1]->basicseffect, nullptr) << "a kind that already had them";
    EXPECT_EQ(row[2]->basicseffect, effect);
    GlobalData::ClearAI();
  }
}

}  // namespace
