// The protocol, the words that several families share, and the scripts that belong to none.

#include "battle/pools.h"
#include "battle/wall.h"
#include "engine/core/game_time.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/controls.h"
#include "framework/event_center.h"
#include "skills/advanced/splitting.h"
#include "skills/offer.h"
#include "support/upgrade_test.h"

namespace Upgrades {
namespace {

// Runs steps straight on weapon 1, or takes rows by the name of their script. Scripts live on the
// player object and not on the weapon, so that is where they are counted.
class UpgradeScripts : public UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    weapon = Hold(1);
  }

  /// A script of these steps, which no name can attach, at its first level.
  UpgradeScript& Apply(Steps steps, const AdvanceSkillBase& row = {}, Counts counts = Counts::Never,
                       bool isAdd = false) {
    UpgradeScript& script = *GlobalData::Player->Add<UpgradeScript>(counts, std::move(steps));
    script.Init(weapon, {}, isAdd, MakeCard(weapon, row));
    return script;
  }

  static size_t Scripts() { return GlobalData::Player->GetAll<UpgradeScript>().size(); }

  SkillPtr weapon;
};

// Three levels of one name share one script and one hooked callback; the other name adds the
// second. The same row taken for a record looked up by ID 1 finds the script that is there, so the
// count stays at 2.
TEST_F(UpgradeScripts, AWeaponHasOneScriptOfANameAndTakesItAlong) {
  const AdvanceSkillBase row = {.PercentageChange = 10, .ScriptsName = "PassiveBallisticOne"};
  Take(weapon, row, 3);
  Take(weapon, {.ScriptsName = "CartridgeExplosive"});
  EXPECT_EQ(weapon->HitAiCallBack.Count(), 2);
  Take(GlobalCacheData::GetBasicsSkillData(1, true), row);
  EXPECT_EQ(Scripts(), 2);
}

// With a limit of 2, the result depends on which levels are counted. With isAdd set, PickedLevels
// leaves out the first level and needs 3 in all, and IfFirstPicked counts none; 9 is where the
// loop gives up with the card still on offer.
TEST_F(UpgradeScripts, ACardLeavesTheOfferWithTheLevelThatReachesItsLimit) {
  const struct {
    Counts counts;
    bool isAdd;
    int levels;
  } cases[] = {{Counts::EveryLevel, true, 2},     {Counts::PickedLevels, false, 2}, {Counts::PickedLevels, true, 3},
               {Counts::IfFirstPicked, false, 2}, {Counts::IfFirstPicked, true, 9}, {Counts::Never, false, 9}};
  int id = 1900;
  for (const auto& [counts, isAdd, expected] : cases) {
    UpgradeScript& script = Apply({}, {.ID = ++id, .UpgradableTimes = 2}, counts, isAdd);
    int levels = 1;
    for (; levels < 9 && IsInPool(*weapon, id); ++levels) script.LevelUp(false);
    EXPECT_EQ(levels, expected) << id;
  }
}

TEST_F(UpgradeScripts, AMissingRecordAppliesNothing) {
  // The step fails the test if it runs, so Init has to stop before the steps both without a record
  // and without a weapon.
  const Steps steps = {[](const Cue&) { FAIL(); }};
  GlobalData::Player->Add<UpgradeScript>(Counts::EveryLevel, steps)->Init(weapon, {}, false, nullptr);
  GlobalData::Player->Add<UpgradeScript>(Counts::EveryLevel, steps)->Init(nullptr, {}, false, MakeCard(weapon, {}));
}

