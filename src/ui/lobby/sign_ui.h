#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

/// One day of the sign-in week: locked, ready to claim, or claimed.
class SignBtnUI : public Behaviour {
 public:
  /// A day that is ready adds one to `NotSignCount` and lights the sign-in notice.
  void Init(bool isOn, bool isClaimed, int& NotSignCount) const;

  Ref<Button> _button;
  /// The lock, and the stamp of a claimed day.
  Ref<SceneObject> _image;
  Ref<SceneObject> claimed;
  /// Says "领取" while the day can be claimed.
  Ref<SceneObject> claim;
  FIELDS(_button, _image, claimed, claim)
};

/// The seven days of the sign-in week, each with its reward; a day reached and not yet claimed is claimed by its
/// button. It shows itself when the game starts, after the day has rolled over.
class SignUI : public Behaviour {
 public:
  /// Builds the seven days from the day reached and the days claimed.
  void SetInit();
  /// Draws the reward of day `id`.
  void InitRewards(int id);
  void OnClaimed(Button& button, int id);
  Task<> Claim(int id, int rewardId);
  void ShowOrClosePage(bool isOn);
  void OnClose() { ShowOrClosePage(false); }

  Ref<PageGroup> _canvasGroup;
  /// Switched on and off with the page; may be empty.
  Ref<SceneObject> local;
  Ref<Button> _button;
  /// Day d at d - 1.
  std::vector<Ref<SignBtnUI>> _signBtnUis;
  std::vector<Ref<SceneObject>> _signContent;
  FIELDS(_canvasGroup, local, _button, _signBtnUis, _signContent)

  /// The days reached and not claimed.
  int NotSignCount = 0;

 private:
  void OnEnable() override;

  bool isBuilt_ = false;
};
