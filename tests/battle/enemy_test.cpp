/*
 * Puts single enemies into an arena and follows them from spawning through walking, striking,
 * being hit and dying to the reuse of their objects. The tests change an enemy's record directly,
 * let game time pass, and read back health, position, damage numbers or the wall. Enemies, wall
 * and pools share global data, so the fixture starts a new arena for each test. An enemy handle
 * turns empty once its enemy is gone, and several tests wait for that or check it.
 */
#include "battle/damage_numbers.h"
#include "battle/pools.h"
#include "battle/prize_draw.h"
#include "battle/wall.h"
#include "engine/core/game_time.h"
#include "engine/render/renderers.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "framework/global_event_data.h"
#include "skills/effects/basics_effect.h"
#include "skills/skill_interfaces.h"
#include "support/battle_test.h"

namespace {

/// A special zone on the ground, with the weapon behind it.
struct Zone final : Behaviour, IAdvanceSkill {
  explicit Zone(SkillPtr weapon) : weapon(std::move(weapon)) {}
  // Does nothing, because the weapon already comes in through the constructor.
  void Init(const SkillPtr&, Vec3, const UpgradePtr&) override {}
  // Gives the enemy the weapon whose interval, duration and damage value set the hits of this
  // zone.
  SkillPtr GetBasicsSkill() const override { return weapon; }

  SkillPtr weapon;
};

class EnemyTest : public BattleTest {
 protected:
  static constexpr int kBoss = 101;

  void SetUp() override {
    BattleTest::SetUp();
    StartArena();
  }