// Raise rounds up after each level: 15 by 10 % is 16.5, so 17, then 18.7, so 19; by -10 % it is
// 14, then 13. RaiseUnrounded drops the fraction instead, 16 and then 17. A result too large for
// an int stops at INT_MAX.
TEST_F(UpgradeScripts, RaisesRoundAsTheirWordsSay) {
  const struct {
    Step step;
    int from;
    // RaiseFromGrant takes its share of the granted value at both levels, 100 + 16 + 16, instead
    // of compounding. RaiseByHundreds counts whole hundreds: 99 gives none, and 250 gives two, so
    // 15 becomes 45 and then 135.
    int afterTwo;
  } cases[] = {
      {Raise(DamageValue, 10), 15, 19},
      {Raise(DamageValue, -10), 15, 13},
      {RaiseIfPositive(DamageValue, -10), 15, 15},
      {RaiseFromGrant(DamageValue, 15), 100, 132},
      {RaiseUnrounded(DamageValue, 10), 15, 17},
      {RaiseByHundreds(DamageValue, 99), 15, 15},
      {RaiseByHundreds(DamageValue, 250), 15, 135},
      {AddIfPositive(DamageValue, -1), 15, 15},
      {Raise(DamageValue, 1e9f), 1000, INT_MAX},
      {Raise(Of(1006, FissionInjury), 50), 15, 15},
      {Set(DamageValue, Summed(NumberOfDivisions) + Summed(SplittingDistance)), 15, 9},
      {Once({Add(DamageValue, 1)}), 15, 16},
      {Repeat(NumberOfDivisions, {Add(DamageValue, 1)}), 15, 19},
  };
  for (const auto& [step, from, afterTwo] : cases) {
    weapon->DamageValue = from;
    // Summed adds up the row's figure over the levels, 2 + 2 and 2.5 + 2.5, which makes 9. Repeat
    // runs its steps twice a level here, and Once runs them at the first level alone.
    Apply({step}, {.NumberOfDivisions = 2, .SplittingDistance = 2.5f}).LevelUp(false);
    EXPECT_EQ(weapon->DamageValue, afterTwo) << "from " << from;
  }
}

TEST_F(UpgradeScripts, AChanceOfZeroStillSucceedsOnADrawOfZero) {
  const std::tuple<int, double, int> cases[] = {{0, 0, 16}, {0, 0.5, 15}, {100, 0.999, 16}, {50, 0.999, 15}};
  for (const auto& [percent, draw, damage] : cases) {
    weapon->DamageValue = 15;
    FixDice(draw);
    Apply({Chance(percent, {Add(DamageValue, 1)})});
    EXPECT_EQ(weapon->DamageValue, damage) << percent << " at " << draw;
  }
}

TEST_F(UpgradeScripts, ACooldownCutIsSignedUnlessAbsoluteAndStopsAtZero) {
  // From 2.5, a cut of -20 % lengthens the cooldown to 3, while its absolute value shortens it to
  // 2.
  for (const auto& [step, cooldown] : {std::pair(CutCooldown(PercentChange), 3.f),
                                       {CutCooldown(Abs(PercentChange)), 2.f},
                                       {CutCooldown(50, 10), 0.f}}) {
    weapon->SkillCooldown = 2.5f;
    Apply({step}, {.PercentChange = -20});
    EXPECT_FLOAT_EQ(weapon->SkillCooldown, cooldown);
  }
}

TEST_F(UpgradeScripts, OtherWeaponsCachedSkillsAndEffectsAreReached) {
  const SkillPtr other = Hold(211);
  // 211 is named twice and gains 5 twice, weapon 1 once. BadId::Skipped passes over x, which
  // throws without it, and 221 is not held yet.
  Apply({ForNamedWeapons({Add(Named(DamageValue), 5)}, BadId::Skipped)}, {.AffectSkill = "211,x,221,211,1"});
  EXPECT_EQ(other->DamageValue, 110);
  EXPECT_EQ(weapon->DamageValue, 105);
  EXPECT_THROW(Apply({ForNamedWeapons({})}, {.AffectSkill = "x"}), DataError);

  const SkillPtr waiting = GlobalData::GlobalSkill.emplace_back(GlobalCacheData::GetBasicsSkillData(221, false));
  Apply({[](const Cue& cue) { RunOnCachedSkill(221, {Set(Named(DamageValue), 777)}, cue); }});
  EXPECT_EQ(waiting->DamageValue, 777);
  EXPECT_EQ(GlobalCacheData::GetCurrentSkill(221)->DamageValue, 777);
  // The change reaches what GetCurrentSkill returns but must leave the table of basic skills as it
  // was.
  EXPECT_NE(GlobalCacheData::GetAllBasicSkillData().At(221)->DamageValue, 777);

  other->SetEffects(GlobalCacheData::GetBasicsEffectData(11));
  // The steps run in order: effect 16 is added with 7 and then gains 1, and 4242 adds nothing.
  // HeldAndCached writes 77 to the held effect and the cached one, and Held then raises the held
  // one alone to 78.
  Apply({AddEffect(16, {Set(Duration, 7)}), AddEffect(4242), ForOwnEffect(16, {Add(Duration, 1)}),
         ForEffects(9, Among::HeldAndCached, {Set(TakeDamageBonus, 77), Set(ReleaseSkill, 801)}),
         ForEffects(9, Among::Held, {Add(TakeDamageBonus, 1)})});
  ASSERT_EQ(weapon->Effects.size(), 1);
  EXPECT_EQ(weapon->Effects[0]->Duration, 8);
  EXPECT_EQ(other->Effects[0]->TakeDamageBonus, 78);
  EXPECT_EQ(other->Effects[0]->ReleaseSkill, 801);
  EXPECT_EQ(GlobalCacheData::GetBasicsEffectData(11)->TakeDamageBonus, 77);
}

