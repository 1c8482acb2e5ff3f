#include "framework/close_ui.h"

#include "engine/core/log.h"
#include "engine/device/input.h"
#include "engine/ui/ui.h"
#include "framework/event_center.h"
#include "framework/takeover.h"

REGISTER_CLASS(CloseUI);

void CloseUI::ShowOrClosePage(PageGroup& page, bool isOn) {
  page.SetShown(isOn);
  Log::Info("name:{}   name:{}", Object().Name(), local1 ? local1->Name() : "");
  if (local1) local1->SetActive(isOn);
  if (const Ref<SceneObject> mark = SceneObject::Find("LayerMark")) mark->SetActive(false);
}

void CloseUI::OnFrame() {
  if (!back->interactable || !Input::WasPointerPressed() || Takeover::IsActive()) return;
  const std::vector<Ref<SceneObject>> hits = Ui::Raycast(Input::PointerPosition());
  if (hits.empty() || std::ranges::count(hits, local) > 0) return;
  ShowOrClosePage(*back, false);
  EventCenter::TriggerEvent<PageDismissedEvent>();
}
