#include "battle/damage_numbers.h"
#include "battle/pools.h"
#include "battle/prize_draw.h"
#include "battle/wall.h"
#include "engine/core/game_time.h"
#include "engine/render/renderers.h"
#include "engine/ui/text.h"
#include "framework/global_event_data.h"
#include "skills/effects/basics_effect.h"
#include "support/battle_test.h"

namespace {

class EnemyTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartArena();
  }

  static int FirstEnemy(const std::function<bool(const AIBase&)>& wanted) {
    for (const auto& [id, row] : GlobalCacheData::GetALLAI()) {
      if (wanted(*row)) return id;
    }
    throw Error("there is no such enemy");
  }
  static int WallDamage() { return Wall::Instance().MaxHP - Wall::Instance().HP; }
};

TEST_F(EnemyTest, WalksToTheWallStrikesItAndNeverPassesIt) {
  const Enemy enemy = Spawn(kMeleeEnemy, 0, 0);
  RunSeconds(1);
  EXPECT_NEAR(enemy->Position().z, -0.4f * enemy->ai->Speed, 1e-3);
  RunUntil([] { return WallDamage() > 0; });
  EXPECT_EQ(WallDamage(), enemy->ai->Attack);

  const float wallZ = enemy->Position().z;
  enemy->KnockBack(3);
  EXPECT_FLOAT_EQ(enemy->Position().z, wallZ + 1.5f);
  enemy->basicseffect = std::make_shared<BasicsEffect>();
  enemy->basicseffect->IsInterrupt = true;
  for (int i = 0; i < 5; ++i) {
    Hit(enemy, 1);
    RunSeconds(1);
  }
  EXPECT_NEAR(enemy->Position().z, wallZ, 0.05);
  EXPECT_EQ(GlobalData::AiCityWall.size(), 1u);

  const int before = WallDamage();
  enemy->ai->AttackFrequency = 0.01f;
  Hit(enemy, enemy->ai->HP);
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
  const Case cases[] = {{false, 5, 3, 6.5f}, {true, 5, 3, 5.75f}, {false, 16.5f, 4, 17}, {false, 5, 0, 5}};
  for (const Case& knock : cases) {
    const Enemy enemy = SpawnDummy(0, knock.z);
    enemy->ai->IsBoss = knock.isBoss;
    enemy->KnockBack(knock.repel);
    EXPECT_FLOAT_EQ(enemy->Position().z, knock.expected) << knock.isBoss << " " << knock.z << " " << knock.repel;
  }
}

TEST_F(EnemyTest, ShooterStopsInRangeAndItsShotCanEndTheBattle) {
  const Enemy enemy = Spawn(FirstEnemy([](const AIBase& row) { return !row.FlightEntity.empty(); }), 0, 10);
  Wall::Instance().HP = 1;
  RunUntil([] { return GlobalData::PlayerData->isDeath; });
  EXPECT_FALSE(enemy->Move);
  EXPECT_TRUE(GlobalData::AiCityWall.empty());
  EXPECT_EQ(Wall::Instance().HP, 1 - enemy->ai->Attack);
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
  EXPECT_EQ(enemy->ai->HP, 67);
  enemy->RecycleObj(INT32_MAX, weapon, false);
  enemy->RecycleObj(INT32_MAX, weapon, false);
  EXPECT_EQ(enemy->ai->HP, INT32_MIN);
  EXPECT_EQ(weapon.GetAttNumber(), INT32_MAX);
}

TEST_F(EnemyTest, DeathActionsRunOneAFrameAndEndWithTheBattle) {
  const Enemy enemy = SpawnDummy(0, 5, 1);
  int runs = 0;
  for (int i = 0; i < 4; ++i) enemy->ai->SetDeathFunction([&] { ++runs; });
  Hit(enemy, 1);
  EXPECT_EQ(runs, 0);
  RunFrames(2);
  EXPECT_EQ(runs, 2);
  EndBattle();
  RunFrames(5);
  EXPECT_EQ(runs, 2);
}

TEST_F(EnemyTest, ReusedObjectIsANewEnemy) {
  GlobalCacheData::GetALLAI()[kMeleeEnemy]->ZoomRatio = 150;
  const Enemy first = SpawnDummy(1, 5, 1);
  const auto record = first->ai;
  SceneObject& object = first->Object();
  const Vec3 scale = object.LocalScale();
  object.SetTag("AISign");
  Hit(first, 1);
  RunSeconds(2);
  EXPECT_FALSE(first);
  EXPECT_FALSE(record->HpText);
  EXPECT_EQ(first.LastPosition().x, 1);
  EXPECT_EQ(object.Parent()->Name(), "1");

  const Enemy second = SpawnDummy(2, 5);
  EXPECT_EQ(&second->Object(), &object);
  EXPECT_NEAR(object.LocalScale().x, scale.x, 1e-5);
  EXPECT_EQ(object.Tag(), "Untagged");
  EXPECT_EQ(second->Picture()->color, kWhite);
  EXPECT_THAT(GlobalData::AiPool, testing::ElementsAre(second));
}

TEST_F(EnemyTest, WallPictureFollowsHitsButNotRepairs) {
  Wall& wall = Wall::Instance();
  wall.HP = wall.MaxHP = 1000;
  const auto picture = [] { return SceneObject::Require("bg_qiang_001").Require<SpriteRenderer>().sprite->name; };
  for (const auto& [damage, name] : {std::pair{250, "001"}, {1, "002"}, {250, "003"}, {469, "004"}}) {
    GlobalData::PlayerData->PlayerBeWounded(damage);
    EXPECT_THAT(picture(), testing::EndsWith(name));
  }
  EXPECT_EQ(wall.Percent(), 3);
  GlobalData::PlayerData->PlayerRevitalize(5000);
  EXPECT_EQ(wall.HP, 1000);
  EXPECT_THAT(picture(), testing::EndsWith("004"));
}

}  // namespace
