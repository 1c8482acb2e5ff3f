/*
 * Runs the lobby's tab bar, its red dots, the hiding of pages in battle and a small card draw. A
 * press on a tab only triggers an event that asks for a state; the highlight moves when the
 * matching show event arrives. The parts share no state and meet other screens through
 * `EventCenter`.
 */
#include "ui/lobby/navigation.h"

#include "config/equipment_global_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "framework/events/state_events.h"
#include "framework/ui_ctrl.h"

REGISTER_CLASS(EndBtnUI);
REGISTER_CLASS(AllPointEntiy);
REGISTER_CLASS(HiddenInBattle);
REGISTER_CLASS(RedPointMesTry);
REGISTER_CLASS(DrawCardUI).Method("OnButtonClick", &DrawCardUI::OnButtonClick);

void EndBtnUI::EnterBattleState() { EventCenter::TriggerEvent<EnterLevelStateEvent>(); }

void EndBtnUI::EnterEquiPmentState() {
  // Set before the event goes out, so that its listeners find the stored index in place.
  EquipmentGlobalData::SetCurrentIndex(Preferences::GetInt("eq_index"));
  EventCenter::TriggerEvent<EnterEquipmentStateEvent>();
}

void EndBtnUI::EnterTavernState() { EventCenter::TriggerEvent<EnterTavernStateEvent>(); }

void EndBtnUI::EnterCampsiteState() { EventCenter::TriggerEvent<EnterCampsiteStateEvent>(); }

void EndBtnUI::EnterExploreState() { EventCenter::TriggerEvent<EnterExploreStateEvent>(); }

void EndBtnUI::OnButtonClick(Button& button) {
  back->SetAnchoredPosition(button.GetRect().AnchoredPosition());
  // Compares addresses, so the current tab is locked and the one before it is released in the same
  // pass.
  for (const Ref<Button>& tab : btn) tab->SetInteractable(tab.Get() != &button);
}

// The pointer to member lets one template serve events whose flag is spelled `Ison` or `IsOn`. An
// event with the flag off is ignored: the highlight stays until another tab's event moves it. The
// listener copies `button`, since it outlives this call.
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
  // Only places the highlight; no state is asked for.
  OnButtonClick(*battleBtn);
}

void AllPointEntiy::ShowPoint(const PointNoticeEvent& event) {
  if (!IsEnabled() || !Object().IsActive()) return;
  // A number without a marker in this set is ignored.
  if (const Ref<SceneObject> marker = PointList.ValueOr(event.Num)) marker->SetActive(event.isShow);
}

void AllPointEntiy::OnCreate() { EventCenter::StartListenToEvent<PointNoticeEvent>({this, &AllPointEntiy::ShowPoint}); }

void AllPointEntiy::OnDestroy() { EventCenter::StopListenToEvent<PointNoticeEvent>({this, &AllPointEntiy::ShowPoint}); }

void HiddenInBattle::OnEnable() {
  EventCenter::ListenWhileEnabled<ShowBattleUIEvent>(
      this, [this](const ShowBattleUIEvent& event) { Object().Require<PageGroup>().SetShown(!event.Ison); });
}

int DrawCardUI::DrawCard() {
  // The chance is weight over stock: with weight 1 and stock 4 a roll up to 0.25 wins, and the
  // next draw, from 3, wins up to about 0.33. Testing the stock first keeps the division away from
  // 0.
  if (quantity_stock <= 0 || Random::Float() > weight / static_cast<float>(quantity_stock)) return -1;
  --quantity_stock;
  return stock_number;
}

void DrawCardUI::OnButtonClick() { Log::Info("抽到了库存编号为 {} 的卡牌", DrawCard()); }
