/*
 * Hooks the close button, whose press switches the panel's object off.
 */
#include "ui/lobby/panel_shield_ui.h"

REGISTER_CLASS(PanelShieldUI);

void PanelShieldUI::OnCreate() {
  btnClose->onClick.Add({this, [this] { Object().SetActive(false); }});
}
