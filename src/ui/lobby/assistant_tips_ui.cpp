/*
 * Both buttons lead to one confirmation, which hides the page and lets the team screen act on the
 * stored assistant and direction.
 */
#include "ui/lobby/assistant_tips_ui.h"

#include "framework/ui_ctrl.h"
#include "ui/lobby/team_ui.h"

REGISTER_CLASS(AssistantTipsUI);

void AssistantTipsUI::OnEnable() {
  for (const Ref<Button>& button : {_upButton, _downButton})
    ClickWhileEnabled(*button, this, &AssistantTipsUI::Confirm);
}

void AssistantTipsUI::Confirm() const {
  back->Hide();
  teamUI->AssistantAction(assistant, assistantUI, isOn);
}
