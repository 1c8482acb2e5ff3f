/*
 * Lets three buttons choose the current loadout and tints them to match. A press stores the
 * button's index and fires an event, on which the row queues a routine that turns the others back.
 * `SetBtnInit` applies the stored choice on enabling and on entering the game scene; it fires no
 * event itself, so it turns the others back directly.
 */
#include "ui/lobby/loadout_ui.h"

#include "config/equipment_global_data.h"
#include "config/progress_cells.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "framework/dispatchers.h"
#include "framework/event_center.h"
#include "framework/ui_ctrl.h"
#include "ui/lobby/lobby_widgets.h"

REGISTER_CLASS(CurrentEquipment);
REGISTER_CLASS(EquipmentCenterBtnUI);

namespace {

constexpr int kButtons = 3;

/// Turns every button but the chosen one back, once the routines ahead of it have run.
Routine CloseOthers(std::vector<Ref<CurrentEquipment>> buttons, int chosen) {
  for (const Ref<CurrentEquipment>& button : buttons) {
    if (button && button->Index() != chosen) button->CloseBack();
  }
  co_return;
}

}  // namespace

// A loadout button.

void CurrentEquipment::OnEnable() {
  // Must come first, since the click binding and `Tint` both use the references that it sets.
  Init();
  ClickWhileEnabled(*btn, this, &CurrentEquipment::OpenBtn);
  Tint(false);
}

void CurrentEquipment::Init() {
  btn = Object().Require<Button>();
  image = Object().RequireChild("Text").Require<Text>();
  index = Object().SiblingIndex();
}

void CurrentEquipment::OpenBtn() {
  // Runs even for the current loadout, so a repeated press still clears `content` and renews the
  // tint.
  ShowBack();
  Log::Info("OpenBtn:{}  GetCurrentIndex:{}", index, EquipmentGlobalData::GetCurrentIndex());
  if (index == EquipmentGlobalData::GetCurrentIndex()) return;
  Log::Info("OpenBtn-:{}  GetCurrentIndex:{}", index, EquipmentGlobalData::GetCurrentIndex());
  // Stored before the event goes out, so that listeners already read the new index.
  EquipmentGlobalData::SetCurrentIndex(index);
  EventCenter::TriggerEvent(ClickCenterToIndexEvent{.Index = index});
}

void CurrentEquipment::ShowBack() {
  // The button may be destroyed before the queue runs, so a `Ref` is captured and tested.
  ThreadManager::QueueOnMainThread([self = Ref<CurrentEquipment>(*this)] {
    if (!self) return;
    if (self->content) EquipmentGlobalData::RemoveBtn(*self->content);
    self->Tint(true);
  });
}

void CurrentEquipment::CloseBack() { Tint(false); }

void CurrentEquipment::Tint(bool isChosen) { Lobby::TintTab(*btn, *image, isChosen); }

// The row of loadout buttons.

void EquipmentCenterBtnUI::OnEnable() {
  StartRoutine(EquipmentInit());
  EventCenter::ListenWhileEnabled<ClickCenterToIndexEvent>(this, &EquipmentCenterBtnUI::CloseCenterBtn);
  EventCenter::ListenWhileEnabled<EnterGameSceneEvent>(this, &EquipmentCenterBtnUI::OnEnterGameScene);
  StartRoutine(SetBtnInit());
}

Routine EquipmentCenterBtnUI::EquipmentInit() {
  EquipmentGlobalData::GlobalInit();
  co_await EndOfFrame();
}

// Looked up on first use and then kept; the object needs at least three children by then.
const std::vector<Ref<CurrentEquipment>>& EquipmentCenterBtnUI::Buttons() {
  if (btn.empty()) {
    for (int i = 0; i < kButtons; ++i) btn.push_back(Object().Child(i).Require<CurrentEquipment>());
  }
  return btn;
}

Routine EquipmentCenterBtnUI::SetBtnInit() {
  co_await NextFrame();
  const std::vector<std::string> texts = ExcelUtility::GetGlobalDataInExcel();
  const int stored = texts.empty() ? 0 : TryParseInt(texts.front()).value_or(0);
  // The stored number counts from 1 and the buttons from 0: 2 gives button 1, while 0, 7 or
  // unreadable text gives button 0.
  const int chosen = stored >= 1 && stored <= kButtons ? stored - 1 : 0;
  for (const Ref<CurrentEquipment>& other : Buttons()) {
    if (other->Index() != chosen) other->CloseBack();
  }
  CurrentEquipment& button = *Buttons().at(chosen);
  button.ShowBack();
  EquipmentGlobalData::SetCurrentIndex(button.Index());
}

void EquipmentCenterBtnUI::CloseCenterBtn(const ClickCenterToIndexEvent& event) {
  CoroutineManager::Instance()->AddToQueue(CloseOthers(Buttons(), event.Index));
}

void EquipmentCenterBtnUI::OnEnterGameScene(const EnterGameSceneEvent& /*event*/) { StartRoutine(SetBtnInit()); }
