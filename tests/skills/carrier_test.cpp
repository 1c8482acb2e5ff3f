#include "battle/pools.h"
#include "engine/core/game_time.h"
#include "engine/physics/rigid_body.h"
#include "framework/event_center.h"
#include "framework/events/battle_events.h"
#include "support/weapon_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kCarrier = 14;

class Carrier : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    carrier = Weapon(kCarrier);
    // A carrier that stays where it is put, so that its shots can be told apart.
    carrier->FlightSpeed = 0;
    carrier->SustainedTime = 6;
    carrier->DamageValue = 10;
    carrier->CriticalHitDamage = 7;
    carrier->Repel = 0;
    carrier->CallNum = 0;
    carrier->CallDamage = 3;
    carrier->CallAttackFrequency = 1;
    carrier->CallAttackRange = 100;
    launcher = GlobalData::Player->Parent()->Position();
  }

  /// The pooled objects that are out and carry the script of that name, in the order made.
  static std::vector<Ref<SceneObject>> Out(std::string_view script) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& root : SceneObject::Roots()) {
      if (root->Get<PoolUse>() && root->GetByClassName(script)) found.push_back(root);
    }
    return found;
  }
  static std::vector<Ref<SceneObject>> Aircraft() { return Out("SmallAircraft"); }

  /// Straight up the field from the firing point, or askew.
  Ref<PoolUse> Launch(float aimX = 0) { return Fire(*carrier, {launcher.x + aimX, kFieldY, launcher.z + 20}); }

  SkillPtr carrier;
  Vec3 launcher;
};

TEST_F(Carrier, StartsFifteenBehindAndLaysOutItsEscortOnTheSideAwayFromItsAim) {
  carrier->CallNum = 9;
  const auto use = Launch();
  ASSERT_TRUE(use);
  const Vec3 at = use->Position();
  EXPECT_FLOAT_EQ(at.z, launcher.z - 15);
  std::vector<Vec2> stations;
  for (const auto& aircraft : Aircraft()) {
    const Vec3 offset = aircraft->Position() - at;
    stations.emplace_back(offset.x, offset.z);
  }
  // Aimed at x 0 and straight ahead: on the left, and the ninth keeps what a new object has, 2 and -1.
  EXPECT_THAT(stations, ElementsAre(Vec2(-2, 6), Vec2(-2, 8), Vec2(-4, 6), Vec2(-4, 8), Vec2(-2, 10), Vec2(-4, 10),
                                    Vec2(-2, 12), Vec2(-4, 12), Vec2(-2, -1)));
  SecondsUntilBack(use);

  // Aimed left of the carrier: on its right, which faces the aim; the ninth object keeps the station it had.
  carrier->CallNum = 2;
  const auto askew = Launch(-4);
  const Vec3 right = askew->Object().Right();
  for (const auto& aircraft : Aircraft()) EXPECT_GT(glm::dot(aircraft->Position() - askew->Position(), right), 1.9f);
}

TEST_F(Carrier, FiresAShellEveryOneAndAHalfSecondsAlongItsHeadingAndEndsAtItsTime) {
  carrier->startAttack = true;
  // Far off its heading: shells do not turn toward an enemy.
  const Enemy aside = SpawnDummy(launcher.x + 4, launcher.z + 8);
  const auto use = Launch(-4);
  std::vector<float> firedAt;
  std::vector<Ref<PoolUse>> seen;
  const float life = SecondsUntil([&] {
    for (const auto& shell : Out("AircraftCarrierGunAttack")) {
      if (std::ranges::find(seen, shell->Get<PoolUse>()) != seen.end()) continue;
      seen.push_back(shell->Get<PoolUse>());
      firedAt.push_back(Time::Frame());
      const Vec3 velocity = shell->Get<RigidBody>()->Velocity();
      EXPECT_NEAR(glm::dot(glm::normalize(velocity), use->Object().Forward()), 1, 1e-4f);
      EXPECT_NEAR(glm::length(velocity), 20, 0.01f) << "26 on a mass of 1.3";
    }
    return !use;
  });
  EXPECT_NEAR(life, 6, 0.02f);
  // At 1.5, 3 and 4.5, as its timer sums frames.
  ASSERT_THAT(firedAt, SizeIs(3));
  for (std::size_t k = 1; k < firedAt.size(); ++k) EXPECT_NEAR(firedAt[k] - firedAt[k - 1], 90, 1);
  EXPECT_FALSE(carrier->startAttack) << "its end lets the weapon charge again";
  EXPECT_EQ(DamageTo(aside), 0);
}

