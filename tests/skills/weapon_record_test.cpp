/*
 * Checks the weapon record: when it fires, at whom and from where, which upgrades and weapons are
 * offered, and how chips raise it. Tests add a made-up weapon row whose entity is a Probe, which
 * does nothing but note its frame and join a shared list, so order, timing and heading of shots
 * can be read afterwards. Upgrade cards use the same script, so a first pick also adds a Probe.
 * SetUp starts the arena before it empties the list and the pool of waiting weapons, and then adds
 * the row.
 */
#include "battle/pools.h"
#include "config/global_base_data.h"
#include "engine/core/game_time.h"
#include "engine/physics/rigid_body.h"
#include "skills/offer.h"
#include "skills/starting_weapons.h"
#include "support/battle_test.h"

namespace {

using testing::ElementsAre;

constexpr int kProbeId = 99;

/// An entity that does nothing, and an upgrade that leaves the offer at its second level.
class Probe : public Behaviour, public ISkillInit {
 public:
  void Init(const SkillPtr& weapon, Vec3, bool, const UpgradePtr& upgrade) override {
    weapon_ = weapon;
    upgrade_ = upgrade;
    all.emplace_back(*this);
  }
  // Reached by the second pick of a card, since the first one creates the probe. It dereferences
  // the weapon without a check, so the record must still be alive.
  void LevelUp(bool) override { GetBasicsSkill()->RemoveAdvancedSkill(*upgrade_); }
  SkillPtr GetBasicsSkill() const override { return weapon_.lock(); }

  // Shared by all tests and emptied in SetUp. A Ref turns false when its probe is destroyed, but
  // its entry stays, so the size counts the probes made, not those alive.
  static inline std::vector<Ref<Probe>> all;
  // Taken at construction, so it is the frame in which the shot was launched.
  const long frame = Time::Frame();

 private:
  // Weak, so that a probe does not keep its own weapon alive; a test drops the last owner and
  // expects the probe to go too.
  std::weak_ptr<BasicsSkill> weapon_;
  UpgradePtr upgrade_;
};
REGISTER_CLASS(Probe);

class WeaponRecordTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartArena();
    Probe::all.clear();
    // With no weapons waiting, draws come from the upgrade cards alone until a test puts a weapon
    // here.
    GlobalData::GlobalSkill.clear();
    AddProbeRow(kProbeId);
  }

  static void AddProbeRow(int id) {
    // Designated initializers must follow the order in which Skill declares its members.
    GlobalCacheData::AddBasicsSkillData(id, std::make_shared<Skill>(Skill{.ID = id,
                                                                          .FoundationGrade = 1,
                                                                          .ReleaseType = 4,
                                                                          .ReleaseDistance = 15,
                                                                          .DamageAtfloattribute = 2,
                                                                          .DamageValue = 100,
                                                                          .FlightSpeed = 10,
                                                                          .SkillCooldown = 1,
                                                                          .ScriptName = "Probe"}));
  }

  static SkillPtr GiveProbe(int id = kProbeId) {
    const SkillPtr weapon = Give(id);
    // A bare template with just a RigidBody: it needs no other asset, and Heading can read the
    // velocity of the shot.
    weapon->SkillObject = ProbeTemplate();
    return weapon;
  }
  static Asset<Template> ProbeTemplate() { return Template::FromText("Probe", R"({"RigidBody": {}})"); }
  // The text in after lists the ids of the cards that must be picked first, separated by commas.
  // An empty script gives a card that adds no Probe.
  static void AddCard(int id, std::string after = "", int grade = 1, int weapon = 0, std::string script = "Probe") {
    GlobalCacheData::AddAdvanceSkillData(
        std::to_string(id), std::make_shared<AdvanceSkillBase>(AdvanceSkillBase{.ID = id,
                                                                                .Name = "卡",
                                                                                .PreFoundationSkills = weapon,
                                                                                .PreAdvancedSkills = std::move(after),
                                                                                .PreSkillLevel = grade,
                                                                                .AdaptiveSkill = kProbeId,
                                                                                .ScriptsName = std::move(script)}));
  }
  std::vector<int> Offer() {
    std::vector<int> ids;
    // An empty slot of the offer is reported as 0.
    for (const SkillCard& card : Await(GlobalData::GetSkill())) ids.push_back(card ? card->GetID() : 0);
    return ids;
  }
  static std::vector<int> Pool() {
    // Rebuilt before it is read, so the result reflects the weapons and upgrades as they are at
    // this moment.
    GlobalData::SetSkillsData();
    std::vector<int> ids;
    for (const SkillCard& card : GlobalData::skillUps) ids.push_back(card->GetID());
    return ids;
  }
  /// Entities of any weapon that are out.
  static long Entities() {
    return std::ranges::count_if(SceneObject::Roots(), [](const Ref<SceneObject>& root) {
      return root->IsActiveSelf() && root->Get<ISkillInit>();
    });
  }
  // The index is that of the launch. at() throws when the shot has not come, so callers wait for
  // it first.
  static Vec3 Heading(int shot) { return Probe::all.at(shot)->Object().Require<RigidBody>().Velocity(); }
};

