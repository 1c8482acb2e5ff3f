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

/// A weapon's card: icon, name, level, damage type and how much of the next step's item the player holds. It opens the
/// information page, also for a weapon that is still locked.
class SkillDataUI final : public Behaviour {
 public:
  void InitializeUI(std::shared_ptr<Skill> skill);
  /// From the live wallet.
  float GetlvUpProgress(const Skill& skill);
  void reflash(const SkillUprageEvent& event);
  void OpenSkillInfoPage();

  Ref<Image> img_icon;
  Ref<Text> text_name;
  Ref<Text> text_lv;
  Ref<Text> text_type;
  Ref<Slider> slider_lvUpProgress;
  /// The item of the next step, beside the bar.
  Ref<Image> img_prop;
  Ref<Button> btn_openPage;
  FIELDS(img_icon, text_name, text_lv, text_type, slider_lvUpProgress, img_prop, btn_openPage)

 private:
  void OnEnable() override;
  void ShowProgress();

  std::shared_ptr<Skill> skillData;
  /// The weapon's rows.
  std::vector<SkillUpgrading> list;
};
