/*
 * Turns state events into changes of one state machine, whose states send further events as they
 * are entered and left. GlobalState listens while enabled, enters the level state in its first
 * frame, and from then on updates the machine before it reads the speed keys. A battle takes a
 * path of its own, because its event carries data that the state needs before it is entered.
 */
#include "app/game_states.h"

#include "app/global_scene_data.h"
#include "battle/battle_state.h"
#include "engine/core/game_time.h"
#include "engine/core/heap.h"
#include "engine/device/input.h"
#include "engine/tasks/task.h"
#include "engine/ui/input_field.h"
#include "framework/events/battle_events.h"
#include "framework/takeover.h"

REGISTER_CLASS(GlobalState);

namespace {

/// In a pause the keys would let the battle run on behind an offer or an end screen.
void HandleSpeedKeys() {
  if (Time::Scale() == 0 || InputField::Focused() || Takeover::IsActive()) return;
  if (Input::WasKeyPressed("Space")) Time::SetScale(2);
  if (Input::WasKeyPressed("B")) Time::SetScale(1);
}

/// The lobby need not hold the memory of the battle's crowd, whose last objects go in the frames after it ends.
Task<> GiveBackBattleMemory() {
  co_await NextFrame();
  co_await NextFrame();
  Heap::GiveBackFreePages();
}

}  // namespace

void LevelState::OnStateUpdate() { GlobalData::ClearAI(); }

void BattleState::OnStateEnter() { EventCenter::TriggerEvent(ShowBattleUIEvent{true, isEndless_, assistantId_}); }

void BattleState::OnStateExit() {
  GlobalData::ResurrectionNot(false);
  EventCenter::TriggerEvent(
      ShowOverUIEvent{.IsOn = false, .IsWin = true, .CurrentLevel = GlobalData::levelId, .PlayHP = -1});
  EventCenter::TriggerEvent(ShowBattleUIEvent{false, isEndless_, assistantId_});
  // The task is not awaited, so leaving the battle does not wait for the two frames it takes.
  GiveBackBattleMemory();
}

template <class Event>
void GlobalState::EnterOn(IState& state) {
  // Holding the state by reference is sound because the states are members of this object, and the
  // listener lasts only while it is enabled.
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

void GlobalState::OnFirstFrame() {
  // Enemies measure their shooting distance from this object, so it is set before the first state
  // is entered.
  GlobalData::WallTrans = SceneObject::Require("CityWall");
  stateMachine_.ChangeState(levelState_);
}

void GlobalState::OnFrame() {
  stateMachine_.OnMachineUpdate();
  HandleSpeedKeys();
}

void GlobalState::OnEnterBattleState(const EnterBattleStateEvent& event) {
  EventCenter::TriggerEvent(GameEndUI{true});
  EventCenter::TriggerEvent<GameEndAI>();
  EventCenter::TriggerEvent<GameStatusEvent>();
  GlobalData::IsRepleaseMasteron = false;
  Log::Info("进入战斗状态:{}", event.AssistantArray.size());
  // Entering and leaving the state both send these two values. Set after the change, they would
  // let the battle screen open with the assistants of the battle before.
  battleState_.SetEndless(event.IsEndLess);
  battleState_.SetAssistantId(event.AssistantArray);
  stateMachine_.ChangeState(battleState_);
  EventCenter::TriggerEvent<EnterBattleEvent>();
  Log::Info("进入战斗状态结束");
}
