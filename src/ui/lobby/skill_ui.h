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

/// The lobby levels of weapons, bought with coins and an item between battles. Each level is a row of
/// "SkillUpgrading.xlsx"; the weapon's `FoundationGrade` is the level it has reached.
namespace WeaponLevels {

/// The weapon's rows in sheet order.
std::vector<SkillUpgrading> RowsOf(int weaponId);
/// The row that leads from `grade` to the next level, if there is one.
std::optional<SkillUpgrading> NextOf(const std::vector<SkillUpgrading>& rows, int grade);
/// Whether the commander's level has opened the weapon.
bool IsUnlocked(const Skill& weapon);
/// How much of the next step's item the live wallet holds, 0 to 1. A step that costs no item is full, and the top
/// level empty.
float ItemShare(const std::optional<SkillUpgrading>& next);
/// What a gain column adds, as the page shows it: "+2" above 0, and nothing else, since only such columns are applied.
std::string GainText(float gain);

}  // namespace WeaponLevels

/// The weapons' page of the equipment screen: one card for each weapon up to id 100, in the order of the cache.
class SkillUI final : public Behaviour {
 public:
  /// The one that was enabled last.
  static inline Ref<SkillUI> instance;

  /// Builds every card again from the caches and the wallet.
  void LoadPage();
  void UpdatePage() { LoadPage(); }
  void SkillReflash() {}

  Ref<PageGroup> skillPage;
  /// The parent of the cards.
  Ref<SceneObject> skillContent;
  FIELDS(skillPage, skillContent)

 private:
  void OnEnable() override;
};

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
