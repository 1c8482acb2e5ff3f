#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tasks/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/lobby_events.h"
#include "framework/events/state_events.h"

/// One of the three loadout buttons. The chosen one has a white label on its own colour, the others a black label on
/// grey. Its position among its siblings is the loadout it stands for.
class CurrentEquipment final : public Behaviour {
 public:
  /// Chooses this button's loadout, unless it is already the current one.
  void OpenBtn();
  /// At the next frame: clears `content` but for its first child, and shows this button as the chosen one.
  void ShowBack();
  /// Shows this button as one that is not chosen.
  void CloseBack();
  /// Binds its button, label and place.
  void Init();

  /// Its children after the first go when the button is pressed.
  Ref<SceneObject> content;
  FIELDS(content)

  int Index() const { return index; }

 private:
  void OnEnable() override;
  void Tint(bool isChosen);

  Ref<Button> btn;
  /// The label, which shows the choice.
  Ref<Text> image;
  int index = 0;
};

/// The row of loadout buttons. It loads the loadouts as soon as the canvas starts, and then takes the current one from
/// "Global.xlsx", so that the first battle uses the stored loadout whether or not the player has seen this tab.
class EquipmentCenterBtnUI final : public Behaviour {
 public:
  Routine EquipmentInit();
  /// After a frame, chooses the loadout that "Global.xlsx" names: 1 to 3, and any other value the first.
  Routine SetBtnInit();
  void CloseCenterBtn(const ClickCenterToIndexEvent& event);
  void OnEnterGameScene(const EnterGameSceneEvent& event);

 private:
  void OnEnable() override;
  /// Its first three children's buttons.
  const std::vector<Ref<CurrentEquipment>>& Buttons();

  std::vector<Ref<CurrentEquipment>> btn;
};