TEST_F(WeaponRecordTest, FiresAfterTheGateAndOnlyWithinReachAlongZ) {
  const Enemy enemy = SpawnDummy(6, 7);
  GiveProbe()->AttackCount = 2;
  RunSeconds(2.1f);
  EXPECT_TRUE(Probe::all.empty());
  // Shots start at z -8.7, so one step brings the enemy from 15.7 to 14.7 ahead, inside the reach
  // of 15. The straight distance would still be sqrt(6 x 6 + 14.7 x 14.7) = 15.9, which shows that
  // x is left out.
  enemy->Object().Move({0, 0, -1});
  RunUntil([] { return Probe::all.size() == 3; });
  // The two shots of an attack are 6 frames, or 0.1 s, apart. The next attack starts 90 frames
  // after the first, the sum of the 1 s cooldown and the half second gate.
  EXPECT_EQ(Probe::all[1]->frame - Probe::all[0]->frame, 6);
  EXPECT_NEAR(Probe::all[2]->frame - Probe::all[0]->frame, 90, 1);
  EXPECT_NEAR(glm::length(Heading(0)), 10, 1e-4);
}

TEST_F(WeaponRecordTest, AReadiedWeaponWaitsHalfASecondOfFrameTimeWhateverTheSidewaysDistance) {
  SpawnDummy(7, 0);
  const SkillPtr weapon = GiveProbe();
  // The record starts with its cooldown full, so the 30 frames measured below are the gate alone.
  EXPECT_EQ(weapon->times, weapon->SkillCooldown);
  const long start = Time::Frame();
  RunUntil([] { return !Probe::all.empty(); });
  EXPECT_NEAR(Probe::all[0]->frame - start, 30, 1);
}

TEST_F(WeaponRecordTest, AFrameOfHalfASecondPassesTheGateWheneverTheCooldownIsFull) {
  SpawnDummy(0, 0);
  const SkillPtr weapon = GlobalCacheData::GetBasicsSkillData(kProbeId, true);
  weapon->SkillObject = ProbeTemplate();
  std::vector<size_t> shots;
  for (int frame = 0; frame < 5; ++frame) {
    // Stepped by hand, with the frame time given as exactly 0.5 s. The first call fires from the
    // full cooldown, and after that two steps fill the 1 s, so shots fall in calls 1, 3 and 5.
    weapon->CalculatedCoolingTime(0.5f, GlobalData::Player, false);
    shots.push_back(Probe::all.size());
  }
  EXPECT_THAT(shots, ElementsAre(1, 1, 2, 2, 3));
}

TEST_F(WeaponRecordTest, VolleysPauseByWeaponAndTheLastPauseStillHoldsTheFiring) {
  SpawnDummy(-1, 0), SpawnDummy(1, 0);
  const std::pair<int, float> cases[] = {{14, 5}, {4, 1},     {5, 0.8f},  {7, 1.5f},
                                         {10, 1}, {11, 1.5f}, {12, 1.5f}, {2, 0}};
  std::vector<SkillPtr> weapons;
  for (const auto& [id, pause] : cases) {
    AddProbeRow(id);
    const SkillPtr weapon = weapons.emplace_back(GiveProbe(id));
    weapon->TrajectoryCount = 2;
    // The list keeps growing through the cases, so each one counts from where it began.
    const size_t first = Probe::all.size();
    RunUntil([&] { return Probe::all.size() == first + 2; });
    EXPECT_NEAR(Probe::all[first + 1]->frame - Probe::all[first]->frame, pause * 60, 1) << id;
    if (pause > 0) {
      // The pause also runs after the last volley: the weapon is still busy 0.05 s before it is
      // over and free 0.05 s after.
      RunSeconds(pause - 0.05f);
      EXPECT_TRUE(weapon->startAttack) << id;
    }
    RunSeconds(0.1f);
    EXPECT_FALSE(weapon->startAttack) << id;
    // Takes the weapon away, so that it adds no shots to the next case.
    Disarm();
  }
}

