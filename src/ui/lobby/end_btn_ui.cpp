/*
 * Links each lobby tab to a state request and to the event that reports its page. A press triggers
 * the request, and the highlight moves when the page's event arrives with its flag set.
 */
#include "ui/lobby/end_btn_ui.h"

#include "config/equipment_global_data.h"
#include "engine/storage/preferences.h"
#include "framework/events/lobby_events.h"
#include "framework/events/state_events.h"
#include "framework/ui_ctrl.h"

REGISTER_CLASS(EndBtnUI);

void EndBtnUI::EnterBattleState() { EventCenter::TriggerEvent<EnterLevelStateEvent>(); }

void EndBtnUI::EnterEquiPmentState() {
  // The saved loadout index is applied before the equipment state is requested.
  EquipmentGlobalData::SetCurrentIndex(Preferences::GetInt("eq_index"));
  EventCenter::TriggerEvent<EnterEquipmentStateEvent>();
}

void EndBtnUI::EnterTavernState() { EventCenter::TriggerEvent<EnterTavernStateEvent>(); }

void EndBtnUI::EnterCampsiteState() { EventCenter::TriggerEvent<EnterCampsiteStateEvent>(); }

void EndBtnUI::EnterExploreState() { EventCenter::TriggerEvent<EnterExploreStateEvent>(); }

void EndBtnUI::OnButtonClick(Button& button) {
  back->SetAnchoredPosition(button.GetRect().AnchoredPosition());
  // Tabs are compared by address, so the current one is disabled and the others in the list are
  // enabled again.
  for (const Ref<Button>& tab : btn) tab->SetInteractable(tab.Get() != &button);
}

// The flag is passed as a member pointer because the events spell it differently, Ison or IsOn. An
// event with the flag false leaves the highlight where it is.
template <class ShowEvent>
void EndBtnUI::HookTab(const Ref<Button>& button, void (EndBtnUI::*enter)(), bool ShowEvent::*isOn) {
  ClickWhileEnabled(*button, this, enter);
  EventCenter::ListenWhileEnabled<ShowEvent>(this, [this, button, isOn](const ShowEvent& event) {
    if (event.*isOn) OnButtonClick(*button);
  });
}

void EndBtnUI::OnEnable() {
  HookTab(battleBtn, &EndBtnUI::EnterBattleState, &OpenLevelUIEvent::Ison);
  HookTab(equipmentBtn, &EndBtnUI::EnterEquiPmentState, &EnterEquipmentEvent::IsOn);
  HookTab(shopBtn, &EndBtnUI::EnterTavernState, &ShowTavernUIEvent::IsOn);
  HookTab(castleBtn, &EndBtnUI::EnterCampsiteState, &ShowCampsiteUIEvent::Ison);
  HookTab(challengeBtn, &EndBtnUI::EnterExploreState, &ShowExploreUIEvent::IsOn);
  // Each enabling puts the highlight on the battle tab until a show event moves it.
  OnButtonClick(*battleBtn);
}
