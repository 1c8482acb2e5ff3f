#pragma once

#include "battle/ai_basics.h"
#include "battle/battle_state.h"
#include "battle/player.h"
#include "config/global_cache_data.h"
#include "skills/advanced_skill.h"
#include "skills/basics_skill.h"
#include "skills/offer.h"
#include "support/game_test.h"

/// The real game in a real battle. An arena is a battle with no waves, level-ups or victory: only the enemies that the
/// test spawns, and only the weapons that it gives.
class BattleTest : public GameTest {
 protected:
  static constexpr int kMeleeEnemy = 1;
  /// The height at which enemies stand.
  static constexpr float kFieldY = -0.6f;

  void StartStage(int stage, const std::vector<int>& assistants = {});
  /// A battle of these waves, with the commander's starting weapons.
  void StartWaves(std::vector<WavePick> waves, const std::vector<int>& assistants = {});
  void StartEndless();
  void StartArena(const std::vector<int>& assistants = {});
  /// Returns to level select, which tears the battle down.
  void EndBattle();

  /// One that walks and fights as its row says.
  static Enemy Spawn(int id, float x, float z);
  /// An ordinary enemy that stands still.
  static Enemy SpawnDummy(float x, float z, int hp = 1'000'000);
  static int DamageTo(const Enemy& enemy) { return enemy->ai->MaxHP - enemy->ai->HP; }
  /// Deals damage with a weapon that nobody owns.
  static void Hit(const Enemy& enemy, int damage);

  /// Owns no weapon, and is offered no new one, so a level-up that it meets has no card to wait for.
  static void Disarm() {
    GlobalData::PlayerData->BaseSkills.clear();
    GlobalData::GlobalSkill.clear();
  }
  /// As if its card had been picked. It then fires by itself.
  static SkillPtr Give(int skillId);
  /// As if its card had been picked, whatever its prerequisites.
  static UpgradePtr Pick(BasicsSkill& weapon, int upgradeId);
  /// One shot from the commander's firing point, whatever the cooldown.
  static void Shoot(BasicsSkill& weapon, Vec3 at);

  /// From now on every draw lies at this share of its range: near 1 nothing is critical, and at 0 every chance
  /// succeeds.
  static void FixDice(double share);
};