TEST_F(WeaponRecordTest, EveryVolleyGoesToTheOnlyEnemy) {
  SpawnDummy(-3, 3);
  GiveProbe()->TrajectoryCount = 3;
  RunUntil([] { return Probe::all.size() == 3; });
  // Dividing x by z takes the speed out of the comparison. The enemy at z 3 is 11.7 ahead of the
  // start at z -8.7, so the slope is -3 / 11.7 for all three volleys.
  for (int shot = 0; shot < 3; ++shot) EXPECT_NEAR(Heading(shot).x / Heading(shot).z, -3 / 11.7f, 1e-3) << shot;
}

TEST_F(WeaponRecordTest, VolleysSpreadOverEnemiesAndTheFirstGoesToTheTappedOne) {
  SpawnDummy(-1, -3), SpawnDummy(-2, -3), SpawnDummy(-3, -3);
  // The tapped enemy is 20.7 ahead, beyond the reach of 15. The three at z -3 let the weapon fire,
  // and the first volley still goes to the tapped one.
  GlobalBaseData::ClickAIObj = SpawnDummy(5, 12)->Object();
  FixDice(0);
  GiveProbe()->TrajectoryCount = 3;
  // Waiting for the first shot is enough because the volleys of this weapon id have no pause
  // between them; otherwise reading shots 1 and 2 would throw.
  RunUntil([] { return !Probe::all.empty(); });
  EXPECT_GT(Heading(0).x, 0);
  // With the dice at 0 the second and third volleys go to the enemies at x -2 and -3, and the one
  // at -1 gets none.
  EXPECT_NEAR(Heading(1).x / Heading(1).z, -2 / 5.7f, 1e-4);
  EXPECT_NEAR(Heading(2).x / Heading(2).z, -3 / 5.7f, 1e-4);
}

TEST_F(WeaponRecordTest, ReleaseTypePlacesTheEntity) {
  const SkillPtr weapon = GiveProbe();
  weapon->TrajectoryCount = 2;
  const std::tuple<int, float, Vec3> cases[] = {{1, 2, {0, 0.2f, -8.4f}},
                                                {2, 2, {2, 0, 4}},
                                                {3, 2, {2, 0, 4}},
                                                {7, 7.5f, {6, -0.15f, -6.5f}},
                                                {7, -7.5f, {-6, -0.15f, -6.5f}},
                                                {7, -6.9f, {-6.4f, -0.15f, -6.5f}},
                                                {8, 2, {0, -0.6f, -5.7f}},
                                                {9, 2, {0, -0.6f, -23.7f}}};
  // Types 2 and 3 start at the target itself, while 1, 8 and 9 stay at x 0 whatever its x. Type 7
  // keeps to the target's side but further in: 7.5 becomes 6 and -6.9 becomes -6.4.
  for (const auto& [type, x, expected] : cases) {
    weapon->ReleaseType = type;
    weapon->Attack({x, 0, 4}, GlobalData::Player->Parent(), 1);
    EXPECT_LT(glm::distance(Probe::all.back()->Position(), expected), 1e-4f) << type << " " << x;
  }
}

TEST_F(WeaponRecordTest, StrafingFireDragonGoesBackToItsSecondStepAtEveryFiring) {
  constexpr int kFireDragon = 6;
  AddProbeRow(kFireDragon);
  const SkillPtr weapon = GiveProbe(kFireDragon);
  weapon->ReleaseType = 3;
  // Any step other than 0 is expected to become 2, whether it was below or above it; 0 is left
  // alone.
  for (const auto& [step, expected] : {std::pair{1, 2}, {5, 2}, {0, 0}}) {
    weapon->OpenStrafingStep = step;
    weapon->Attack({0, 0, 4}, GlobalData::Player->Parent(), 0);
    EXPECT_EQ(weapon->OpenStrafingStep, expected) << step;
  }
}

