#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "ui/lobby/assistant_details_ui_ctrl.h"
#include "ui/lobby/assistant_ui.h"

/// A plain page that deploys or withdraws the assistant it holds. The details pop-up is shown in its stead.
class AssistantTipsUI final : public Behaviour {
 public:
  Ref<PageGroup> back;
  Ref<Button> _upButton;
  Ref<Button> _downButton;
  FIELDS(back, _upButton, _downButton)

  AssistantPtr assistant;
  Ref<TeamUI> teamUI;
  Ref<AssistantUI> assistantUI;
  bool isOn = false;

 private:
  void OnEnable() override;
  void OnDisable() override { AssistantDetails_UICtrl::Hide(); }
  void Confirm() const;
};
