#include "app/game_states.h"

#include "app/global_scene_data.h"
#include "engine/core/game_time.h"
#include "engine/device/input.h"
#include "engine/ui/input_field.h"
#include "framework/events/battle_events.h"
#include "framework/global_event_data.h"

REGISTER_CLASS(GlobalState);

namespace {

void TearDownBattle() {
  GlobalEventData::Instance().ClearQueues();
  Time::SetScale(1);
}

/// In a pause the keys would let the battle run on behind an offer or an end screen.
void HandleSpeedKeys() {
  if (Time::Scale() == 0 || InputField::Focused()) return;
  if (Input::WasKeyPressed("Space")) Time::SetScale(2);
  if (Input::WasKeyPressed("B")) Time::SetScale(1);
}

}  // namespace

void BattleState::OnStateEnter() { EventCenter::TriggerEvent(ShowBattleUIEvent{true, isEndless_, assistantId_}); }

void BattleState::OnStateExit() {
  TearDownBattle();
  EventCenter::TriggerEvent(ShowOverUIEvent{.IsOn = false, .IsWin = true, .PlayHP = -1});
  EventCenter::TriggerEvent(ShowBattleUIEvent{false, isEndless_, assistantId_});
}

template <class Event>
void GlobalState::EnterOn(IState& state) {
  EventCenter::ListenWhileEnabled<Event>(this, [this, &state] { stateMachine_.ChangeState(state); });
}

void GlobalState::OnEnable() {
  GlobalSceneData::GameCanvas = gameCanvas;
  EnterOn<EnterEquipmentStateEvent>(equipmentState_);
  EnterOn<EnterLevelStateEvent>(levelState_);
  EventCenter::ListenWhileEnabled<EnterBattleStateEvent>(this, &GlobalState::OnEnterBattleState);
  EnterOn<EnterTavernStateEvent>(tavernState_);
  EnterOn<EnterCampsiteStateEvent>(campsiteState_);
  EnterOn<EnterExploreStateEvent>(exploreState_);
}

void GlobalState::OnFirstFrame() { stateMachine_.ChangeState(levelState_); }

void GlobalState::OnFrame() {
  stateMachine_.OnMachineUpdate();
  HandleSpeedKeys();
}

void GlobalState::OnEnterBattleState(const EnterBattleStateEvent& event) {
  EventCenter::TriggerEvent(GameEndUI{true});
  EventCenter::TriggerEvent<GameEndAI>();
  EventCenter::TriggerEvent<GameStatusEvent>();
  Log::Info("进入战斗状态:{}", event.AssistantArray.size());
  battleState_.SetEndless(event.IsEndLess);
  battleState_.SetAssistantId(event.AssistantArray);
  stateMachine_.ChangeState(battleState_);
  EventCenter::TriggerEvent<EnterBattleEvent>();
  Log::Info("进入战斗状态结束");
}