TEST_F(WeaponRecordTest, LastingWeaponWaitsForItsEntityUnlessItLaunchedNothing) {
  const Enemy atWall = SpawnDummy(0, -5, 1);
  SpawnDummy(0, 0);
  atWall->SetStop();
  // A dying enemy at the wall is within reach, so the weapon attacks, but the search for a target
  // passes over it and nothing is launched.
  atWall->ai->IsDeath = true;
  const SkillPtr weapon = GiveProbe();
  weapon->ReleaseType = 3;
  RunSeconds(1);
  EXPECT_TRUE(Probe::all.empty());
  // With the dying enemy gone the weapon fires, so the empty attacks did not leave it waiting. One
  // shot in 6 s, against a cooldown of 1 s, shows that it now waits for its entity.
  GlobalData::RemoveAi(atWall);
  RunSeconds(6);
  EXPECT_EQ(Probe::all.size(), 1u);
  // Stands in for the end of the entity, which a Probe does not report by itself; after it the
  // weapon recharges and fires again.
  weapon->SetTime();
  RunSeconds(2);
  EXPECT_EQ(Probe::all.size(), 2u);
}

TEST_F(WeaponRecordTest, AVolleyWithoutATargetLaunchesNothingWhateverTheReleaseType) {
  // Within reach, but the search passes over a dying enemy at the wall.
  const Enemy atWall = SpawnDummy(0, -5, 1);
  SpawnDummy(0, 0);
  atWall->SetStop();
  atWall->ai->IsDeath = true;
  const SkillPtr weapon = GiveProbe();
  for (const int type : {1, 4, 7}) {
    weapon->ReleaseType = type;
    // Long enough for an attack of each type, as a full round takes 1.5 s.
    RunSeconds(2);
    EXPECT_TRUE(Probe::all.empty()) << type;
  }
}

TEST_F(WeaponRecordTest, ShotsAndDrawsStillDueAtTheTeardownNeverCome) {
  SpawnDummy(0, 0);
  GiveProbe()->AttackCount = 3;
  // Stops at the first of three shots, so two are still due, 0.1 s apart, when the battle ends.
  RunUntil([] { return !Probe::all.empty(); });
  const auto draw = GlobalData::GetSkill();
  EndBattle();
  RunSeconds(1);
  EXPECT_EQ(Probe::all.size(), 1u);
  // The pending draw ends as Cancelled instead of yielding cards, and it leaves no half-filled
  // pool behind.
  EXPECT_THROW(draw.Result(), Cancelled);
  EXPECT_TRUE(GlobalData::skillUps.empty());
}

TEST_F(WeaponRecordTest, APassiveLeavesAPauseAloneAndOnlyAPickEndsIt) {
  AddCard(1991);
  const SkillPtr weapon = GiveProbe();
  Time::SetScale(0);
  // Applying the upgrade directly must not touch the time scale; Pick, which stands for the
  // player's choice, sets it back to the engine speed.
  weapon->advanSkills.at(0)->SetData(true);
  EXPECT_EQ(Time::Scale(), 0);
  Pick(*weapon, 1991);
  EXPECT_EQ(Time::Scale(), GlobalBaseData::EngineSpeed);
}

TEST_F(WeaponRecordTest, AChainFiresAtOnceAndLeavesNoProgressBehind) {
  constexpr int kMusket = 1;
  const auto bullets = [] {
    return std::ranges::count_if(SceneObject::Roots(), [](const Ref<SceneObject>& root) {
      return root->IsActiveSelf() && root->Get<ISkillInit>();
    });
  };
  SpawnDummy(0, 0);
  const SkillPtr owned = GiveProbe();
  RunFrames();
  ASSERT_EQ(GlobalData::GetSkillTime().size(), 1u);
  const auto before = bullets();
  // The count is read without a frame in between, so the three shots must be launched inside the
  // calls themselves.
  for (int chain = 0; chain < 3; ++chain) GlobalData::FireChain(kMusket, GlobalData::Player);
  EXPECT_EQ(bullets(), before + 3);
  RunFrames();
  // Only the owned weapon may show progress; the record behind the chain must not stay in the
  // list.
  EXPECT_EQ(GlobalData::GetSkillTime().size(), 1u);
  EXPECT_EQ(GlobalData::GetSkillTime().begin()->first, owned);
}