TEST_F(Carrier, TheFrameInWhichItEndsCanStillFireALastShell) {
  // Frames of half a second add up exactly: shells at 1.5, 3, 4.5 and 6, where the carrier ends.
  Time::SetScale(30);
  const auto use = Launch();
  std::vector<Ref<PoolUse>> seen;
  int framesLeft = 100;
  while (use && --framesLeft > 0) {
    RunFrames();
    for (const auto& shell : Out("AircraftCarrierGunAttack")) {
      if (std::ranges::find(seen, shell->Get<PoolUse>()) == seen.end()) seen.push_back(shell->Get<PoolUse>());
    }
  }
  ASSERT_THAT(seen, SizeIs(4));
  EXPECT_NEAR(glm::length(seen.back()->Object().Get<RigidBody>()->Velocity()), 20, 0.01f) << "and it flies";
}

TEST_F(Carrier, EndsAtTheScreensEdgeBeforeItsTimeAndLetsTheWeaponChargeAgain) {
  carrier->startAttack = true;
  carrier->SustainedTime = 30;
  carrier->FlightSpeed = 110;  // 20 a second
  const auto use = Launch();
  // From 15 behind the firing point until its bow, 1.8 ahead of it, meets the far edge at 19.5.
  EXPECT_NEAR(SecondsUntilBack(use), (19.5f - 1.8f - (launcher.z - 15)) / 20, 0.05f);
  EXPECT_FALSE(carrier->startAttack);
}

TEST_F(Carrier, ShellsLastJustOverTwoSecondsAndBulletsJustOverFive) {
  // In frames of half a second, an end at an age of exactly 2 or 5 would come a frame sooner.
  Time::SetScale(30);
  carrier->SustainedTime = 30;
  carrier->CallNum = 1;
  SpawnDummy(launcher.x - 2, launcher.z + 4);
  Launch();
  struct Shot {
    std::string_view script;
    float seconds;
  };
  for (const Shot& each : {Shot{"AircraftCarrierGunAttack", 2.5f}, Shot{"AircraftBulletsAttack", 5.5f}}) {
    SCOPED_TRACE(each.script);
    // One fired from now on.
    const auto before = Out(each.script);
    Ref<PoolUse> shot;
    RunUntil([&] {
      for (const auto& out : Out(each.script)) {
        if (std::ranges::find(before, out) == before.end()) shot = out->Get<PoolUse>();
      }
      return static_cast<bool>(shot);
    });
    EXPECT_FLOAT_EQ(SecondsUntilBack(shot) * 30, each.seconds);
  }
}

TEST_F(Carrier, ShellsPierceWithTheFlatCriticalAndBulletsDealCallDamageOnly) {
  FixDice(kAlwaysCritical);
  carrier->SustainedTime = 4;
  carrier->CallNum = 1;
  carrier->CallAttackFrequency = 2;
  const auto hits = CountCalls(carrier->HitAiCallBack);
  // On the carrier's line and on the escort's, two of each, one behind the other.
  const std::vector line = {SpawnDummy(launcher.x, launcher.z + 4), SpawnDummy(launcher.x, launcher.z + 9)};
  const std::vector lane = {SpawnDummy(launcher.x - 2, launcher.z + 4), SpawnDummy(launcher.x - 2, launcher.z + 9)};
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    SecondsUntilBack(Launch());
    RunUntil([] { return Out("AircraftCarrierGunAttack").empty() && Out("AircraftBulletsAttack").empty(); });
    // Two shells that reach them before the end, at 10 + 7 each.
    EXPECT_THAT(Damages(line), ElementsAre(use * 34, use * 34));
    // Volleys at once and 2 s later, none critical: 3 each.
    EXPECT_THAT(Damages(lane), ElementsAre(use * 6, use * 6));
  }
  EXPECT_EQ(*hits, 2 * (4 + 4));

  // Knocked back by each shell before its blow, and met again by the next.
  carrier->Repel = 2;
  const float z = line[0]->Position().z;
  SecondsUntilBack(Launch());
  EXPECT_GT(line[0]->Position().z, z + 1.9f);
}

TEST_F(Carrier, NoEnemyInRangeFiresNoBulletAndTheFirstVolleyWaitsForItsFrequency) {
  carrier->CallNum = 1;
  carrier->CallAttackFrequency = 3;
  carrier->CallAttackRange = 5;
  const Enemy far = SpawnDummy(launcher.x - 2, launcher.z + 20);
  const auto use = Launch();
  RunSeconds(0.9f);
  EXPECT_THAT(Out("AircraftBulletsAttack"), IsEmpty());
  far->Object().SetPosition({launcher.x - 2, kFieldY, launcher.z - 8});
  // Only at 1 s, as the timer starts at 2: one bullet, and the next at 4 s.
  const float first = SecondsUntil([] { return !Out("AircraftBulletsAttack").empty(); });
  EXPECT_NEAR(first, 0.1f, 0.02f);
  RunSeconds(2.9f);
  EXPECT_THAT(Out("AircraftBulletsAttack"), SizeIs(1));
  SecondsUntilBack(use);
}

