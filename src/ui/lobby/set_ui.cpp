/*
 * Keeps two switches and two sliders in step with two stored volumes. A change on one control
 * writes the volume to `GlobalBaseData` and the preferences and moves its partner without notice,
 * so that the two do not set each other off. Enabling the pop-up shows the volumes afresh, and
 * disabling it stores both once more.
 */
#include "ui/lobby/set_ui.h"

#include "engine/storage/preferences.h"
#include "framework/audio_manager.h"
#include "framework/event_center.h"
#include "framework/events/lobby_events.h"

REGISTER_CLASS(Set_UICtrl).Method("ShowUI", &Set_UICtrl::ShowUI).Method("Hide", &Set_UICtrl::Hide);

namespace {

/// What a switch gives when it is turned on.
constexpr float kSwitchedOn = 0.1f;

void ShowVolume(Toggle& toggle, Slider& slider, float volume) {
  toggle.SetOnWithoutNotice(volume > 0);
  slider.SetValueWithoutNotice(volume > 0 ? volume : 0);
}

void StoreVolumes() {
  Preferences::SetFloat("BackMusic", GlobalBaseData::BackMusic);
  Preferences::SetFloat("Music", GlobalBaseData::Music);
}

}  // namespace

void Set_UICtrl::ShowUI() { InitData(); }

void Set_UICtrl::OnSliderValueChanged(float value) {
  GlobalBaseData::BackMusic = value;
  // Comes after the new value is in `GlobalBaseData`, so that a listener reading it there does not
  // get the old one.
  EventCenter::TriggerEvent<ControllerVideo>();
  tog1->SetOnWithoutNotice(value > 0);
  Preferences::SetFloat("BackMusic", value);
}

void Set_UICtrl::OnSliderValueChanged1(float value) {
  GlobalBaseData::Music = value;
  tog2->SetOnWithoutNotice(value > 0);
  Preferences::SetFloat("Music", value);
}

void Set_UICtrl::onToggleValueChanged1(bool isOn) {
  // Switching off writes 0 over the volume, so an earlier 0.7 is gone when the switch comes on
  // again, and 0.1 takes its place.
  GlobalBaseData::BackMusic = isOn ? kSwitchedOn : 0;
  sli1->SetValueWithoutNotice(GlobalBaseData::BackMusic);
  Preferences::SetFloat("BackMusic", GlobalBaseData::BackMusic);
  EventCenter::TriggerEvent<ControllerVideo>();
}

void Set_UICtrl::onToggleValueChanged2(bool isOn) {
  GlobalBaseData::Music = isOn ? kSwitchedOn : 0;
  sli2->SetValueWithoutNotice(GlobalBaseData::Music);
  Preferences::SetFloat("Music", GlobalBaseData::Music);
}

void Set_UICtrl::ScriptsGenerator() {
  // `InitData` uses all four controls without a test, so they have to be found before it first
  // runs.
  tog1 = FindComponent<Toggle>("tog1");
  sli1 = FindComponent<Slider>("sli1");
  tog2 = FindComponent<Toggle>("tog2");
  sli2 = FindComponent<Slider>("sli2");
}

void Set_UICtrl::OnEnable() { InitData(); }

void Set_UICtrl::OnDisable() { StoreVolumes(); }

void Set_UICtrl::InitData() {
  if (!hooked_) {
    // `ShowUI` and `OnEnable` both lead here; hooking again would run each handler twice for one
    // change.
    hooked_ = true;
    sli1->onValueChanged.Add({this, &Set_UICtrl::OnSliderValueChanged});
    sli2->onValueChanged.Add({this, &Set_UICtrl::OnSliderValueChanged1});
    tog1->onValueChanged.Add({this, &Set_UICtrl::onToggleValueChanged1});
    tog2->onValueChanged.Add({this, &Set_UICtrl::onToggleValueChanged2});
  }
  InitSliAndTog();
}

void Set_UICtrl::InitSliAndTog() const {
  ShowVolume(*tog1, *sli1, GlobalBaseData::BackMusic);
  ShowVolume(*tog2, *sli2, GlobalBaseData::Music);
}
