#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/behaviour.h"
#include "ui/lobby/assistant_tips_ui.h"
#include "ui/lobby/assistant_ui.h"

/// On a team place: the icons for the weapons of the assistant who stands there.
class CurrentMember final : public Behaviour {
 public:
  std::vector<Ref<SceneObject>> skill1;
  FIELDS(skill1)
};

class CurrentMumberUI final : public Behaviour {};

/// The team tab: four places above a card for each assistant who is not deployed. It owns `GlobalData::AssistantArray`,
/// loads it when the canvas starts and saves it after each change. The places' states, the count of deployable
/// assistants and the reasons for the red dots are always worked out from that map and the shards held, so they cannot
/// drift from them.
class TeamUI final : public Behaviour {
 public:
  /// Rebuilds the whole screen from the save.
  void InitData();
  /// Rebuilds the cards alone.
  void UpdatePage();
  /// Deploys or withdraws. A deploy changes nothing while every place is taken.
  void AssistantAction(const AssistantPtr& assistant, const Ref<AssistantUI>& assistantUI, bool isOn);
  /// The assistant has been recruited or has gained a star.
  void OnRisen(const Assistant& assistant);
  /// Opens the details of the assistant in place `ind`.
  void OnUpLoadData(const AssistantPtr& assistant, int ind);
  /// Refreshes the free places' marks and the red dots a little later.
  void SetMemberPlatal() { StartRoutine(delayShowPoint()); }

  /// Copies of the five star skills, null where there is none. `listIndex` gets 1 for each weapon and 0 otherwise.
  static std::vector<SkillCopy> GetSelfSkill(const Assistant& assistant, std::vector<int>& listIndex);

  /// The places in order. Child 1 of each is its portrait, and child 5 its mark.
  std::vector<Ref<SceneObject>> imagetArray;
  Ref<SceneObject> allMemberContent;
  Ref<AssistantTipsUI> assistantTipsUI;
  FIELDS(imagetArray, allMemberContent, assistantTipsUI)

 private:
  void OnEnable() override;
  void RoleUpSartEv();
  static void WearTips();

  void LoadAssistants();
  void LoadTeam();
  void AddCard(const AssistantPtr& assistant);
  void Deploy(const AssistantPtr& assistant, const Ref<AssistantUI>& card);
  void Withdraw(const AssistantPtr& assistant);
  Task<> SaveTeam();
  void FillPlace(int index, const AssistantPtr& assistant);
  void ClearPlace(int index);
  static void ShowSelfSkill(const Assistant& assistant, const SceneObject& place);
  static void Donw(const SceneObject& place);

  void OnTeamChanged();
  void CountMembers() const;
  void UpPointEvent() const;
  Routine delayShowPoint();
  void SetMemberPoint() const;

  /// Those who are not deployed, in card order.
  OrderedMap<int, AssistantPtr> assistantDic;
};
