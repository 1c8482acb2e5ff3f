// What holds for every weapon, ultimate, chain skill and status effect. A new row is covered by being in its list.

#include <set>

#include "battle/ai_create_manager.h"
#include "config/records/skill.h"
#include "engine/core/game_time.h"
#include "engine/data/json.h"
#include "engine/render/screenshot.h"
#include "engine/storage/preferences.h"
#include "skills/effects/status_effect.h"
#include "support/weapon_test.h"
#include "ui/battle/lv_up_ui.h"

namespace {

/// Tests are listed before any engine runs, so these read the built lists themselves.
template <class Row>
std::vector<int> ShippedIds(std::string_view list, const std::function<bool(const Row&)>& wanted) {
  const auto file = std::filesystem::canonical("/proc/self/exe").parent_path() / "assets" / list;
  std::vector<int> ids;
  for (const Row& row : FromJsonFile<std::vector<Row>>(file)) {
    if (wanted(row)) ids.push_back(row.ID);
  }
  return ids;
}

std::vector<int> SkillsWithEntities() {
  return ShippedIds<Skill>("Skill.json", [](const Skill& row) { return !row.SkillPath.empty(); });
}

/// Those that the commander can gain in battle.
std::vector<int> NewWeapons() {
  return ShippedIds<Skill>("Skill.json", [](const Skill& row) { return row.ID > 1 && row.ID < 100; });
}

std::vector<int> ShippedEffects() {
  return ShippedIds<EffectBase>("Effect.json", [](const EffectBase&) { return true; });
}

/// The ultimates' cooldown is kept by their button.
bool WaitsForItsEntity(const Skill& skill) {
  const bool isUltimate = skill.ID >= 1001 && skill.ID <= 1003;
  return !isUltimate && std::set{3, 6, 8, 9}.contains(skill.ReleaseType);
}

class EveryWeapon : public WeaponTest, public testing::WithParamInterface<int> {
 protected:
  static constexpr Vec3 kAim{0.5f, kFieldY, -2};

  /// A shot at the middle of a crowd that stands still, and stands in the same places each time.
  Ref<PoolUse> FireAtCrowd(BasicsSkill& weapon) {
    GlobalData::ClearAI();
    crowd = {SpawnDummy(kAim.x, kAim.z)};
    for (const float z : {-3.5f, -0.5f, 2.f, 6.f}) {
      for (const float x : {-4.f, -1.f, 2.f, 5.f}) crowd.push_back(SpawnDummy(x, z));
    }
    weapon.startAttack = true;
    return Fire(weapon, kAim);
  }

  int DamageToCrowd() const {
    int total = 0;
    for (const Enemy& enemy : crowd) total += DamageTo(enemy);
    return total;
  }

  void RunUntilAllAreBack() {
    RunUntil([] { return InFlight().empty(); });
  }

