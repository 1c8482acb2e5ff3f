#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/close_ui.h"
#include "framework/events/state_events.h"

/// A reward of the endless run. Each is paid the first time its wave is reached, so one already earned says so.
class EndlessMilestone : public Behaviour {
 public:
  /// Whether its reward has been paid.
  bool IsEarned() const;
  void Refresh() const;

  /// The reward's row in "Rewards.xlsx"; its picture, greyed once it has been paid, and the stamp that says so.
  int rewardId = 0;
  Ref<Image> box;
  Ref<SceneObject> earned;
  FIELDS(rewardId, box, earned)
};

/// The explore tab, whose one button starts an endless run.
class ExploreUI : public Behaviour {
 public:
  /// Pays the stamina, and starts only if that succeeds.
  void OnEnterEndLess();
  /// Also marks the rewards already earned.
  void OnShowExploreUI(const ShowExploreUIEvent& event);
  static void ShowOrClosePage(PageGroup& page, bool isOn) { ShowPageWith(page, isOn); }

  Ref<PageGroup> backPack;
  Ref<Button> endLessBtn;
  FIELDS(backPack, endLessBtn)

 private:
  void OnEnable() override;
};
