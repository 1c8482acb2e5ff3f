/*
 * Shows a message by activating the object and starting a rise and a timer side by side; the timer
 * alone ends the display.
 */
#include "framework/tip_ui_ctrl.h"

#include "engine/animation/tween.h"

REGISTER_CLASS(Tip_UICtrl).Method("ShowUI", &Tip_UICtrl::ShowUI);

void Tip_UICtrl::ShowUI(std::string mess) {
  TipString = std::move(mess);
  ShowMessage();
}

void Tip_UICtrl::ShowMessage() {
  // Back to the start: an earlier showing left the object raised, and the target below is worked
  // out from where it stands.
  Object().SetLocalPosition({});
  TipText->SetText(TipString);
  Object().SetActive(true);
  const float top = rectTransform_->AnchoredPosition().y + moveDistance;
  Tween::MoveLocal(Object(), Axis::Y, top, moveDuration).SetEase(Ease::Linear);
  HideLater();
}

void Tip_UICtrl::ScriptsGenerator() {
  rectTransform_ = UiRect::Of(Object());
  TipText = Object().RequireChild("Text").Require<Text>();
}

Task<> Tip_UICtrl::HideLater() {
  co_await EndsWith(*this);
  co_await Seconds(duration);
  HideMessage();
}