  std::vector<Enemy> crowd;
};

TEST_P(EveryWeapon, DamagesReturnsToItsPoolAndDoesTheSameAgain) {
  const SkillPtr weapon = Weapon(GetParam());
  const long firedAt = Time::Frame();
  FireAtCrowd(*weapon);
  RunUntilAllAreBack();
  const int damage = DamageToCrowd();
  EXPECT_GT(damage, 0);
  if (WaitsForItsEntity(*weapon)) EXPECT_FALSE(weapon->startAttack) << "it would never fire again";

  // Frames and physics steps line up again after a whole number of tenths of a second.
  RunUntil([&] { return (Time::Frame() - firedAt) % 6 == 0; });
  FireAtCrowd(*weapon);
  RunUntilAllAreBack();
  EXPECT_EQ(DamageToCrowd(), damage);
}

TEST_P(EveryWeapon, StandsInAPauseAndEndsWithTheBattle) {
  const SkillPtr weapon = Weapon(GetParam());
  const Ref<PoolUse> use = FireAtCrowd(*weapon);
  ASSERT_TRUE(use);
  RunFrames(2);
  Time::SetScale(0);
  // A blow that was already on its way in real time may still land.
  RunFrames(3);
  const int damage = DamageToCrowd();
  const Vec3 position = use.LastPosition();
  RunSeconds(3);
  EXPECT_EQ(DamageToCrowd(), damage);
  EXPECT_EQ(use.LastPosition(), position);

  Time::SetScale(1);
  FireAtCrowd(*weapon);
  RunFrames(10);
  EndBattle();
  EXPECT_THAT(InFlight(), testing::IsEmpty());
  StartArena();
  crowd = {SpawnDummy(kAim.x, kAim.z)};
  RunSeconds(4);
  EXPECT_EQ(DamageToCrowd(), 0);
  EXPECT_THAT(InFlight(), testing::IsEmpty());
}

/// For looking at: with WEAPON_PICTURES naming a folder, it saves the shot at several moments there.
TEST_P(EveryWeapon, DISABLED_Pictures) {
  const char* folder = std::getenv("WEAPON_PICTURES");
  ASSERT_NE(folder, nullptr);
  FireAtCrowd(*Weapon(GetParam()));
  int frame = 0;
  for (const int moment : {8, 16, 24, 32, 42, 60, 100, 240}) {
    RunFrames(moment - std::exchange(frame, moment));
    SaveScreenshot(std::filesystem::path(folder) / fmt::format("{}_{:03}.png", GetParam(), moment), kScreenSize / 2.f);
  }
}

/// Each effect, carried by a gel bomb that meets a walking enemy, against a twin that nothing hits.
class EveryEffect : public WeaponTest, public testing::WithParamInterface<int> {
 protected:
  static constexpr int kShot = 10;

  /// What an effect is stated to change, by its class.
  enum class Change { Damage, Speed, Stop, LaterHits, Mark };

  void SetUp() override {
    WeaponTest::SetUp();
    record = GlobalCacheData::GetAllEffectData().ValueOr(GetParam());
    bomb = Weapon(3);
    bomb->DamageValue = kShot;
    bomb->EffectTrigger = 1;
    bomb->Effects = {GlobalCacheData::GetBasicsEffectData(GetParam())};
  }

  Change Stated() const {
    const std::pair<std::string_view, Change> changes[] = {
        {"BurningEffect", Change::Damage}, {"BleedOne", Change::Damage},           {"Corrosion", Change::Damage},
        {"Slow", Change::Damage},          {"TardyEffect", Change::Speed},         {"Vertigo", Change::Stop},
        {"MucusEffect", Change::Stop},     {"ParalysisEffect", Change::LaterHits}, {"Vulnerable", Change::Mark}};
    const auto found = std::ranges::find(changes, record->ScriptName, &std::pair<std::string_view, Change>::first);
    if (found == std::end(changes)) ADD_FAILURE() << record->ScriptName << " has no stated change here";
    return found == std::end(changes) ? Change::Mark : found->second;
  }

  /// A pair that walks side by side: the first is shot until the effect is on it.
  std::pair<Enemy, Enemy> Afflict() {
    const auto walker = [](float x) {
      const Enemy enemy = Spawn(kMeleeEnemy, x, 8);
      enemy->ai->HP = enemy->ai->MaxHP = 1'000'000;
      return enemy;
    };
    const Enemy target = walker(0), twin = walker(5);
    const Ref<PoolUse> shot = Fire(*bomb, target->Position());
    RunUntil([&] { return StatusEffect::IsOn(*target, bomb->Effects[0]); });
    EXPECT_GE(DamageTo(target), kShot);
    EXPECT_TRUE(shot) << "the bomb is to fly on";
    return {target, twin};
  }

  /// The figure by which the effect shows, halfway through it, or for damage after it.
  float Measure() {
    const auto [target, twin] = Afflict();
    const float startTarget = target->Position().z, startTwin = twin->Position().z;
    switch (Stated()) {
      case Change::Damage: RunSeconds(record->Duration + 0.3f); return DamageTo(target) - kShot;
      case Change::Speed:
      case Change::Stop:
        RunSeconds(record->Duration / 2);
        return (startTarget - target->Position().z) / (startTwin - twin->Position().z);
      case Change::LaterHits: {
        const int before = DamageTo(target);
        SecondsUntilBack(Fire(*bomb, target->Position()));
        return DamageTo(target) - before - kShot;
      }
      case Change::Mark: return StatusEffect::IsOn(*target, bomb->Effects[0]);
    }
    return 0;
  }