TEST_F(UpgradeScripts, APullKeepsTheHeightAndAPushGoesAgainstTheWalk) {
  const Enemy enemy = SpawnDummy(0, 0);
  const Ref<SceneObject> entity = SceneObject::Create("Entity");
  entity->SetPosition({3, kFieldY + 4, 0});
  // The pull of 5 is longer than the 3 to the entity and ends there without overshooting; the
  // entity's extra height of 4 is not taken over.
  Apply({OnHit({PullToEntity(), Push()})}, {.AdsorptionValue = 5});
  weapon->HitAiCallBack.Run(entity, enemy);
  EXPECT_LT(glm::distance(enemy->Position(), Vec3(3, kFieldY, 0)), 1e-4);
  EXPECT_NEAR(enemy->Object().Require<RigidBody>().Velocity().z, 0.1, 1e-4);
}

TEST_F(UpgradeScripts, ALateSplitStartsWhereTheEnemyDiedAndSparesItsNextLife) {
  Apply({OnDeath({SplitInto({.entityClass = "DivisionBullteEntiy", .y = -1, .otherwise = Otherwise::TowardWall})})},
        {.DerivedEntity = "Prefab/Skill/1/Shard", .NumberOfDivisions = 1});
  const Enemy first = SpawnDummy(10, 3);
  const Ref<SceneObject> object = first->Object();
  weapon->DeathCallBack.Run(first, first);
  AIPoolUtility::Instance().RecoveryPool(*object);
  // The pool must hand out the same object again, or the second run of the callback would not test
  // a handle to an enemy that has since been reused.
  ASSERT_EQ(&SpawnDummy(-4, 12)->Object(), object.Get());
  weapon->DeathCallBack.Run(first, first);

  EXPECT_EQ(object->Layer(), Layers::kEnemy);
  const Ref<SceneObject> piece = Bearing("DivisionBullteEntiy").at(1);
  // The piece takes z 3 from the death, not 12 from the new life.
  EXPECT_EQ(piece->Position(), Vec3(8, -1, 3));
  EXPECT_EQ(piece->Require<RigidBody>().Velocity(), Vec3(0, 0, -10));
}

TEST_F(UpgradeScripts, TimersRunOnceWhateverTheLevelAndStandInAPause) {
  weapon->DamageValue = 0;
  // Two levels leave one timer, so 2.5 seconds give two ticks. An interval of 0 does not fire, or
  // 100 would be added.
  Apply({Every(1, {Add(DamageValue, 1)}), Every(0, {Add(DamageValue, 100)})}).LevelUp(false);
  RunSeconds(2.5f);
  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_EQ(weapon->DamageValue, 2);
}

TEST_F(UpgradeScripts, AWoundHasOneBudgetOfGrowingTicks) {
  // The first enemy takes one tick, 100 plus 10 %. The second draws on the same budget and takes
  // 133, not a new start at 110, although the first enemy has left by then.
  weapon->SustainedTime = 3;
  weapon->DamageInterval = 1;
  Apply({DeepeningWound([](float damage, int steps) { return damage + damage * steps * 10 / 100; }, {RemoveScript()})},
        {.DamageChangeStyle = 1});
  const Enemy first = SpawnDummy(0, 0), second = SpawnDummy(2, 0), third = SpawnDummy(4, 0);
  weapon->HitAiCallBack.Run(first, first);
  RunSeconds(1.5f);
  EXPECT_EQ(DamageTo(first), 110);
  AIPoolUtility::Instance().RecoveryPool(first->Object());
  RunSeconds(1);
  weapon->HitAiCallBack.Run(second, second);
  RunSeconds(3);
  EXPECT_EQ(DamageTo(second), 133);
  weapon->HitAiCallBack.Run(third, third);
  RunSeconds(2);
  // Neither term can be negative, so a sum of 0 means no damage and no script left: RemoveScript
  // ran once the budget was spent.
  EXPECT_EQ(DamageTo(third) + Scripts(), 0);
}