  // Returns the first match in the table's own order, and throws when there is none, so that
  // changed data fails with a message instead of an arbitrary id.
  static int FirstEnemy(const std::function<bool(const AIBase&)>& wanted) {
    for (const auto& [id, row] : GlobalCacheData::GetALLAI()) {
      if (wanted(*row)) return id;
    }
    throw Error("there is no such enemy");
  }
  // Derived from the two current values, so it stops being the damage dealt once a test sets
  // either by hand or the wall is repaired.
  static int WallDamage() { return Wall::Instance().MaxHP - Wall::Instance().HP; }
};

TEST_F(EnemyTest, WalksToTheWallStrikesItAndNeverPassesIt) {
  const Enemy enemy = Spawn(kMeleeEnemy, 0, 0);
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_EQ(enemy->Position().z, 0);
  Time::SetScale(1);
  RunSeconds(1);
  // The wall lies towards negative z, and one second covers 0.4 of the speed: a speed of 2 would
  // end at -0.8.
  EXPECT_NEAR(enemy->Position().z, -0.4f * enemy->ai->Speed, 1e-3);
  RunUntil([] { return WallDamage() > 0; });
  EXPECT_EQ(WallDamage(), enemy->ai->Attack);

  const float wallZ = enemy->Position().z;
  enemy->KnockBack(3);
  // Only half of the given 3 is applied, and at once, without a frame in between.
  EXPECT_FLOAT_EQ(enemy->Position().z, wallZ + 1.5f);
  enemy->basicseffect = std::make_shared<BasicsEffect>();
  enemy->basicseffect->IsInterrupt = true;
  for (int i = 0; i < 5; ++i) {
    Hit(enemy, 1);
    RunSeconds(1);
  }
  EXPECT_NEAR(enemy->Position().z, wallZ, 0.05);
  // The enemy left the wall and came back, yet it is listed there only once.
  EXPECT_EQ(GlobalData::AiCityWall.size(), 1u);

  const int before = WallDamage();
  enemy->ai->AttackFrequency = 0.01f;
  Hit(enemy, enemy->ai->HP);
  // Waits until the handle is empty, so the whole time between the lethal hit and the removal is
  // covered: no strike may land in it.
  RunUntil([&] { return !enemy; });
  EXPECT_EQ(WallDamage(), before);
  EXPECT_TRUE(GlobalData::AiCityWall.empty());
}

TEST_F(EnemyTest, KnockBackHalvesForABossAndStopsAtTheFarEdge) {
  struct Case {
    bool isBoss;
    float z;
    float repel;
    float expected;
  };
  // The push is half the given value, and a quarter for a boss: 3 moves an ordinary enemy from 5
  // to 6.5 and a boss to 5.75. The third case would reach 18.5 and is held at 17.
  const Case cases[] = {{false, 5, 3, 6.5f}, {true, 5, 3, 5.75f}, {false, 16.5f, 4, 17}, {false, 5, 0, 5}};
  for (const Case& knock : cases) {
    const Enemy enemy = SpawnDummy(0, knock.z);
    enemy->ai->IsBoss = knock.isBoss;
    enemy->KnockBack(knock.repel);
    EXPECT_FLOAT_EQ(enemy->Position().z, knock.expected) << knock.isBoss << " " << knock.z << " " << knock.repel;
  }
}

TEST_F(EnemyTest, ShooterStopsInRangeAndItsShotCanEndTheBattle) {
  // An enemy counts as a shooter here when its row names a FlightEntity.
  const Enemy enemy = Spawn(FirstEnemy([](const AIBase& row) { return !row.FlightEntity.empty(); }), 0, 10);
  Wall::Instance().HP = 1;
  RunUntil([] { return GlobalData::PlayerData->isDeath; });
  EXPECT_FALSE(enemy->Move);
  // A shooter that stops in range never joins the list of enemies at the wall.
  EXPECT_TRUE(GlobalData::AiCityWall.empty());
  EXPECT_EQ(Wall::Instance().HP, 1 - enemy->ai->Attack);
}

TEST_F(EnemyTest, AZoneHitsOnceAnIntervalForItsTimeAndOnlyOnceALife) {
  const auto zoneAt = [](const Enemy& enemy, const SkillPtr& weapon) {
    SceneObject& zone = Build(R"({"components": {"BoxCollider": {"isTrigger": true}}})");
    zone.SetLayer(Layers::kDamageZone);
    zone.SetPosition(enemy->Position());
    zone.Add<Zone>(weapon);
  };
  // With an interval of 1 the hits fall at 1, 2, 3, 4 and 5 s; with 2 they fall at 2, 4 and 6 s,
  // the last one past the zone's 5 s. An interval of 0 gives no hits at all. Each enemy stands 3
  // further along x, away from the zones before it.
  for (int x = 0; const auto& [interval, seconds, hits] : {std::tuple{1.f, 5, 5}, {2.f, 5, 3}, {0.f, 5, 0}}) {
    const auto weapon = std::make_shared<BasicsSkill>();
    weapon->DamageInterval = interval;
    weapon->SustainedTime = seconds;
    weapon->DamageValue = 10;
    const Enemy enemy = SpawnDummy(x += 3, 5);
    zoneAt(enemy, weapon);
    // The hits come one interval after another from the contact on, the last one at or after the zone's time.
    RunSeconds(8);
    EXPECT_EQ(DamageTo(enemy), hits * 10) << interval;
    // A second zone with the same weapon on the same enemy must add nothing.
    zoneAt(enemy, weapon);
    RunSeconds(3);
    EXPECT_EQ(DamageTo(enemy), hits * 10) << interval;
  }
}

TEST_F(EnemyTest, HitAppliesItsModifiersOnceAndBooksOverkill) {
  const Enemy enemy = SpawnDummy(0, 5, 100);
  BasicsSkill weapon;
  enemy->ai->SetReturnFunction([](int damage) { return damage * 2; });
  enemy->reflushHp = 1.9f;
  enemy->RecycleObj(10, weapon, true);
  const Text& number = enemy->ai->HpText->Object().Require<Text>();
  EXPECT_EQ(number.GetText(), "22");
  EXPECT_EQ(number.GetColor(), kRed);
  enemy->RecycleObj(-1, weapon, false);
  enemy->RecycleObj(10, weapon, false);
  // The first hit took 22 of 100, and the hits of -1 and 10 together take 11 more, which leaves
  // 67. The doubling is thus spent after one hit, and a negative hit never heals.
  EXPECT_EQ(enemy->ai->HP, 67);
  enemy->RecycleObj(INT32_MAX, weapon, false);
  enemy->RecycleObj(INT32_MAX, weapon, false);
  // 67 less INT32_MAX still fits, but the second such hit would pass the lower end of an int.
  // Health stops there and the weapon's total stops at INT32_MAX, where wrapping would turn a dead
  // enemy into a healthy one.
  EXPECT_EQ(enemy->ai->HP, INT32_MIN);
  EXPECT_EQ(weapon.GetAttNumber(), INT32_MAX);
}

TEST_F(EnemyTest, DamageNumbersStayOnScreenAndBelowTheHeadUpDisplay) {
  const Rect hud = Ui::ScreenRect(Screen::Require("Hud/Slots"));
  for (const auto& [x, z] : {std::pair{6.5f, 16.0f}, {-6.5f, 16.0f}, {6.5f, 0.0f}, {-6.5f, -5.0f}}) {
    const Enemy enemy = SpawnDummy(x, z);
    // Five hits in a row take the five places around the enemy.
    for (int hit = 0; hit < 5; ++hit) {
      Hit(enemy, 123'456);
      const SceneObject& number = enemy->ai->HpText->Object();
      const Text& text = number.Require<Text>();
      // Measures the text itself, because the picture of the digits may be wider than the
      // rectangle of its object.
      const float halfWidth = text.Measure(text.GetText()) / 2;
      // Longer than the 0.5 s rise, so the number is checked at its highest point, where it comes
      // closest to the display above.
      RunSeconds(0.6f);
      const Rect risen = Ui::ScreenRect(number);
      EXPECT_GE(number.Position().x - halfWidth, 0) << x << " " << z << " hit " << hit;
      EXPECT_LE(number.Position().x + halfWidth, kScreenSize.x) << x << " " << z << " hit " << hit;
      EXPECT_LE(risen.Max().y, hud.min.y) << x << " " << z << " hit " << hit;
    }
  }
}

TEST_F(EnemyTest, DeathActionsRunOneAFrameAndEndWithTheBattle) {
  const Enemy enemy = SpawnDummy(0, 5, 1);
  std::vector<int> runs;
  for (int i = 0; i < 5; ++i) {
    enemy->ai->SetDeathFunction([&runs, i] {
      runs.push_back(i);
      if (i == 1) throw Error("a broken weapon");
    });
  }
  Hit(enemy, 1);
  // The hit only queues the actions. Three frames then run three of them, the third in spite of
  // the error thrown by the second, and the end of the battle drops the other two.
  EXPECT_TRUE(runs.empty());
  RunFrames(3);
  EXPECT_THAT(runs, testing::ElementsAre(0, 1, 2));
  ExpectFault("a death action");
  EndBattle();
  RunFrames(5);
  EXPECT_EQ(runs.size(), 3u);
}

TEST_F(EnemyTest, OnlyABossDrawsAndOnlyItsFirstLethalHitCounts) {
  int draws = 0;
  EventCenter::StartListenToEvent<PrizeDrawEvent>([&](const PrizeDrawEvent&) { ++draws; });
  const Enemy enemy = SpawnDummy(0, 5, 1);
  Hit(enemy, 1);
  Hit(enemy, 1);
  // The enemy had one point of health, yet both hits are booked, so damage goes on counting below
  // zero.
  EXPECT_EQ(DamageTo(enemy), 2);
  const Enemy boss = Spawn(kBoss, 0, 5);
  boss->ai->Speed = 0;
  Give(1);
  Hit(boss, boss->ai->HP);
  // Lands on a boss that is already dying, and must not trigger a second draw.
  Hit(boss, 1);
  RunSeconds(2);
  EXPECT_EQ(draws, 1);
}

TEST_F(EnemyTest, AReleasedSkillsOwnHitsReleaseNothing) {
  const Enemy enemy = SpawnDummy(0, 3);
  enemy->basicseffect = std::make_shared<BasicsEffect>();
  enemy->basicseffect->ReleaseSkill = 1;
  BasicsSkill released;
  // Marks the hit as coming from a released skill. It would otherwise set off the next skill,
  // whose hits would do the same without end.
  released.isReleased = true;
  enemy->RecycleObj(1, released, false);
  RunSeconds(2);
  EXPECT_EQ(DamageTo(enemy), 1);
  Hit(enemy, 1);
  RunSeconds(3);
  const int once = DamageTo(enemy);
  // The two direct hits make 2, so anything above that was dealt by the skill which the ordinary
  // hit released.
  EXPECT_GT(once, 2);
  RunSeconds(5);
  EXPECT_EQ(DamageTo(enemy), once);
}

TEST_F(EnemyTest, ReusedObjectIsANewEnemy) {
  GlobalCacheData::GetALLAI()[kMeleeEnemy]->ZoomRatio = 150;
  const Enemy first = SpawnDummy(1, 5, 1);
  const auto record = first->ai;
  SceneObject& object = first->Object();
  const Vec3 scale = object.LocalScale();
  // Changed on purpose, to see that reuse sets the tag back.
  object.SetTag("AISign");
  Hit(first, 1);
  RunSeconds(2);
  EXPECT_FALSE(first);
  EXPECT_FALSE(record->HpText);
  // The last position can still be read after the handle has become empty.
  EXPECT_EQ(first.LastPosition().x, 1);
  EXPECT_EQ(object.Parent()->Name(), "1");

  const Enemy second = SpawnDummy(2, 5);
  EXPECT_EQ(&second->Object(), &object);
  // The zoom must start from the original size again; applied to the size left by the former life,
  // it would grow with each reuse.
  EXPECT_NEAR(object.LocalScale().x, scale.x, 1e-5);
  EXPECT_EQ(object.Tag(), "Untagged");
  EXPECT_EQ(second->Picture()->color, kWhite);
  EXPECT_THAT(GlobalData::AiPool, testing::ElementsAre(second));

  // Of two parked ones, the one that waited longest goes out first.
  const Enemy third = SpawnDummy(3, 5, 1);
  SceneObject& thirdObject = third->Object();
  // This enemy dies a frame ahead of the third, so its object is parked first and is handed out
  // first below.
  Hit(second, second->ai->HP);
  RunFrames();
  Hit(third, 1);
  RunSeconds(2);
  EXPECT_EQ(&SpawnDummy(0, 5)->Object(), &object);
  EXPECT_EQ(&SpawnDummy(0, 5)->Object(), &thirdObject);
}

TEST_F(EnemyTest, DamageNumbersAreFreedBetweenBattlesAndReturnableInTheNext) {
  const Enemy left = SpawnDummy(0, 5);
  const Ref<SceneObject> leftNumber = left->ai->HpText->Object();
  EndBattle();
  // The end of the battle destroys the number, which the reference shows by turning empty.
  EXPECT_FALSE(leftNumber);

  StartArena();
  const Enemy first = SpawnDummy(0, 5, 1), second = SpawnDummy(1, 5, 1);
  SceneObject& number = first->ai->HpText->Object();
  EXPECT_NE(&second->ai->HpText->Object(), &number);
  // The death parks the number, inactive. The next enemy gets the same object back with its old
  // text cleared.
  Hit(first, 1);
  RunSeconds(1);
  EXPECT_FALSE(number.IsActiveSelf());
  const Enemy next = SpawnDummy(2, 5);
  EXPECT_EQ(&next->ai->HpText->Object(), &number);
  EXPECT_EQ(number.Require<Text>().GetText(), "");
}

TEST_F(EnemyTest, NumbersCircleTheEnemyAndFadeOnTheirOwnClock) {
  const Enemy enemy = SpawnDummy(0, 5, 100);
  SceneObject& number = enemy->ai->HpText->Object();
  const Text& text = number.Require<Text>();
  const Vec3 screen = ScreenPointOf(enemy->Position());
  const auto offset = [&] { return number.Position() - screen; };
  BasicsSkill weapon;
  enemy->RecycleObj(1, weapon, true);
  EXPECT_NEAR(offset().x, 133.1f, 0.05f);
  EXPECT_NEAR(offset().y, 6.2f, 0.05f);
  EXPECT_EQ(text.GetColor(), kRed);
  RunSeconds(0.3f);
  // These hits take the second to fifth places, so the offset read below belongs to the fifth.
  for (int i = 0; i < 4; ++i) enemy->RecycleObj(2, weapon, false);
  EXPECT_NEAR(offset().x, 0, 0.05f);
  EXPECT_NEAR(offset().y, 20, 0.05f);
  EXPECT_EQ(text.GetColor(), kWhite);
  EXPECT_EQ(text.GetText(), "2");
  // The first hit's rise ends 0.5 s after it, and empties the later number too.
  RunSeconds(0.25f);
  // 0.55 s have passed since the first hit but only 0.25 s since the last, so it is the first
  // one's clock that clears the text.
  EXPECT_EQ(text.GetText(), "");

  RunSeconds(1);
  // After a lethal hit the number stays until its rise is over and is parked between 0.55 and 0.65
  // s, with its colour back to white.
  enemy->RecycleObj(enemy->ai->HP, weapon, true);
  RunSeconds(0.55f);
  EXPECT_TRUE(number.IsActiveSelf());
  RunSeconds(0.1f);
  EXPECT_FALSE(number.IsActiveSelf());
  EXPECT_EQ(text.GetColor(), kWhite);
}

TEST_F(EnemyTest, ABossBarStaysFullWhileTheBossHasMoreThanItsMaximum) {
  const Enemy boss = Spawn(kBoss, 0, 5);
  boss->ai->Speed = 0;
  // The bar is capped at the maximum, so a hit of 100 first uses up the surplus of 50 and then
  // shows as 50 missing.
  boss->ai->HP = boss->ai->MaxHP + 50;
  RunFrames();
  const Slider& bar = GlobalData::WallHP->GetInTree<BossHPUI>()->Object().Require<Slider>();
  EXPECT_EQ(bar.Max(), boss->ai->MaxHP);
  EXPECT_EQ(bar.Value(), bar.Max());
  Hit(boss, 100);
  RunFrames();
  EXPECT_EQ(bar.Value(), boss->ai->MaxHP - 50);
}

TEST_F(EnemyTest, WallPictureFollowsHitsButNotRepairs) {
  Wall& wall = Wall::Instance();
  const Slider& bar = SceneObject::Require("WallHp").Require<Slider>();
  const float startMax = bar.Max();
  EXPECT_EQ(startMax, wall.MaxHP);
  wall.HP = wall.MaxHP = 1000;
  const auto picture = [] { return SceneObject::Require("bg_qiang_001").Require<SpriteRenderer>().sprite->name; };
  // The health goes 750, 749, 499 and 30 of 1000. The first picture holds down to 75 percent, the
  // second to 50 and the third to 25.
  for (const auto& [damage, name] : {std::pair{250, "001"}, {1, "002"}, {250, "003"}, {469, "004"}}) {
    GlobalData::PlayerData->PlayerBeWounded(damage);
    EXPECT_THAT(picture(), testing::EndsWith(name));
  }
  EXPECT_EQ(wall.Percent(), 3);
  // The repair stops at the maximum, while the picture stays that of the worst state.
  GlobalData::PlayerData->PlayerRevitalize(5000);
  EXPECT_EQ(wall.HP, 1000);
  EXPECT_THAT(picture(), testing::EndsWith("004"));

  // Percentages are cut towards zero, so 499 counts as 49 and already shows the third picture, and
  // -20 gives -2.
  for (const auto& [hp, percent, name] : {std::tuple{750, 75, "001"},
                                          {500, 50, "002"},
                                          {499, 49, "003"},
                                          {250, 25, "003"},
                                          {249, 24, "004"},
                                          {30, 3, "004"},
                                          {-20, -2, "004"}}) {
    wall.HP = hp;
    wall.RefreshPicture();
    EXPECT_EQ(wall.Percent(), percent) << hp;
    EXPECT_THAT(picture(), testing::EndsWith(name)) << hp;
  }

  // As an upgrade of the wall would: the bar follows the new maximum.
  wall.MaxHP = 2 * TruncateToInt(startMax);
  wall.HP = TruncateToInt(startMax);
  RunFrames();
  EXPECT_EQ(std::pair(bar.Value(), bar.Max()), std::pair(startMax, 2 * startMax));
}

TEST_F(EnemyTest, AHitBelowZeroShowsInFullAndLosesTheBattleOnce) {
  int defeats = 0;
  EventCenter::StartListenToEvent<ShowOverUIEvent>([&](const ShowOverUIEvent& report) { defeats += !report.IsWin; });
  Wall& wall = Wall::Instance();
  wall.HP = 50;
  GlobalData::PlayerData->PlayerBeWounded(80);
  EXPECT_EQ(wall.HP, -30);
  const auto shown = GlobalData::WallHPUI->GetInTree<WallHUP>();
  // Shows the full 80, although the wall had only 50 left.
  EXPECT_EQ(shown->Object().Require<Text>().GetText(), "-80");
  // A wall below zero still loses health, but the defeat isn't reported again.
  GlobalData::PlayerData->PlayerBeWounded(10);
  EXPECT_EQ(wall.HP, -40);
  EXPECT_EQ(defeats, 1);
}

}  // namespace
