#pragma once

#include "engine/core/log.h"
#include "engine/core/string_tools.h"

namespace CommonFramework::Runtime::FiniteStateMachine {

class IState {
 public:
  virtual ~IState() = default;
  virtual void OnStateEnter() = 0;
  /// Once a frame while it is current.
  virtual void OnStateUpdate() {}
  virtual void OnStateExit() = 0;
};

/// Holds one current state. The states belong to the machine's owner.
class StateMachine {
 public:
  /// A change to the current state runs its exit and its entry again, which is how a screen is refreshed.
  void ChangeState(IState& newState) {
    if (currentState_) currentState_->OnStateExit();
    currentState_ = &newState;
    Log::Info("{}", CurrentStateName());
    newState.OnStateEnter();
  }

  void OnMachineUpdate() {
    if (currentState_) currentState_->OnStateUpdate();
  }

  /// The name of its class; empty before the first change.
  std::string CurrentStateName() const { return currentState_ ? TypeName(typeid(*currentState_)) : ""; }

 private:
  IState* currentState_ = nullptr;
};

}  // namespace CommonFramework::Runtime::FiniteStateMachine

using CommonFramework::Runtime::FiniteStateMachine::IState;
using CommonFramework::Runtime::FiniteStateMachine::StateMachine;
