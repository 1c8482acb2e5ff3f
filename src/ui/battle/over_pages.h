#pragma once

#include <optional>
#include <vector>

#include "config/game_currency.h"
#include "config/records/level.h"
#include "config/records/rewards.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/battle_events.h"
#include "services/rewarded_videos.h"
#include "ui/equipment_tab.h"
#include "ui/lobby/level_ui.h"

/// One weapon's row of the damage table.
class OverWinUISkillDamage final : public Component {
 public:
  /// `percentage` is its share of all damage, from 0 to 1.
  void InitializePage(int skillId, int totalDmg, int secondDmg, float percentage);

  Ref<Image> img_SkillIcon;
  Ref<Text> text_TotalDamage;
  Ref<Text> text_SecondDamage;
  Ref<Text> text_Percentage;
  Ref<Slider> shareBar;
  FIELDS(img_SkillIcon, text_TotalDamage, text_SecondDamage, text_Percentage, shareBar)
};

/// An icon, a count and what it is.
class OverAwardUI final : public Component {
 public:
  void InitializePage(Asset<Sprite> icon, std::string_view text, std::string_view name);

  Ref<Image> img_Icon;
  Ref<Text> text_Count;
  Ref<Text> text_Name;
  FIELDS(img_Icon, text_Count, text_Name)
};

/// What the victory and defeat pages share: each weapon's damage, and one draw of the stage's drop.
class OverPage : public Behaviour {
 public:
  /// Forgets the last battle and its rows.
  virtual void Clear();

  Ref<SceneObject> damageListContainer;
  Ref<SceneObject> awardListContainer;
  FIELDS(damageListContainer, awardListContainer)

 protected:
  void LoadSkillDamgeList(const ShowOverUIEvent& report);
  void LoadAward(int stage);

  std::shared_ptr<Level> levelData_;
  /// Null for a stage without a drop.
  std::shared_ptr<BasicRewards> rewards_;
  /// The drop's items, without the empty cells.
  ItemCounts propDic_;

 private:
  void CreateAward(std::string_view path, int count, std::string_view name);
};

/// The victory page. Filling it grants the experience, the stars and their reward; the drop is credited by the claim,
/// once, and twice as large after a video.
class OverWinUI final : public OverPage {
 public:
  void UpdatePage(const ShowOverUIEvent& event);
  void Clear() override;

  Ref<Button> btn_ReceiveAward;
  Ref<Button> btn_DoubleAward;
  Ref<::LevelUI> LevelUI;
  /// This battle's rating, and the wall's health that earned it.
  std::vector<Ref<SceneObject>> stars;
  Ref<Text> text_Wall;
  FIELDS_AFTER(OverPage, btn_ReceiveAward, btn_DoubleAward, LevelUI, stars, text_Wall)

 private:
  void OnEnable() override;

  void ShowRating(int wallPercent);
  void CalsluteAndSaveData();
  void SetClaimable(bool isClaimable);
  void DoubleAward();
  Task<> ReceiveAward(int times);
  Task<> Credit(int times);
  Routine SetMiNi();

  DoubleAd rewardAd_;
};

/// The defeat page. It shows what the stage would have dropped, grants nothing, and has four ways into the lobby.
class OverLoseUI final : public OverPage {
 public:
  void UpdatePag(const ShowOverUIEvent& event);

  Ref<Button> btn_GetEquip;
  Ref<Button> btn_Skill;
  Ref<Button> btn_Team;
  Ref<Button> btn;
  /// Shown in place of the drop after an endless run.
  Ref<Text> text_Endless;
  FIELDS_AFTER(OverPage, btn_GetEquip, btn_Skill, btn_Team, btn, text_Endless)

 private:
  void OnEnable() override;
};

/// Plays the object's audio source, if it has one, at the player's volume.
void PlayOwnSound(SceneObject& object);

/// Enters that lobby state, which tears the battle down and closes the end screen.
template <class StateEvent>
void LeaveLostBattle(std::optional<EquipmentTab> tab) {
  EventCenter::TriggerEvent<StateEvent>();
  if (tab) EventCenter::TriggerEvent(OpenEquipmentTabEvent{*tab});
}
