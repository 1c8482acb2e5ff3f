/*
 * Closes a page on a press beside its panel: `OnFrame` tests the press, hides the page and its
 * companion, then announces the dismissal.
 */
#include "framework/close_ui.h"

#include "engine/core/log.h"
#include "engine/device/input.h"
#include "engine/ui/ui.h"
#include "framework/event_center.h"
#include "framework/takeover.h"

REGISTER_CLASS(CloseUI);

void ShowPageWith(PageGroup& page, bool isOn, SceneObject* companion) {
  page.SetShown(isOn);
  if (companion) companion->SetActive(isOn);
}

bool WasPressedBeside(const PageGroup& page, const Ref<SceneObject>& panel) {
  // These tests come first, so the raycast runs only on a frame with a press.
  if (!page.interactable || !Input::WasPointerPressed() || Takeover::IsActive()) return false;
  const std::vector<Ref<SceneObject>> hits = Ui::Raycast(Input::PointerPosition());
  return !hits.empty() && std::ranges::count(hits, panel) == 0;
}

void CloseUI::ShowOrClosePage(PageGroup& page, bool isOn) {
  Log::Info("name:{}   name:{}", Object().Name(), local1 ? local1->Name() : "");
  ShowPageWith(page, isOn, local1.Get());
  if (const Ref<SceneObject> mark = SceneObject::Find("LayerMark")) mark->SetActive(false);
}

void CloseUI::OnFrame() {
  if (!WasPressedBeside(*back, local)) return;
  // The page is hidden before the event, so listeners find it already closed.
  ShowOrClosePage(*back, false);
  EventCenter::TriggerEvent<PageDismissedEvent>();
}
