/*
 * Keeps one flag per screen and lets a screen open only while none is set and `GameStatus` holds.
 * Refused offers and prizes are put aside, and `Close` brings them back one at a time. Time is
 * stopped when a screen opens and released through `ResumeBattle`.
 */
#include "battle/battle_screens.h"

#include "battle/battle_state.h"
#include "battle/prize_draw.h"
#include "config/game_control.h"
#include "engine/core/game_time.h"
#include "framework/global_event_data.h"

namespace BattleScreens {
namespace {

using namespace GlobalData;

bool isPauseOpen = false;

bool TryOpen(bool& flag) {
  if (IsOpen()) return false;
  Time::SetScale(0);
  return flag = true;
}

void ClearFlags() { IsSelectSkill = isInThereSkill = IsEnterLottery = isPauseOpen = false; }

/// There is room for one list. Any other is drawn anew when its turn comes.
void HoldBack(std::vector<SkillCard> prizes) {
  if (!ReardList.empty()) return GlobalEventData::Instance().ToTakeCardQueueAddData(1);
  ReardList = std::move(prizes);
}

/// Keeps the wheel's place while the prizes are drawn.
Task<> ServeDraw() {
  // Set before the first wait, so that `ResumeBattle` at the end of `Close` finds a screen open
  // and time stays stopped during the draw.
  IsEnterLottery = true;
  HoldBack(co_await DrawPrizes());
  // If the battle ended during the draw, the prizes stay in `ReardList` for a later `Close`.
  if (GameStatus) Close();
}

}  // namespace

bool IsOpen() { return IsSelectSkill || IsEnterLottery || isPauseOpen || !GameStatus; }

bool OpenOffer() {
  if (TryOpen(IsSelectSkill)) return isInThereSkill = true;
  GlobalEventData::Instance().ToLevelQueueAddData(1);
  return false;
}

bool OpenWheel(std::vector<SkillCard> prizes) {
  if (TryOpen(IsEnterLottery)) return true;
  HoldBack(std::move(prizes));
  return false;
}

bool OpenPause() { return TryOpen(isPauseOpen); }

bool OpenEnd() {
  if (!std::exchange(GameStatus, false)) return false;
  // Must be read before `ClearFlags`, which wipes it.
  if (isInThereSkill) GlobalEventData::Instance().ToLevelQueueAddData(1);
  ClearFlags();
  Time::SetScale(0);
  return true;
}

void Close() {
  // The flags go first, or the next screen would be refused by `TryOpen`.
  ClearFlags();
  if (!ReardList.empty()) {
    EventCenter::TriggerEvent(PrizeDrawEvent{true, std::exchange(ReardList, {})});
  } else if (GlobalEventData::Instance().ComeTakeCardQueueTakeData() > 0) {
    ServeDraw();
  } else {
    GameControl::ComeSkillUpraQueue();
  }
  ResumeBattle();
}

void DropWhatWaits() {
  GlobalEventData::Instance().ClearQueues();
  ReardList.clear();
  ClearFlags();
}

}  // namespace BattleScreens
