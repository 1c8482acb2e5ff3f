#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/controls.h"

/// The bar of tabs at the foot of the lobby. Its buttons only ask for a state; the highlight follows the state that is
/// entered, whoever asked.
class EndBtnUI : public Behaviour {
 public:
  /// Level select.
  void EnterBattleState();
  void EnterEquiPmentState();
  void EnterTavernState();
  void EnterCampsiteState();
  void EnterExploreState();
  /// Shows that tab as the current one, which cannot be pressed.
  void OnButtonClick(Button& button);

  Ref<Button> battleBtn;
  Ref<Button> equipmentBtn;
  Ref<Button> shopBtn;
  Ref<Button> castleBtn;
  Ref<Button> challengeBtn;
  /// The highlight behind the current tab.
  Ref<UiRect> back;
  std::vector<Ref<Button>> btn;
  FIELDS(battleBtn, equipmentBtn, shopBtn, castleBtn, challengeBtn, back, btn)

 private:
  void OnEnable() override;

  template <class ShowEvent>
  void HookTab(const Ref<Button>& button, void (EndBtnUI::*enter)(), bool ShowEvent::*isOn);
};