  std::shared_ptr<EffectBase> record;
  SkillPtr bomb;
};

TEST_P(EveryEffect, HasItsStatedChangeAndTheSameOnTheNextEnemy) {
  const float first = Measure();
  switch (Stated()) {
    case Change::Damage:
    case Change::LaterHits: EXPECT_GT(first, 0); break;
    case Change::Speed: EXPECT_NEAR(first, 1 + record->VelocityVariation / 100.f, 0.1f); break;
    case Change::Stop: EXPECT_LT(first, 0.1f); break;
    case Change::Mark: EXPECT_EQ(first, 1); break;
  }
  EXPECT_FLOAT_EQ(Measure(), first);
}

TEST_P(EveryEffect, StandsInAPauseAndEndsWithTheBattle) {
  const auto [target, twin] = Afflict();
  Time::SetScale(0);
  const int damage = DamageTo(target);
  const Vec3 position = target->Position();
  RunSeconds(record->Duration + 1);
  EXPECT_EQ(DamageTo(target), damage);
  EXPECT_EQ(target->Position(), position);
  EXPECT_TRUE(StatusEffect::IsOn(*target, bomb->Effects[0]));

  Time::SetScale(1);
  EndBattle();
  StartArena();
  const Enemy next = SpawnDummy(0, 8);
  RunSeconds(record->Duration + 1);
  EXPECT_EQ(DamageTo(next), 0);
  EXPECT_TRUE(next->Object().GetAll<IEffectInit>().empty());
}

INSTANTIATE_TEST_SUITE_P(Effect, EveryEffect, testing::ValuesIn(ShippedEffects()), testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(Skill, EveryWeapon, testing::ValuesIn(SkillsWithEntities()),
                         testing::PrintToStringParamName());

/// Each weapon that the commander can gain, taken from a level-up's card by a tap, against enemies that walk in.
class EveryNewWeapon : public BattleTest, public testing::WithParamInterface<int> {};

TEST_P(EveryNewWeapon, IsOfferedPickedByATapAndKills) {
  LvUpUI::Lv = 0;
  Preferences::SetInt("RoleLevel", 30);  // a commander who has unlocked every weapon
  StartStage(1);
  GlobalData::AiCreate->OpenCreat = true;
  RunSeconds(2);
  const auto offered = std::ranges::find(GlobalData::GlobalSkill, GetParam(), &BasicsSkill::ID);
  ASSERT_NE(offered, GlobalData::GlobalSkill.end()) << "a new battle can gain it";
  const SkillPtr weapon = *offered;
  Disarm();
  GlobalData::GlobalSkill = {weapon};

  GlobalData::PlayerData->SetCurrentExp(1'000'000);
  hands.WaitFor("Cards/Card[1]");
  RunSeconds(0.7f);
  Tap("Cards/Card[1]");
  RunUntil([] { return Time::Scale() != 0; });
  ASSERT_THAT(GlobalData::PlayerData->BaseSkills, testing::ElementsAre(weapon));

  std::vector<Enemy> enemies;
  for (const float x : {-3.f, 0.f, 3.f}) enemies.push_back(Spawn(kMeleeEnemy, x, 14));
  const auto dead = [&] { return std::ranges::count_if(enemies, [](const Enemy& e) { return !e || !IsLive(e); }); };
  for (int second = 0; second < 40 && dead() < 3; ++second) RunSeconds(1);
  EXPECT_GT(dead(), 0) << "it killed nobody";
}

INSTANTIATE_TEST_SUITE_P(Skill, EveryNewWeapon, testing::ValuesIn(NewWeapons()), testing::PrintToStringParamName());

}  // namespace
