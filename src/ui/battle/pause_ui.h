#pragma once

#include "engine/scene/references.h"
#include "engine/ui/canvas.h"
#include "framework/ui_ctrl.h"

/// The two buttons above a running battle: the one that pauses, and the speed toggle.
class GameGiveUp_UICtrl final : public UI_ctrl {
 public:
  /// A battle starts, at normal speed.
  void ShowUI();
  void ShowSpeed();

 private:
  void ScriptsGenerator() override;
  void OnGiveUp();
  void Onmultiple();

  Ref<Image> img_;
  /// The fast speed is on.
  bool mulInit_ = false;
};

/// The pause page's two ways out: back to the battle, or to level select through a defeat that is never seen.
class PauseUI final : public Behaviour {
 public:
  Ref<PageGroup> backPage;
  Ref<Button> exitBtn;
  Ref<Button> goonBtn;
  FIELDS(backPage, exitBtn, goonBtn)

 private:
  void OnEnable() override;
  void gogonBtnEvent();
  void exitBtnEvent();
};
