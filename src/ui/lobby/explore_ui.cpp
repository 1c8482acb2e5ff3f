#include "ui/lobby/explore_ui.h"

#include "battle/battle_state.h"
#include "framework/ui_ctrl.h"
#include "ui/lobby/user_info_ui.h"

REGISTER_CLASS(ExploreUI);

void ExploreUI::OnEnterEndLess() {
  constexpr int kStaminaCost = 5;
  if (!UserInfoUI::instance->UseActionPoint(kStaminaCost)) return;
  EventCenter::TriggerEvent(EnterBattleStateEvent{.IsEndLess = true, .AssistantArray = GlobalData::GetAssiestID()});
  UserInfoUI::instance->UpdateUserInfo();
}

void ExploreUI::OnEnable() {
  EventCenter::ListenWhileEnabled<ShowExploreUIEvent>(this, &ExploreUI::OnShowExploreUI);
  ClickWhileEnabled(*endLessBtn, this, &ExploreUI::OnEnterEndLess);
}