TEST_F(WeaponRecordTest, AChainFiresOnlyAtAnEnemyWithinItsReachAlongZ) {
  constexpr int kMusket = 1;
  const Enemy enemy = SpawnDummy(0, 5);
  // The reach is set half a unit short of this depth and then half a unit past it, so the one step
  // across the limit decides whether the chain fires.
  const float depth = enemy->Position().z - GlobalData::Player->Position().z;
  for (const auto& [reach, fires] : {std::pair{depth - 0.5f, false}, {depth + 0.5f, true}}) {
    GlobalCacheData::EditSkillForBattle(kMusket)->ReleaseDistance = reach;
    const long before = Entities();
    GlobalData::FireChain(kMusket, GlobalData::Player);
    EXPECT_EQ(Entities() > before, fires) << reach;
  }
}

TEST_F(WeaponRecordTest, ReadinessStartsFullAndScalesOnlyTheWheel) {
  constexpr int kWheel = 5;
  AddProbeRow(kWheel);
  for (const auto& [id, scale] : {std::pair{kProbeId, 1.f}, {kWheel, 0.2f}}) {
    const SkillPtr weapon = GlobalCacheData::GetBasicsSkillData(id, true);
    ASSERT_TRUE(weapon) << id;
    EXPECT_EQ(weapon->times, weapon->SkillCooldown) << id;
    EXPECT_EQ(weapon->EntiyScale, scale) << id;
  }
  AddCard(1991);
  const SkillPtr weapon = GiveProbe();
  const UpgradePtr upgrade = weapon->advanSkills.at(0);
  GlobalSkillData::AddOperationSimilarEffect(*weapon, upgrade, 3);
  // Repeated on purpose: adding the same upgrade under the same key twice must leave one entry.
  GlobalSkillData::AddOperationSimilarEffect(*weapon, upgrade, 3);
  EXPECT_EQ(weapon->SimilarAdhesiveAdvancedSkill.At(3).size(), 1u);
  // An impossible count, so that Init has to set the 1 rather than leave it standing.
  upgrade->UpgradableTimes = -2;
  upgrade->Init();
  EXPECT_EQ(upgrade->UpgradableTimes, 1);

  // Readied again, a used record starts afresh.
  Pick(*weapon, 1991);
  weapon->startAttack = weapon->isRotate = weapon->isReflectDirection = true;
  weapon->AttackCount = weapon->TrajectoryCount = weapon->OpenStrafingStep = 3;
  weapon->SetAttNumber(50);
  weapon->times = 0;
  // Init must also clear what a battle left: the flags, the counts, the damage tally and the list
  // of picks. The cooldown is full again, and the card itself stays among the weapon's upgrades.
  weapon->Init();
  EXPECT_FALSE(weapon->startAttack || weapon->isRotate || weapon->isReflectDirection);
  EXPECT_THAT((std::array{weapon->AttackCount, weapon->TrajectoryCount, weapon->OpenStrafingStep, weapon->UpCount,
                          weapon->GetAttNumber()}),
              ElementsAre(1, 1, 0, 1, 0));
  EXPECT_EQ(weapon->times, weapon->SkillCooldown);
  EXPECT_TRUE(weapon->alReadyUpraList.empty());
  EXPECT_EQ(weapon->advanSkills.size(), 1u);
}

