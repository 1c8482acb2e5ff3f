/*
 * Directs the end of a battle from a ShowOverUIEvent to the victory page, the defeat page or the
 * revive offer. The report is kept in report_, because a defeat may be shown only later, when the
 * offer is declined. Victory, defeat and closing all settle the battle first; the offer does not,
 * so that Revive can carry on with it.
 */
#include "ui/battle/over_ui.h"

#include "battle/battle_screens.h"
#include "battle/battle_state.h"
#include "battle/wall.h"
#include "config/game_control.h"
#include "engine/core/log.h"
#include "framework/ui_ctrl.h"
#include "services/analytics_data.h"
#include "ui/battle/battle_ui.h"
#include "ui/battle/flourish.h"
#include "ui/battle/lv_up_ui.h"

REGISTER_CLASS(OverUI);

namespace {

/// What no revive could undo.
void SettleBattle() {
  BattleScreens::DropWhatWaits();
  GlobalData::DestoryRoleObj();
  LvUpUI::Lv = 0;
}

// Run on defeat alone, after the page is filled, since the damage rows look up their skills in
// GlobalCacheData.
void GameEndClearData() {
  GameControl::ClearGameCacheData();
  GlobalCacheData::InitAllConfigData();
}

}  // namespace

void OverUI::OnEnable() {
  EventCenter::ListenWhileEnabled<ShowOverUIEvent>(this, &OverUI::OnShowOverUI);
  ClickWhileEnabled(*yesRevive, this, &OverUI::OnYesRevive);
  ClickWhileEnabled(*noRevive, this, &OverUI::ShowDefeat);
}

void OverUI::OnShowOverUI(const ShowOverUIEvent& event) {
  Log::Info("游戏结束-OnShowOverUI:{}", event.IsOn);
  // A report that opens the screen is ignored if OpenEnd refuses it; one that closes it passes
  // regardless.
  if (event.IsOn && !BattleScreens::OpenEnd()) return;
  EventCenter::TriggerEvent<GameEndHideRote>();
  EventCenter::TriggerEvent(GameEndUI{false});
  report_ = event;
  if (!event.IsOn) return Close();
  if (event.IsWin) return ShowVictory();
  // The wall of a battle that is given up still stands.
  if (Wall::Instance().HP > 0 || std::exchange(hasOfferedRevive_, true)) return ShowDefeat();
  // Reached once per battle: the exchange above has set the flag, so the next fall of the wall
  // goes to defeat.
  ShowBack(RevivePack);
}

void OverUI::ShowBack(const Ref<PageGroup>& page) {
  rewardAd_.Drop();
  backPack->SetShown(static_cast<bool>(page));
  // A null page matches none of the three, so all are hidden.
  for (const Ref<PageGroup>& each : {winPack, losePack, RevivePack}) each->SetShown(each == page);
  if (page) Flourish::PopIn(page->Object(), 0.85f);
}

void OverUI::ShowVictory() {
  SettleBattle();
  ShowBack(winPack);
  PlayOwnSound(Object());
  OverWinUI->UpdatePage(report_);
  AnalyticsData::Instance().GetEventData("HigProgress", std::to_string(report_.CurrentLevel));
}

void OverUI::ShowDefeat() {
  SettleBattle();
  ShowBack(losePack);
  OverLoseUI->UpdatePag(report_);
  AnalyticsData::Attributes attributes;
  attributes["Level"] = std::to_string(report_.CurrentLevel);
  AnalyticsData::Instance().GetEventData("FailLevel", attributes);
  AnalyticsData::Instance().SetEventData("Fail");
  GameEndClearData();
}

void OverUI::Close() {
  // Clearing the flag lets the next battle offer a revive again.
  GlobalData::GameStatus = hasOfferedRevive_ = false;
  SettleBattle();
  ShowBack(nullptr);
  OverWinUI->Clear();
  OverLoseUI->Clear();
}

// Leaves hasOfferedRevive_ set.
void OverUI::Revive() {
  ShowBack(nullptr);
  GlobalData::ResurrectionNot(true);
  GlobalData::GameStatus = true;
  EventCenter::TriggerEvent<ReviveEvent>();
  BattleScreens::Close();
}
