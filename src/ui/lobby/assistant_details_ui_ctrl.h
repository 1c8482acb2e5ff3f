#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/tasks/routine.h"
#include "framework/ui_ctrl.h"
#include "ui/lobby/assistant_ui.h"

/// The details pop-up, which recruits an assistant, raises its stars, deploys it and withdraws it. A rise is saved at
/// once, so that no crash can leave an unrecruited assistant in the team.
class AssistantDetails_UICtrl final : public UI_ctrl {
 public:
  /// From a card (`isOn`), or from the place `Clickindex` without one.
  static void Open(AssistantPtr assistant, Ref<TeamUI> teamUI, Ref<AssistantUI> card, bool isOn, int Clickindex);
  static void Hide();

  void Show(AssistantPtr shown, Ref<TeamUI> team, Ref<AssistantUI> card, bool isOn, int Clickindex);
  void ShowMessage(std::string message);
  /// Hides it and saves.
  void Close();

  /// The message box's seconds on show, and its slide.
  float duration = 3;
  float moveDistance = 200;
  float moveDuration = 0.5f;
  FIELDS(duration, moveDistance, moveDuration)

 private:
  void ScriptsGenerator() override;
  void OnEnable() override { GetObj("tips")->SetActive(false); }

  void Init();
  void ShowProfile() const;
  void ShowSkills();
  void ShowProgress() const;
  void ShowSkillInfo(int slot) const;

  void Rise(std::string_view analyticsEvent, std::string refusal);
  void CallBaseAssistantPage() const;
  void Move(bool isDeployed) const;
  Routine PlayMessage();

  AssistantPtr assistant;
  Ref<TeamUI> teamUI;
  Ref<AssistantUI> assistantUI;
  bool isAlReadyUp = false;
  /// What each slot holds; null for an unknown skill.
  std::array<SkillCopy, PlayerBase::kMaxStar> basilSkills;
};
