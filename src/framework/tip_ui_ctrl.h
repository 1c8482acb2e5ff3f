#pragma once

#include "engine/tasks/task.h"
#include "framework/ui_ctrl.h"

/// The toast. It rises and hides in game time, so it stands in a pause, and a second message hides with the first.
class Tip_UICtrl : public UI_ctrl {
 public:
  void ShowUI(std::string mess);
  void ShowMessage();
  void HideMessage() { Object().SetActive(false); }

  /// Seconds until it hides.
  float duration = 3;
  float moveDistance = 200;
  float moveDuration = 0.5f;
  FIELDS(duration, moveDistance, moveDuration)

 private:
  void ScriptsGenerator() override;
  Task<> HideLater();

  Ref<UiRect> rectTransform_;
  Ref<Text> TipText;
  std::string TipString;
};