TEST_F(UpgradeScripts, ASpawnScaleStartsFromTheFirstEntity) {
  // The second level and the second call both set 3 * 2 again; doubling the present size would go
  // past 6.
  Apply({OnSpawn({Resize(FirstScale() * 2)})}).LevelUp(false);
  SceneObject& entity = Build(R"({"scale": 3})");
  weapon->ScaleObj(entity);
  weapon->ScaleObj(entity);
  EXPECT_EQ(entity.LocalScale(), Vec3(6));
}

TEST_F(UpgradeScripts, EachPickRepairsTheWallInItsWindowForThisBattle) {
  Wall& wall = Wall::Instance();
  const auto healthAfterWave = [&](int number, int from) {
    wall.MaxHP = 1000;
    wall.HP = from;
    EventCenter::TriggerEvent(WavenumberChangeEvent{number});
    return wall.HP;
  };
  // Kind 1 restores a percentage of MaxHP, so two picks give 2 * 100; kind 2 restores 7 flat. Both
  // ends of the window count, so wave 5 gives 100 + 200 + 7, and health stops at MaxHP.
  Take(weapon,
       {.StartOfWave = 3,
        .EndOfWave = 5,
        .WallRestorationType = 1,
        .WallRestorationValue = 10,
        .ScriptsName = "WallRevitalizeSkill"},
       2);
  Take(weapon, {.StartOfWave = 5,
                .EndOfWave = 5,
                .WallRestorationType = 2,
                .WallRestorationValue = 7,
                .ScriptsName = "WallRevitalizeSkill"});
  EXPECT_EQ(healthAfterWave(2, 100), 100);
  EXPECT_EQ(healthAfterWave(3, 100), 300);
  EXPECT_EQ(healthAfterWave(4, 950), 1000);
  EXPECT_EQ(healthAfterWave(5, 100), 307);
  EXPECT_EQ(healthAfterWave(6, 100), 100);
  EndBattle();
  StartArena();
  EXPECT_EQ(healthAfterWave(3, 100), 100);
}

TEST_F(UpgradeScripts, TheWallGrowsByAShareOfWhatIsLeft) {
  Wall& wall = Wall::Instance();
  wall.HP = 400;
  wall.MaxHP = 1000;
  // Kind 1 adds 10 % of the present 400 to both figures, giving 440 and 1040; kind 2 adds 10 flat;
  // kind 3 adds nothing.
  for (const int kind : {1, 2, 3})
    Take(weapon, {.WallHealthType = kind, .WallHealthChanges = 10, .ScriptsName = "WallUpperSkill"});
  EXPECT_EQ(std::pair(wall.HP, wall.MaxHP), std::pair(450, 1050));
}

TEST_F(UpgradeScripts, TheWallsBarShowsARaisedMaximum) {
  Wall& wall = Wall::Instance();
  wall.HP = 400;
  wall.MaxHP = 1000;
  Take(weapon, {.WallHealthType = 2, .WallHealthChanges = 500, .ScriptsName = "WallUpperSkill"});
  RunFrames();
  const Slider& bar = SceneObject::Require("WallHp").Require<Slider>();
  EXPECT_EQ(std::pair(bar.Value(), bar.Max()), std::pair(900.f, 1500.f));
}

TEST_F(UpgradeScripts, ABlastBoostRaisesTheOtherOfferableCardsAndNeverItself) {
  const UpgradePtr blast = MakeCard(weapon, {.ID = 1901, .ExplosionRange = 3, .ExplosionInjury = 40});
  const AdvanceSkillBase boost = {
      .ID = 1902, .ExplosionRange = 50, .ExplosionInjury = 20, .ScriptsName = "DamageBoostSkill"};
  const UpgradePtr card = Take(weapon, boost, 2);
  // Fractions are cut off at each level: the range goes 3, 4, 6 and the injury 40, 48, 57.
  EXPECT_EQ(std::pair(blast->ExplosionRange, blast->ExplosionInjury), std::pair(6, 57));
  EXPECT_EQ(std::pair(card->ExplosionRange, card->ExplosionInjury), std::pair(50, 20));
  EXPECT_TRUE(IsInPool(*weapon, 1902));
}

}  // namespace
}  // namespace Upgrades
