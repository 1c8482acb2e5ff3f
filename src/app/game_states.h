#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/ui/canvas.h"
#include "framework/events/state_events.h"
#include "framework/state_machine.h"

/// A lobby tab, which shows its screen on entry and hides it on exit.
template <class ShowEvent>
class LobbyState : public IState {
 public:
  void OnStateEnter() override { EventCenter::TriggerEvent(ShowEvent{true}); }
  void OnStateExit() override { EventCenter::TriggerEvent(ShowEvent{false}); }
};

class LevelState final : public LobbyState<OpenLevelUIEvent> {
  void OnStateUpdate() override;
};
class EquipmentState final : public LobbyState<EnterEquipmentEvent> {};
class TavernState final : public LobbyState<ShowTavernUIEvent> {};
class CampsiteState final : public LobbyState<ShowCampsiteUIEvent> {};
class ExploreState final : public LobbyState<ShowExploreUIEvent> {};

/// A battle. However it is left, it is torn down and its screens are hidden.
class BattleState final : public IState {
 public:
  void SetEndless(bool isEndless) { isEndless_ = isEndless; }
  void SetAssistantId(std::vector<int> assistantId) { assistantId_ = std::move(assistantId); }

  void OnStateEnter() override;
  void OnStateExit() override;

 private:
  bool isEndless_ = false;
  std::vector<int> assistantId_;
};

/// Owns the state machine and the six states, and switches between them only on events, so that no screen needs to know
/// another. It stands outside the canvas, which is inactive until the game has been entered.
class GlobalState : public Behaviour {
 public:
  /// The class of the current state, such as "LevelState".
  std::string StateName() const { return stateMachine_.CurrentStateName(); }

  Ref<Canvas> gameCanvas;
  FIELDS(gameCanvas)

 private:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  template <class Event>
  void EnterOn(IState& state);
  void OnEnterBattleState(const EnterBattleStateEvent& event);

  StateMachine stateMachine_;
  EquipmentState equipmentState_;
  LevelState levelState_;
  BattleState battleState_;
  TavernState tavernState_;
  CampsiteState campsiteState_;
  ExploreState exploreState_;
};
