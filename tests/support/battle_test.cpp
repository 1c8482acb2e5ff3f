/*
 * Writes the battle's setup into global game state and then raises the event that enters it, so
 * the wave picks must be in place before EnterBattle runs. Once a battle is on, enemies are taken
 * from the pool and registered with GlobalData, and weapons go through the player's data. An arena
 * builds on StartWaves with an empty list.
 */
#include "support/battle_test.h"

#include "battle/ai_create_manager.h"
#include "battle/pools.h"
#include "config/table_readers.h"
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "framework/events/state_events.h"

namespace {

void EnterBattle(bool isEndless, const std::vector<int>& assistants) {
  EventCenter::TriggerEvent(EnterBattleStateEvent{isEndless, assistants});
}

}  // namespace

void BattleTest::StartStage(int stage, const std::vector<int>& assistants) {
  GlobalData::SetWavePicks(ExcelUtility::GetAllWavePickInExcel(stage), stage, "测试");
  EnterBattle(false, assistants);
}

void BattleTest::StartWaves(std::vector<WavePick> waves, const std::vector<int>& assistants) {
  // The direct assignment comes second, so the battle gets exactly the given waves, whatever
  // SetWavePicks stored for the empty list.
  GlobalData::SetWavePicks({}, 1, "测试");
  GlobalData::WavePicks = std::move(waves);
  EnterBattle(false, assistants);
}

void BattleTest::StartEndless() { EnterBattle(true, {}); }

void BattleTest::StartArena(const std::vector<int>& assistants) {
  StartWaves({}, assistants);
  GlobalData::AiCreate->OpenCreat = true;
  // StartWaves leaves the commander with starting weapons, so they can only be cleared after it.
  Disarm();
  // Frames and physics steps line up every tenth of a second. An arena starts at one phase of that cycle, so that the
  // timings that weapon tests measure do not depend on how many frames went before.
  RunUntil([] { return Time::Frame() % 6 == 2; });
}

void BattleTest::EndBattle() {
  EventCenter::TriggerEvent<EnterLevelStateEvent>();
  RunFrames();
}

Enemy BattleTest::Spawn(int id, float x, float z) {
  AiBasics& enemy = AIPoolUtility::Instance().GetPrefabInID(GlobalCacheData::GetAIData(id, true), {x, kFieldY, z});
  GlobalData::SetAiPool(enemy);
  return enemy;
}

Enemy BattleTest::SpawnDummy(float x, float z, int hp) {
  const Enemy enemy = Spawn(kMeleeEnemy, x, z);
  enemy->ai->Speed = 0;
  // DamageTo subtracts HP from MaxHP, so both must start equal: after a hit of 300 on 1,000,000,
  // HP is 999,700 and the damage reads 300.
  enemy->ai->HP = enemy->ai->MaxHP = hp;
  return enemy;
}

void BattleTest::Hit(const Enemy& enemy, int damage) {
  BasicsSkill nobodys;
  enemy->RecycleObj(damage, nobodys, false);
}

SkillPtr BattleTest::Give(int skillId) {
  const SkillPtr weapon = GlobalCacheData::GetBasicsSkillData(skillId, false);
  if (!weapon) throw DataError("there is no skill {}", skillId);
  GlobalData::PlayerData->SetBasicsSkill(weapon);
  return weapon;
}

UpgradePtr BattleTest::Pick(BasicsSkill& weapon, int upgradeId) {
  const auto found = std::ranges::find(weapon.advanSkills, upgradeId, &AdvancedSkill::ID);
  if (found == weapon.advanSkills.end()) throw DataError("skill {} does not offer upgrade {}", weapon.ID, upgradeId);
  // The pointer is copied out before SetData, so the result does not depend on the iterator if
  // that call changes advanSkills.
  const UpgradePtr upgrade = *found;
  upgrade->SetData(false);
  return upgrade;
}

void BattleTest::Shoot(BasicsSkill& weapon, Vec3 at) { weapon.Attack(at, GlobalData::Player->Parent(), 0); }

void BattleTest::FixDice(double share) {
  // The share must lie between 0 and 1 to fit the 32-bit result: 0 gives 0 and 0.999 gives
  // 4290672327, the same number for every draw.
  Random::SetSource([share] { return static_cast<std::uint32_t>(share * UINT32_MAX); });
}
