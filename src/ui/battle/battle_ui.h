#pragma once

#include <vector>

#include "battle/player.h"
#include "battle/player_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/battle_events.h"
#include "framework/events/state_events.h"

/// The wall stands again, and the battle goes on at the speed and with the cooldown that it had.
struct ReviveEvent {};

/// One of the commander's weapons on the head-up display: its icon, cooldown and level.
class BattleSkillUI final : public Behaviour {
 public:
  void SetSkill(SkillPtr weapon);
  void ClosePage() { SetOpen(false); }

  Ref<Image> img_SkillIcon;
  Ref<Image> img_SkillCD;
  Ref<Text> text_SkillCount;
  FIELDS(img_SkillIcon, img_SkillCD, text_SkillCount)

 private:
  void OnFrame() override;
  void SetOpen(bool isOpen);

  /// The battle owns it, and it ends with the battle.
  std::weak_ptr<BasicsSkill> skill_;
};

/// The head-up display. It clears the lobby off the screen and has the players created when a battle starts, shows how
/// that battle stands, and takes the player's two inputs to it: the ultimate, and a tap on an enemy to aim at.
class BattleUI final : public Behaviour {
 public:
  /// How long the lobby's bars take to leave and to come back.
  static constexpr float kBarSlideSeconds = 2;

  Ref<PageGroup> battleMasterBack;
  Ref<PageGroup> battleBack;
  Ref<PageGroup> pause;
  Ref<PlayerManager> playerManger;
  /// The lobby's bottom bar, top bar and backdrop.
  Ref<UiRect> endTrsform;
  Ref<UiRect> HeardTrsform;
  Ref<Image> backage;
  /// Its child 0 is the ultimate's name, and child 1 the cooldown.
  Ref<Button> masterStroke;
  /// Where on the field the ultimate is released.
  Ref<SceneObject> skillPoint;
  Ref<Text> text_LevelName;
  Ref<Text> text_Timer;
  Ref<Text> text_Wave;
  Ref<SceneObject> obj_bossAni;
  std::vector<Ref<BattleSkillUI>> skillUiList;
  Ref<Button> givUp;
  FIELDS(battleMasterBack, battleBack, pause, playerManger, endTrsform, HeardTrsform, backage, masterStroke, skillPoint,
         text_LevelName, text_Timer, text_Wave, obj_bossAni, skillUiList, givUp)

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  void OnShowBattleUI(const ShowBattleUIEvent& event);
  void SlideLobbyBars(bool isAway);
  void OnSetGlobalSkill(const SetGlobalSkillEvent& event);
  void MoveMasterStroke();
  void GameStatus(const GameEndUI& event) { ShowControls(event.isShow, "ShowUI"); }
  void ShowControls(bool isShown, std::string_view overlayOperation);
  void PopUp();
  void BoolGoAni(const BoosAniEvent& event);
  Routine HideBannerLater();
  void ShowHeader();

  void ReflshMaster();
  void TriggerMasterStroke();
  void CoolDown();
  void SetCooling(bool isCooling);

  void RenewMarker();
  void AimAtPointer();
  void Mark(SceneObject& target);

  bool isOn_ = false;
  size_t skillIndex_ = 0;
  float bottomBarY_ = 0;
  float topBarY_ = 0;
  RoutineHandle banner_;

  /// The ultimate, whether it is cooling down, and for how long it has been.
  SkillPtr basicsSkill_;
  bool stroke_ = false;
  float time_ = 0;
  Ref<Image> masterCD_;

  Ref<SceneObject> aimingObj_;
  Enemy aimedAt_;
};
