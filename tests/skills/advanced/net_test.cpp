/*
 * Applies upgrades to the net and checks what comes of them: the table gives the figures upgrade
 * by upgrade, and the tests below cover combinations, order and what a thrown net does. The
 * fixture holds a fresh net with no push of its own; a test then takes made-up rows or picks real
 * cards before it reads the record, fires, or runs the hit callback by hand. Expected damage
 * builds on the net's 100, and raises compound.
 */
#include "engine/physics/rigid_body.h"
#include "skills/starting_weapons.h"
#include "support/upgrade_test.h"

namespace {

// The net has five strands and no effects at first. 1226 and 1230 come with the net from the lobby.
const CardFigures kNetFigures(12, {
                                      {1221, "DamageValue=80 TrajectoryCount=2"},
                                      {1222, "SkillRange=2.5 generateCount=8"},
                                      {1223, "DamageValue=197 SkillCooldown=2.916"},
                                      {1224, "SkillCooldown=1.688"},
                                      {1225, "TrajectoryCount=3 DamageValue=72 SkillCooldown=3.6"},
                                      {1226, "DamageValue=110 hit=1 effects=13"},
                                      {1227, "hit=1"},
                                      {1228, "hit=2"},
                                      {1229, "DamageValue=134 Repel=12 hit=1"},
                                      {1230, "DamageValue=144"},
                                      {1231, "SkillCooldown=2.89 Repel=23 hit=1"},
                                      {1232, "DamageValue=168 Repel=13 hit=2"},
                                      {12, "effects=10 hit=1"},
                                      {1611, "DamageValue=121"},
                                      {1612, "DamageValue=159"},
                                  });

constexpr int kNet = 12;
constexpr int kIronMesh = 1222;
constexpr int kRapidResponse = 1224;
constexpr int kPairFirst = 1226, kPairSecond = 1230, kLevelsPairAgain = 1612;

class NetUpgrades : public UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    FixDice(0.999);
    net = Hold(kNet);
    net->Repel = 0;
  }

  SkillPtr net;
};

// Order decides: 1612 gives 1230 its second level only when 1226 and 1230 both stand before it.
// The first list goes 100, 110, 132 and then 158.4, rounded up to 159; in the other two 1612 adds
// nothing.
TEST_F(NetUpgrades, TheLobbyCanLevelTheSecondOfThePairAgainOnceBothHaveComeBeforeIt) {
  struct Case {
    std::vector<int> activated;
    int damage;
  };
  // 1226 adds 10 %, 1230 20 % at each level, and it has two.
  const Case cases[] = {{{kPairFirst, kPairSecond, kLevelsPairAgain}, 159},
                        {{kPairSecond, kLevelsPairAgain}, 120},
                        {{kLevelsPairAgain, kPairFirst, kPairSecond}, 132}};
  for (const auto& [activated, damage] : cases) {
    GlobalData::CurrentActivateSkill = activated;
    const SkillPtr weapon = GiveRound(kNet);
    EXPECT_EQ(weapon->DamageValue, damage) << activated[0];
    // With both levels used 1230 has left the pool, and with one level left it is still there.
    EXPECT_EQ(IsInPool(*weapon, kPairSecond), damage != 159) << activated[0];
    Disarm();
  }
}

TEST_F(NetUpgrades, NamedUpgradesStillOnOfferCutNoCooldownAndRaiseTheDamageOnce) {
  // Two of the three ids are on offer, so 10 % is added twice, 100 to 110 to 121, and 9999 is
  // passed over.
  Take(net, {.AffectSkill = "1223,1224,9999", .PercentageChange = 10, .ScriptsName = "ThunderPassiveFour"});
  EXPECT_EQ(net->DamageValue, 121) << "once for each id found";
  Pick(*net, kRapidResponse);
  // Had it not been named, this upgrade would bring the cooldown down to 1.688, as in the figures
  // above.
  EXPECT_FLOAT_EQ(net->SkillCooldown, 4);

  const SkillPtr other = Hold(kNet);
  // The ids are worked through in order: 1223 has already changed its card and raised the damage
  // when x throws, and nothing is rolled back.
  EXPECT_ANY_THROW(Take(other, {.AffectSkill = "1223,x", .PercentageChange = 10, .ScriptsName = "ThunderPassiveFour"}));
  const auto offered = std::ranges::find(other->advanSkills, 1223, &AdvancedSkill::ID);
  ASSERT_NE(offered, other->advanSkills.end());
  EXPECT_EQ((*offered)->PercentChange, 0) << "what it changed before the bad part stays";
  EXPECT_EQ(other->DamageValue, 110);
}

TEST_F(NetUpgrades, EveryStrandThatMeetsAnEnemyConductsToo) {
  // The catch deals 100, and each of the five strands 50.
  const AdvanceSkillBase rows[] = {{.ExplosionInjury = 8, .ScriptsName = "RampageConductive"},
                                   {.ExplosionRange = 0, .ExplosionInjury = 8, .ScriptsName = "ConductiveEffect"}};
  for (const AdvanceSkillBase& row : rows) {
    // A fresh net for each row, so that the first row's conduction does not add to the second's.
    const SkillPtr weapon = net = Hold(kNet);
    weapon->Repel = 0;
    Take(weapon, row);
    const Enemy victim = SpawnDummy(0, 0);
    Shoot(*weapon, victim->Position());
    RunSeconds(3);
    EXPECT_EQ(DamageTo(victim), 100 + 5 * 50 + 6 * 8) << row.ScriptsName;
    GlobalData::ClearAI();
  }
}

TEST_F(NetUpgrades, PushesAddUpInTheOneRepel) {
  Take(net, {.RepelValue = 50, .ScriptsName = "ShockingThunderstorm"}, 2);
  const Enemy enemy = SpawnDummy(0, 0);
  net->HitAiCallBack.Run(nullptr, enemy);
  const RigidBody& body = enemy->Object().Require<RigidBody>();
  EXPECT_NEAR(body.Velocity().z * body.Mass(), 1, 1e-5f) << "back against its walk";
}

TEST_F(NetUpgrades, TheIronMeshSpreadsEightStrandsOverANarrowerFan) {
  Pick(*net, kIronMesh);
  Shoot(*net, {0, kFieldY, 0});
  const auto nets = Bearing("SilkScreenAttack");
  ASSERT_EQ(nets.size(), 1);
  const SceneObject& thrown = *nets[0];
  ASSERT_EQ(thrown.ChildCount(), 9);
  // Eight strands leave seven gaps, so 120 degrees give about 17.14 each and the last strand lies
  // at 120.
  const float step = 120.f / 7;
  for (int i = 1; i < 9; ++i) {
    EXPECT_TRUE(thrown.Child(i).IsActiveSelf());
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_GT(std::abs(glm::dot(thrown.Child(i).LocalRotation(), FromEuler({0, 0, step * (i - 1)}))), 1 - 1e-6f) << i;
  }
}

}  // namespace