TEST_F(WeaponRecordTest, PoolFollowsEveryPrerequisiteUpgradeAndWeapon) {
  constexpr int kBlade = 3;
  AddProbeRow(kBlade);
  // Cards without a script, so that no level takes one out of the pool.
  for (const int id : {1991, 1992}) AddCard(id, "", 1, 0, "");
  // 1993 needs both earlier cards, so a single pick does not bring it in. 1994 hangs on owning the
  // blade.
  AddCard(1993, "1991,1992", 1, 0, ""), AddCard(1994, "", 1, kBlade, "");
  const SkillPtr weapon = GiveProbe();
  EXPECT_THAT(Pool(), ElementsAre(1991, 1992));
  Pick(*weapon, 1991);
  EXPECT_THAT(Pool(), ElementsAre(1991, 1992));
  Pick(*weapon, 1992);
  EXPECT_THAT(Pool(), ElementsAre(1991, 1992, 1993));
  const SkillPtr blade = Give(kBlade);
  // A superset, because the blade may bring further cards of its own.
  EXPECT_THAT(Pool(), testing::IsSupersetOf({1991, 1992, 1993, 1994}));
  std::erase(GlobalData::PlayerData->BaseSkills, blade);
  EXPECT_THAT(Pool(), ElementsAre(1991, 1992, 1993));

  GlobalData::GlobalSkill = {GlobalCacheData::GetBasicsSkillData(1, false)};
  // Repeats one weapon to fill the slots, since it is the number of entries that matters: with
  // four a waiting weapon is still offered, with five it is not.
  GlobalData::PlayerData->BaseSkills.resize(4, weapon);
  EXPECT_THAT(Pool(), testing::Contains(1));
  GlobalData::PlayerData->BaseSkills.resize(5, weapon);
  EXPECT_THAT(Pool(), testing::Not(testing::Contains(1)));
}

TEST_F(WeaponRecordTest, BattleStartGivesStarWeaponsAndPoolsWhatTheLevelUnlocks) {
  constexpr int kRocket = 7;
  AddProbeRow(kRocket);
  // Changes the shared row, so the two calls with levels 3 and 5 fall on either side of the unlock
  // level.
  GlobalCacheData::GetAllBasicSkillData().ValueOr(kRocket)->UnlockLevel = 5;
  AddProbeRow(101);
  const auto start = [](int level, int star) {
    // Each call starts from an empty hand and pool, so weapons of an earlier call cannot show up
    // in its result.
    Disarm();
    GlobalData::GlobalSkill.clear();
    GlobalBaseData::RoleLevel = level;
    GlobalData::PlayerData->StarSkillFive = star;
    GlobalData::SetGlobalSkillData();
    std::vector<int> pooled, owned;
    for (const SkillPtr& weapon : GlobalData::GlobalSkill) pooled.push_back(weapon->ID);
    for (const SkillPtr& weapon : GlobalData::PlayerData->BaseSkills) owned.push_back(weapon->ID);
    return std::pair{pooled, owned};
  };
  using testing::Contains;
  using testing::Not;
  EXPECT_THAT(start(3, 0).first, Not(Contains(kRocket)));
  EXPECT_THAT(start(5, 0).first, Contains(kRocket));
  const auto [pooled, owned] = start(99, 0);
  // Level 99 does not bring in weapon 101. It is owned once it is named as the star weapon, even
  // at level 1.
  EXPECT_THAT(pooled, Not(Contains(101)));
  EXPECT_THAT(owned, Not(Contains(101)));
  EXPECT_THAT(start(1, 101).second, Contains(101));
}

TEST_F(WeaponRecordTest, OfferFollowsPrerequisitesAndLimits) {
  AddCard(1991), AddCard(1992, "1991"), AddCard(1993, "", 2);
  const SkillPtr weapon = GiveProbe();
  // Three slots are filled even when just one card qualifies, so it is repeated. 1993 asks for
  // level 2 and stays out of the first three offers.
  EXPECT_THAT(Offer(), ElementsAre(1991, 1991, 1991));
  Pick(*weapon, 1991);
  EXPECT_THAT(Offer(), ElementsAre(1991, 1992, 1991));
  Pick(*weapon, 1991);
  // The second pick raises the existing probe instead of making another, and its LevelUp takes
  // 1991 out of the offer. UpCount goes from 1 to 3 with the two picks, while the lists of picks
  // hold the card once.
  EXPECT_EQ(Probe::all.size(), 1u);
  EXPECT_EQ(weapon->UpCount, 3);
  EXPECT_EQ(weapon->alreadyAdvanSkill.size(), 1u);
  EXPECT_THAT(weapon->alReadyUpraList, ElementsAre(1991));
  EXPECT_THAT(Offer(), ElementsAre(1992, 1992, 1992));

  // With the upgrades also in unlockAd, 1993 is offered too.
  weapon->unlockAd = weapon->advanSkills;
  GlobalData::GlobalSkill = {GlobalCacheData::GetBasicsSkillData(1, false)};
  EXPECT_THAT(Offer(), testing::UnorderedElementsAre(1, 1992, 1993));
  // No upgrades are left and five slots are taken, so neither a card nor the waiting weapon can be
  // offered, and the three slots come back empty.
  weapon->advanSkills.clear();
  GlobalData::PlayerData->BaseSkills.resize(5, weapon);
  EXPECT_THAT(Offer(), ElementsAre(0, 0, 0));
}

