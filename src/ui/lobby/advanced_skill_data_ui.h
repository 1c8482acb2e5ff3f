#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/game_currency.h"
#include "config/records/skill.h"
#include "config/records/upgrading.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui_ctrl.h"
#include "ui/lobby/weapon_levels.h"

/// One line of the information page: what a level opens, locked until the weapon has reached it. Its button shows the
/// upgrade, where the id names one.
class AdvancedSkillDataUI final : public Behaviour {
 public:
  void InitializeUI(bool skillEnable, int needLevel, const std::string& textStr, int Id);
  void CreateAdvancedSkillInfo(int id, int needLevel, bool skillEnable);

  Ref<Text> text_Name;
  /// The level that opens it.
  Ref<Text> text_Level;
  Ref<Image> img_Lock;
  Ref<Button> btn_ShowInfo;
  Ref<SceneObject> btn_ShowInfoGa;
  FIELDS(text_Name, text_Level, img_Lock, btn_ShowInfo, btn_ShowInfoGa)

 private:
  void OnEnable() override;

  int id_ = 0;
  int needLevel_ = 0;
  bool skillEnable_ = false;
};
