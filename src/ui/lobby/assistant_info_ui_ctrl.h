#pragma once

#include "framework/ui_ctrl.h"
#include "ui/lobby/assistant_ui.h"

/// Describes one star skill, and the stars that it still waits for.
class AssistantInfo_UICtrl final : public UI_ctrl {
 public:
  void ShowUI(SkillCopy skill, AssistantPtr assistant, int idx);
  void Close() { Object().SetActive(false); }
};
