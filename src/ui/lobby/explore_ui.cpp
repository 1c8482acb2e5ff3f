/*
 * Starts an endless run for stamina and redraws the milestone rewards whenever the tab is shown.
 */
#include "ui/lobby/explore_ui.h"

#include "battle/battle_state.h"
#include "config/grants.h"
#include "framework/ui_ctrl.h"
#include "ui/lobby/lobby_widgets.h"
#include "ui/lobby/user_info_ui.h"

REGISTER_CLASS(ExploreUI);
REGISTER_CLASS(EndlessMilestone);

// EndLessData holds the rewards still to be paid, so an id missing from it counts as earned.
bool EndlessMilestone::IsEarned() const { return !GlobalData::EndLessData.Contains(rewardId); }

void EndlessMilestone::Refresh() const {
  earned->SetActive(IsEarned());
  box->color = IsEarned() ? Lobby::kGreyedOut : kWhite;
}

void ExploreUI::OnShowExploreUI(const ShowExploreUIEvent& event) {
  ShowOrClosePage(*backPack, event.IsOn);
  if (!event.IsOn) return;
  // Milestones are found in the tree at each showing, so a reward paid during the last run is
  // greyed on return.
  for (const Ref<EndlessMilestone>& milestone : Object().GetAllInTree<EndlessMilestone>()) milestone->Refresh();
}

void ExploreUI::OnEnterEndLess() {
  constexpr int kStaminaCost = 5;
  // The cost is taken before the battle is requested; a refusal ends here with no run started.
  if (!UserInfoUI::instance->UseActionPoint(kStaminaCost)) return;
  EventCenter::TriggerEvent(EnterBattleStateEvent{.IsEndLess = true, .AssistantArray = GlobalData::GetAssiestID()});
  UserInfoUI::instance->UpdateUserInfo();
}

void ExploreUI::OnEnable() {
  EventCenter::ListenWhileEnabled<ShowExploreUIEvent>(this, &ExploreUI::OnShowExploreUI);
  ClickWhileEnabled(*endLessBtn, this, &ExploreUI::OnEnterEndLess);
}
