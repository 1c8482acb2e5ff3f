/*
 * Calls the behaviours' callbacks from two rosters: one of all that are running, and one of those
 * still waiting for their first frame. A callback may enable or disable behaviours, itself
 * included. Quitting walks the scene's tree instead, so it does not depend on who is running.
 */
#include "engine/scene/behaviour.h"

namespace {

Roster<Behaviour> running;
Roster<Behaviour> starting;

template <class Call>
void CallRunning(Call call) {
  running.ForEach([&](Behaviour& behaviour) { behaviour.Guarded([&] { call(behaviour); }); });
}

}  // namespace

void Behaviour::RunFirstFrames() {
  // What a first-frame callback enables starts in this same frame.
  while (starting.Count() > 0) {
    starting.ForEach([](Behaviour& behaviour) {
      // Leaving and marking come before the callback, so a behaviour that enables itself again
      // inside it is not queued twice.
      behaviour.startingSeat_.Leave();
      behaviour.hasStarted_ = true;
      behaviour.Guarded([&] { behaviour.OnFirstFrame(); });
    });
  }
}

void Behaviour::RunFrames() {
  CallRunning([](Behaviour& behaviour) { behaviour.OnFrame(); });
}

void Behaviour::RunPhysicsSteps() {
  CallRunning([](Behaviour& behaviour) {
    // A behaviour runs from the moment it is enabled, which may be before its first frame.
    if (behaviour.hasStarted_) behaviour.OnPhysicsStep();
  });
}

void Behaviour::AnnounceFocus(bool hasFocus) {
  CallRunning([hasFocus](Behaviour& behaviour) { behaviour.OnFocus(hasFocus); });
}

void Behaviour::AnnouncePause(bool isPaused) {
  CallRunning([isPaused](Behaviour& behaviour) { behaviour.OnPause(isPaused); });
}

void Behaviour::AnnounceQuit() {
  for (const Ref<SceneObject>& root : SceneObject::Roots()) {
    // An earlier callback may have destroyed this one.
    if (!root) continue;
    for (const Ref<Behaviour>& behaviour : root->GetAllInTree<Behaviour>(Search::All)) {
      if (behaviour && behaviour->isCreated_) behaviour->Guarded([&] { behaviour->OnQuit(); });
    }
  }
}

void Behaviour::JoinFrame() {
  running.Add(*this, runningSeat_);
  if (!hasStarted_) starting.Add(*this, startingSeat_);
}

void Behaviour::LeaveFrame() {
  runningSeat_.Leave();
  startingSeat_.Leave();
}
