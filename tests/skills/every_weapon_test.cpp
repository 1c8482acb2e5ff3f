// What holds for every skill that has an entity. A new row is covered by being in the list.

#include <set>

#include "config/records/skill.h"
#include "engine/core/game_time.h"
#include "engine/data/json.h"
#include "engine/render/screenshot.h"
#include "support/weapon_test.h"

namespace {

/// Tests are listed before any engine runs, so this reads the built list itself.
std::vector<int> SkillsWithEntities() {
  const auto file = std::filesystem::canonical("/proc/self/exe").parent_path() / "assets/Skill.json";
  std::vector<int> ids;
  for (const Skill& row : FromJsonFile<std::vector<Skill>>(file)) {
    if (!row.SkillPath.empty()) ids.push_back(row.ID);
  }
  return ids;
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

INSTANTIATE_TEST_SUITE_P(Skill, EveryWeapon, testing::ValuesIn(SkillsWithEntities()),
                         testing::PrintToStringParamName());

}  // namespace
