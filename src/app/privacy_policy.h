#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/ui/controls.h"

/// The first scene: asks for consent once, and then for the permissions, before it gives way to "Login". Declining
/// stores nothing and closes the game.
class PrivacyPolicy_UICtrl final : public Behaviour {
 public:
  /// The preference that is above 0 once consent has been given.
  static constexpr std::string_view kAgreeKey = "Agree";

  Ref<Button> btn_agree;
  Ref<Button> btn_notagree;
  FIELDS(btn_agree, btn_notagree)

 private:
  void OnCreate() override;
  void OnFocus(bool hasFocus) override;

  void ScriptsGenerator();
  void AwakeTest();
  void Init();
  /// Deactivates the screen, so that it cannot happen twice.
  void LoadLogin();
};