TEST_F(WeaponRecordTest, ScriptsGoWithTheirWeapon) {
  AddCard(1991);
  SkillPtr copy = GlobalCacheData::GetBasicsSkillData(kProbeId, true);
  Pick(*copy, 1991);
  EXPECT_TRUE(Probe::all.at(0));
  // Drops the last owner of the record, and its script must go with it.
  copy.reset();
  EXPECT_FALSE(Probe::all.at(0));
}

TEST_F(WeaponRecordTest, ChipsRaiseOneAfterAnother) {
  const auto chip = [](int attribute, int weapon) {
    return std::make_shared<Equipmentattributes>(
        Equipmentattributes{.AdaptationSkills = weapon, .AdaptProperty = attribute, .PercentChangeDamage = 10});
  };
  const SkillPtr weapon = GiveProbe();
  GlobalData::skillBuffs = {chip(0, 5), nullptr, chip(2, kProbeId), chip(2, 5), chip(3, 0)};
  GlobalData::OpenChipEffect();
  // Two of the chips apply, the second to the result of the first: 100, 110, 121. Adding both to
  // the base would give 120. The null entry is passed over.
  EXPECT_EQ(weapon->DamageValue, 121);
  // AttNumber keeps the damage from before the chips.
  EXPECT_EQ(weapon->AttNumber, 100);

  weapon->DamageValue = 7;
  GlobalData::skillBuffs = {chip(0, 0)};
  GlobalData::skillBuffs[0]->PercentChangeDamage = 15;
  GlobalData::OpenChipEffect();
  // The raise is rounded up: 15 percent of 7 is 1.05, which counts as 2.
  EXPECT_EQ(weapon->DamageValue, 9);

  // A chip for one weapon raises one record: the first waiting one, else the first owned.
  const SkillPtr waiting = GlobalData::GlobalSkill.emplace_back(GlobalCacheData::GetBasicsSkillData(kProbeId, false));
  const SkillPtr second = Give(kProbeId);
  waiting->DamageValue = weapon->DamageValue = second->DamageValue = 100;
  GlobalData::skillBuffs = {chip(2, kProbeId)};
  GlobalData::OpenChipEffect();
  EXPECT_THAT((std::array{waiting->DamageValue, weapon->DamageValue, second->DamageValue}), ElementsAre(110, 100, 100));
  // With no waiting record left, the same chip goes to the first owned one, and the second stays
  // at 100.
  GlobalData::GlobalSkill.clear();
  GlobalData::OpenChipEffect();
  EXPECT_THAT((std::array{weapon->DamageValue, second->DamageValue}), ElementsAre(110, 100));
}

TEST_F(WeaponRecordTest, AChipRaisesAWaitingWeaponAndAPickKeepsTheRaise) {
  const SkillPtr waiting = GlobalCacheData::GetBasicsSkillData(1, false);
  const int damage = waiting->DamageValue;
  GlobalData::GlobalSkill = {waiting};
  GlobalData::skillBuffs = {std::make_shared<Equipmentattributes>(Equipmentattributes{
      .AdaptationSkills = 1, .AdaptProperty = waiting->DamageAtfloattribute, .PercentChangeDamage = 50})};
  GlobalData::OpenChipEffect();
  // The raise is rounded up on its own and then added: a damage of 7 would give 3.5, so 4, and 11
  // in all.
  const int raised = damage + static_cast<int>(std::ceil(damage * 0.5f));
  EXPECT_EQ(waiting->DamageValue, raised);
  // Picking the weapon must put this very record in the player's hand, since a fresh one would
  // lose the raise. AttNumber takes the raised damage here because the chips came before the pick.
  waiting->SetData(false);
  EXPECT_EQ(GlobalData::GetBaseSkill(1), waiting);
  EXPECT_EQ(waiting->AttNumber, raised);
}

}  // namespace
