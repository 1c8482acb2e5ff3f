/*
 * Hooks the button's click on the first frame to deactivate `closeobject`.
 */
#include "framework/close_obj.h"

#include "engine/ui/controls.h"

REGISTER_CLASS(CloseObj);

void CloseObj::OnFirstFrame() {
  Object().Require<Button>().onClick.Add({this, [this] { closeobject->SetActive(false); }});
}
