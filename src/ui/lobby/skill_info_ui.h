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

/// The information page of one weapon: its values, what the next level adds, the upgrades that levels open, the cost
/// with the player's holdings, and the break that buys the next level. It closes on a press outside its panel (`back`
/// is the page, `local` the panel).
class SkillInfoUI final : public CloseUI {
 public:
  /// The one that was enabled last.
  static inline Ref<SkillInfoUI> instance;

  /// Fills the page from this copy and shows it.
  void InitializeUI(std::shared_ptr<Skill> skill);
  /// Fills it again from a fresh copy of the cached weapon.
  void ReloadPage(int skillID);
  void UpdatePage();
  void GetSkillUpgradingData();
  std::optional<SkillUpgrading> GetNextLevelUpgrading(int level) const;
  /// Pays the next level on the live wallet at the press and saves it. The price and the level are taken back together
  /// when a save fails, and the button works again however the break ends. A refused break shows nothing.
  Task<> BreakSkillLevel();
  void ShowPage(bool isOn) { ShowOrClosePage(*back, isOn); }

  /// The weapon shown, or 0.
  int ShownSkill() const { return skillData ? skillData->ID : 0; }

  Ref<Text> text_title;
  Ref<Image> img_SkillIcon;
  Ref<Text> text_SkillName;
  Ref<Text> text_SkillLevel;
  Ref<Text> text_SkillType;
  Ref<Text> text_SkillDes;
  Ref<Text> text_DamageValue;
  Ref<Text> text_UpDamageValue;
  Ref<Text> text_SkillRange;
  Ref<Text> text_UpSkillRange;
  Ref<Text> text_RangeInjury;
  Ref<Text> text_Uptext_RangeInjury;
  Ref<Text> text_SkillCoolDown;
  Ref<Text> text_UpSkillCoolDown;
  /// The parent of the upgrade lines.
  Ref<SceneObject> content_AdvancedSkill;
  /// The cost row, shown while there is a next level; its item part, shown while the step costs an item.
  Ref<SceneObject> costRow;
  Ref<SceneObject> costProp;
  Ref<Text> text_CurCoin;
  Ref<Text> text_NeedCoin;
  Ref<Text> text_CurProp;
  Ref<Text> text_NeedProp;
  Ref<Image> img_PopTexture;
  Ref<Button> btn_Break;
  Ref<SceneObject> btn_BreakGa;
  /// Says why there is no break: the top level, or the commander's level that opens the weapon.
  Ref<Text> text_State;
  FIELDS_AFTER(CloseUI, text_title, img_SkillIcon, text_SkillName, text_SkillLevel, text_SkillType, text_SkillDes,
               text_DamageValue, text_UpDamageValue, text_SkillRange, text_UpSkillRange, text_RangeInjury,
               text_Uptext_RangeInjury, text_SkillCoolDown, text_UpSkillCoolDown, content_AdvancedSkill, costRow,
               costProp, text_CurCoin, text_NeedCoin, text_CurProp, text_NeedProp, img_PopTexture, btn_Break,
               btn_BreakGa, text_State)

 private:
  void OnEnable() override;
  void ShowGains();
  void ShowUpgradeLines();
  void ShowCosts();

  std::shared_ptr<Skill> skillData;
  /// By the level each row leads to; the first row of a level wins.
  std::map<int, SkillUpgrading> skillUpgradings;
  std::optional<SkillUpgrading> next;
  int _level = 0;
  bool isBreaking_ = false;
};
