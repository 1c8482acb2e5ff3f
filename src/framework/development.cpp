/*
 * Moves an object with the vertical axis, logs entries to and exits from a trigger, and logs the
 * new values of interface controls, which `ScriptsGenerator` looks up by name and hooks to their
 * handlers.
 */
#include "framework/development.h"

#include "engine/core/game_time.h"
#include "engine/device/input.h"
#include "framework/scripts_factory.h"

REGISTER_CLASS(TriggerTest);
REGISTER_CLASS(CreateUI_UICtrl);
REGISTER_CLASS(SetUIchange);

// With the axis at 1, a speed of 5 and a frame of 0.02 seconds, the object moves by -0.1 along z.
void TriggerTest::OnFrame() { Object().Translate({0, 0, -(Input::Axis("Vertical") * speed * Time::Delta())}); }

void TriggerTest::OnTriggerEnter(SceneObject&) { Log::Info("触发器被玩家触发了！"); }

void TriggerTest::OnTriggerExit(SceneObject&) { Log::Info("玩家离开了触发器区域！"); }

void CreateUI_UICtrl::OnTog0(bool value) { Log::Info("{}", value); }

void CreateUI_UICtrl::OnSlider0(float value) { Log::Info("{}", value); }

void CreateUI_UICtrl::ScriptsGenerator() {
  const AutoBindName& binder = Object().Require<AutoBindName>();
  Img_icon = binder.GetBindComponent<Image>("Img_icon");
  txt_info = binder.GetBindComponent<Text>("txt_info");
  btn_start = binder.GetBindComponent<Button>("btn_start");
  drop_value = binder.GetBindComponent<Control>("drop_value");
  tog_select = binder.GetBindComponent<Toggle>("tog_select");
  slider_ins = binder.GetBindComponent<Slider>("slider_ins");
  // A reference may be empty after the lookup, and is then left without a handler.
  if (btn_start) btn_start->onClick.Add({this, &CreateUI_UICtrl::OnClick0});
  if (tog_select) tog_select->onValueChanged.Add({this, &CreateUI_UICtrl::OnTog0});
  if (slider_ins) slider_ins->onValueChanged.Add({this, &CreateUI_UICtrl::OnSlider0});
}
