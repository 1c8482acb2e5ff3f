/*
 * Draws random upgrade cards and announces them. `StartPrizeDraw` queues the draw if a battle
 * screen is open; otherwise it awaits `DrawPrizes` and raises the event with the cards. An empty
 * pool ends it without an event.
 */
#include "battle/prize_draw.h"

#include "battle/battle_math.h"
#include "battle/battle_screens.h"
#include "battle/battle_state.h"
#include "engine/core/log.h"
#include "framework/global_event_data.h"
#include "skills/offer.h"
#include "skills/skill_interfaces.h"

namespace GlobalData {
namespace {

constexpr int kMostPrizes = 3;
constexpr int kStepMs = 100;

}  // namespace

Task<std::vector<SkillCard>> DrawPrizes() {
  co_await WaitTime(kStepMs);
  const std::vector<SkillCard> pool = GetAllDrawSkill();
  std::vector<SkillCard> prizes;
  if (pool.empty()) co_return prizes;
  // Capped by both the pool and `kMostPrizes`: a pool of 2 passes the bounds 1 and 3, a pool of 10
  // passes 1 and 4.
  prizes.resize(GetRandomValue(1, std::min<int>(pool.size(), kMostPrizes) + 1));
  Log::Info("抽翱翔:{}   countL:{}", prizes.size(), pool.size());
  for (const SkillCard& card : pool) Log::Info("抽翱翔-技能个数:{}", card->GetID());
  for (SkillCard& prize : prizes) {
    // Nothing is taken out of the pool, so the same card can come up more than once.
    prize = PickRandom(pool);
    co_await WaitTime(kStepMs);
  }
  co_return prizes;
}

Task<> StartPrizeDraw() {
  if (BattleScreens::IsOpen()) co_return GlobalEventData::Instance().ToTakeCardQueueAddData(1);
  std::vector<SkillCard> prizes = co_await DrawPrizes();
  if (prizes.empty()) co_return;
  Log::Info("打死boss后显示抽奖界面的");
  EventCenter::TriggerEvent(PrizeDrawEvent{true, std::move(prizes)});
}

}  // namespace GlobalData
