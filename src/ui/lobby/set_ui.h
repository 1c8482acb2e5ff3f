#pragma once

#include "engine/ui/controls.h"
#include "framework/ui_ctrl.h"

/// The settings pop-up: a switch and a slider for the music, and the same for clicks and sound effects. Each change
/// goes at once to the player's volume and to the preferences, so that it is heard now and kept across a restart.
/// Switching on gives a low 0.1 and not the volume set before.
class Set_UICtrl final : public UI_ctrl {
 public:
  void ShowUI();
  void Hide() { Object().SetActive(false); }

  /// The music's slider and the effects' slider.
  void OnSliderValueChanged(float value);
  void OnSliderValueChanged1(float value);
  /// The music's switch and the effects' switch.
  void onToggleValueChanged1(bool isOn);
  void onToggleValueChanged2(bool isOn);

  Ref<Toggle> tog1, tog2;
  Ref<Slider> sli1, sli2;

 private:
  void ScriptsGenerator() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Hooks the handlers, once for the life of the pop-up, and shows the volumes.
  void InitData();
  /// Shows the volumes as they are, without running a handler.
  void InitSliAndTog() const;

  bool hooked_ = false;
};