TEST_F(Carrier, EscortKeepsStationFliesOffForTheLastTwoSecondsAndParksAtTheEnd) {
  carrier->CallNum = 2;
  const auto use = Launch();
  const auto escort = Aircraft();
  const Vec3 station = escort[0]->Position();
  RunSeconds(3.9f);
  EXPECT_EQ(escort[0]->Position(), station);
  RunSeconds(0.3f);
  EXPECT_GT(escort[0]->Position().z, station.z + 0.01f) << "pushed along the heading";
  EXPECT_NEAR(escort[0]->Position().x, station.x, 1e-4f);
  RunUntil([&] { return !use; });
  EXPECT_THAT(Aircraft(), IsEmpty()) << "in the same frame as their carrier";
}

TEST_F(Carrier, AnEscortWhoseCarrierEndedStaysByItsLastPlaceAndNotByTheNextLaunch) {
  carrier->CallNum = 1;
  carrier->SustainedTime = 8;
  const auto first = Launch();
  const auto escort = Aircraft();
  ASSERT_THAT(escort, SizeIs(1));
  const Vec3 station = escort[0]->Position();
  RunFrames(5);
  // As at the screen's edge: the carrier goes back to its pool, and its object serves the next launch, askew.
  SceneObject& object = first->Object();
  SkillPoolUtility::Instance().RecoveryPool(object);
  carrier->CallNum = 0;
  carrier->FlightSpeed = 30;
  const auto second = Launch(-6);
  ASSERT_EQ(&second->Object(), &object);
  RunSeconds(5.5f);
  EXPECT_EQ(escort[0]->Position(), station);
  // Its fly-off follows the old heading, straight up the field.
  RunSeconds(1);
  EXPECT_GT(escort[0]->Position().z, station.z + 0.01f);
  EXPECT_NEAR(escort[0]->Position().x, station.x, 1e-4f);
}

TEST_F(Carrier, LeavingFromThePausePageParksTheEscortAtOnce) {
  carrier->CallNum = 3;
  const auto use = Launch();
  RunFrames(3);
  ASSERT_THAT(Aircraft(), SizeIs(3));
  EventCenter::TriggerEvent<AircraftQuitEvent>();
  EXPECT_THAT(Aircraft(), IsEmpty());
  EXPECT_TRUE(use);
  SecondsUntilBack(use);
  carrier->CallNum = 2;
  Launch();
  EXPECT_THAT(Aircraft(), SizeIs(2)) << "and the next launch has its escort again";
}

TEST_F(Carrier, TheTeardownParksTheEscortAndEveryShotInFlightAndNothingStrikesAfterIt) {
  carrier->CallNum = 2;
  SpawnDummy(launcher.x - 2, launcher.z + 30);
  Launch();
  RunSeconds(1.6f);
  for (const std::string_view part : {"SmallAircraft", "AircraftCarrierGunAttack", "AircraftBulletsAttack"})
    ASSERT_THAT(Out(part), testing::Not(IsEmpty())) << part;
  EndBattle();
  EXPECT_THAT(InFlight(), IsEmpty());
  StartArena();
  const Enemy enemy = SpawnDummy(launcher.x, launcher.z + 4);
  RunSeconds(3);
  EXPECT_EQ(DamageTo(enemy), 0);
  EXPECT_THAT(InFlight(), IsEmpty());
}

TEST_F(Carrier, AKillAfterTheShellIsParkedStillFiresTheChainOnceForEachShellThatStruck) {
  carrier->SustainedTime = 4;
  carrier->SkillCondition = 2;
  carrier->SkillEffectID = 1;
  const Enemy struck = SpawnDummy(launcher.x, launcher.z + 4);
  const auto deaths = CountCalls(carrier->DeathCallBack);
  const auto use = Launch();
  RunUntil([] { return !Out("AircraftCarrierGunAttack").empty(); });
  const Ref<PoolUse> shell = Out("AircraftCarrierGunAttack")[0]->Get<PoolUse>();
  SecondsUntilBack(use);
  RunUntil([] { return Out("AircraftCarrierGunAttack").empty(); });
  ASSERT_EQ(DamageTo(struck), 20) << "two shells";
  // The chain's musket fires from where the first shell was parked, at the enemy nearest to that.
  const Vec3 parked = shell.LastPosition();
  const Enemy bystander = SpawnDummy(parked.x + 2, parked.z);
  Hit(struck, 1'000'000);
  RunSeconds(1);
  EXPECT_EQ(*deaths, 2);
  EXPECT_EQ(DamageTo(bystander), 2 * Weapon(1)->DamageValue);
}

}  // namespace
