#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/tasks/task.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

struct Skill;

/// The primary-cannon panel: browses the cannons, shows what unlocks each and upgrades its slots. Showing an unlocked
/// cannon makes it the ultimate of the next battle; the chosen one is what the panel opens on.
class PanelPrimaryCannonUI final : public Behaviour {
 public:
  void Refresh(int primaryCannonId);
  void ShowSkillInfo(int location);
  /// Pays from the live wallet at the press, in one save, and raises the slot's level. The button works again however
  /// the save ends.
  Task<> OnButtonUpgradeClick();
  void OnButtonSelectClick();

  /// The cannon shown, or 0.
  int CurrentCannon() const;

  Ref<Button> btnClose;
  Ref<Button> btnSwitchL;
  Ref<Button> btnSwitchR;
  Ref<Button> btnSkillInfo;
  Ref<Button> btnUpgrade;
  Ref<Button> btnSelect;
  /// Slot i at index i, 0 being the core. Each may have the children "ImgIcon" and "TxtLevel".
  std::vector<Ref<Button>> btnSubSkills;
  Ref<Image> imgIcon;
  Ref<Text> txtTitle;
  Ref<Text> txtDesc;
  Ref<SceneObject> objSkills;
  Ref<SceneObject> objUnlockInfo;
  Ref<Text> txtCondition;
  Ref<SceneObject> objSkillInfo;
  Ref<Text> txt_tit;
  Ref<Text> txtCurrEffect;
  Ref<Text> txtNextEffect;
  Ref<Image> imgCostIcon;
  Ref<Text> txtCostItemCount;
  Ref<Text> txtCostCoinCount;
  /// Where the slot buttons stand, from the centre of `objSkills`, for cannons of 4, 5 and 6 slots.
  std::vector<Vec2> location4Pos;
  std::vector<Vec2> location5Pos;
  std::vector<Vec2> location6Pos;
  FIELDS(btnClose, btnSwitchL, btnSwitchR, btnSkillInfo, btnUpgrade, btnSelect, btnSubSkills, imgIcon, txtTitle,
         txtDesc, objSkills, objUnlockInfo, txtCondition, objSkillInfo, txt_tit, txtCurrEffect, txtNextEffect,
         imgCostIcon, txtCostItemCount, txtCostCoinCount, location4Pos, location5Pos, location6Pos)

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Switch(int step);
  void ShowSlots(int primaryCannonId);
  void ShowCondition(const Skill& cannon);

  std::vector<int> _sortSkillIds;
  int _currentIndex = -1;
  int _currentLocation = 0;
  bool isUpgrading_ = false;
};
