#pragma once

#include "framework/events/state_events.h"
#include "ui/lobby/treasure_chest_ui.h"

/// The tavern tab: the entries of the two chests and of the stamina pop-up. Each entry's badge says whether a video
/// makes it free today, and is drawn from the daily counters whenever the tab is shown.
class TavernUI final : public Behaviour {
 public:
  void OnShowTavernUI(const ShowTavernUIEvent& event);
  void OnTreasure1Click();
  void OnTreasure2Click();
  /// Redraws the chests' badges.
  void InitIcon();
  /// Redraws the stamina badge.
  void InitApIcon();

  Ref<PageGroup> backPack;
  /// The screens of the equipment chest and of the assistant chest.
  Ref<TreasureChestUI> treasureChest1UI;
  Ref<TreasureChestUI> treasureChest2UI;
  /// The label and the diamond of each badge: equipment, assistants, stamina.
  Ref<Text> text, text1, text2;
  Ref<SceneObject> diaIcon, diaIcon1, diaIcon2;
  FIELDS(backPack, treasureChest1UI, treasureChest2UI, text, text1, text2, diaIcon, diaIcon1, diaIcon2)

 private:
  void OnEnable() override;
};
