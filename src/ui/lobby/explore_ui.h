#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "framework/events/state_events.h"

/// The explore tab, whose one button starts an endless run.
class ExploreUI : public Behaviour {
 public:
  /// Pays the stamina, and starts only if that succeeds.
  void OnEnterEndLess();
  void OnShowExploreUI(const ShowExploreUIEvent& event) { ShowOrClosePage(*backPack, event.IsOn); }
  static void ShowOrClosePage(PageGroup& page, bool isOn) { page.SetShown(isOn); }

  Ref<PageGroup> backPack;
  Ref<Button> endLessBtn;
  FIELDS(backPack, endLessBtn)

 private:
  void OnEnable() override;
};
