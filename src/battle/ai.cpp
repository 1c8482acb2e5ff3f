#include "battle/ai.h"

#include "battle/ai_basics.h"
#include "battle/battle_state.h"
#include "battle/damage_numbers.h"
#include "battle/pools.h"
#include "battle/prize_draw.h"
#include "engine/core/faults.h"
#include "framework/dispatchers.h"
#include "framework/prefab_utility.h"
#include "skills/basics_skill.h"

namespace {

constexpr int kOrdinaryType = 1;

/// Tests the token itself: `EndsWith` would bind the whole queue to the battle.
///
/// An action that throws is caught here, so that the enemy's death and the actions after it go on as usual. It is
/// still reported as a fault (logged at error level and counted): the exception came out of a weapon's callback, which
/// is a bug in that weapon, and a fault is how such a bug gets noticed in the tests and scenarios.
Routine DeathAction(Callback<> action, CancelToken battle) {
  if (!battle.IsCancelled()) co_await NextFrame();
  if (!battle.IsCancelled()) Faults::Guard("a death action", action);
}

}  // namespace

void AI::Init() {
  MaxHP = HP;
  IsBoss = Type != kOrdinaryType;
  AIObject = PrefabUtility::GetSkillPrefab(AIPath);
  BullteObject = PrefabUtility::GetSkillPrefab(FlightEntity);
  HpText = AIHPUtility::Instance().GetPrefabInID().Require<AIHPUI>();
}

void AI::BeWounded(AiBasics& local, int attack, bool criticalHit, BasicsSkill& basicsSkill) {
  for (const auto& action : std::exchange(AiFunction, {})) action();
  for (const auto& modify : std::exchange(ReturnAiFunction, {})) attack = modify(attack);
  basicsSkill.SetAttNumber(attack);
  HP = SaturatingSubtract(HP, attack);
  if (HpText) HpText->SetText(local, attack, criticalHit, HP <= 0);
  if (HP > 0) return;
  for (const auto& action : std::exchange(DeathFunction, {})) {
    CoroutineManager::Instance()->AddToQueue(DeathAction(action, GlobalData::BattleToken()));
  }
  RemoveObj(local);
}

void AI::RemoveObj(AiBasics& local) {
  if (std::exchange(IsDeath, true)) return;
  local.SetTrigger("Death");
  if (IsBoss) GlobalData::StartPrizeDraw();
}
