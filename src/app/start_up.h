#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas.h"
#include "framework/events/lobby_events.h"

/// Makes the managers, reads the commander's progress and the volumes, and stores that progress as it changes. The
/// managers go with it, so its scene stays loaded for the whole run.
class Init : public Behaviour {
 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

  void RoleExeAdd(const RoleExpUpgradEvent& event);
  void RoleLevelAdd(const RoleLevelEvent& event);
};

/// Loads the game scene behind the title, readies the save when the player starts, and saves it at the end.
class LoadScene : public Behaviour {
 public:
  /// Completes the data folder and fills the caches. Fails, naming the file or permission, when the game cannot be
  /// entered.
  Task<> AndroidExcelDataInit();
  void LoadAdvanceSkill() {}
  Routine DelayLoadingScene();

  Ref<Canvas> loginCanvas;
  FIELDS(loginCanvas)

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnQuit() override;
  void OnDestroy() override;

  Routine LoadGameScene();
  void SaveProgress() const;

  /// Until then a quit leaves the save alone.
  bool isSaveLoaded_ = false;
};
