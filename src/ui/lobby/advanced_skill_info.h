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
#include "framework/close_ui.h"
#include "ui/lobby/weapon_levels.h"

/// The pop-up of one upgrade: its picture, name, text and the level that opens it. It closes with its button or a
/// press outside its panel.
class AdvancedSkillInfo final : public CloseUI {
 public:
  /// The one that was enabled last.
  static inline Ref<AdvancedSkillInfo> instance;

  void InitializeUI(int id, int needLevel, bool skillEnable);
  void ShowPage() { ShowOrClosePage(*back, true); }

  Ref<Image> img_Icon;
  Ref<Text> text_Content;
  Ref<Text> text_NeedLevel;
  Ref<Text> text_BaseSkillName;
  Ref<Button> Close_btn;
  FIELDS_AFTER(CloseUI, img_Icon, text_Content, text_NeedLevel, text_BaseSkillName, Close_btn)

 private:
  void OnEnable() override;
};
