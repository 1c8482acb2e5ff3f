/*
 * Carries a component through creation, enabling, disabling and removal, and owns its routines.
 * Changes of the enabled flag, of the object's activity and of removal all end in `Settle`, which
 * compares them with `isRunning_` and makes the callbacks that are due.
 */
#include "engine/scene/component.h"

#include "engine/scene/classes.h"
#include "engine/scene/scene_object.h"

Vec3 Component::Position() const { return object_->Position(); }

const std::string& Component::ClassName() const { return class_->Name(); }

void Component::SetEnabled(bool enabled) {
  isEnabled_ = enabled;
  Settle();
}

void Component::Remove() {
  if (isRemoved_) return;
  // `Detach` drops the object's hold on the component, which must outlive the rest of this call.
  const auto self = shared_from_this();
  // Set first: `Settle` then sees a component that may not run, and a `Remove` from a callback
  // returns at once.
  isRemoved_ = true;
  object_->Detach(*this);
  Settle();
  if (isCreated_) Guarded([this] { OnDestroy(); });
  Die();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!MayRun()) return {};
  if (routines_.size() == routines_.capacity()) {
    std::erase_if(routines_, [](const RoutineRun::Hold& run) { return !run->IsRunning(); });
  }
  RoutineRun& run = *routines_.emplace_back(RoutineRun::Make(std::move(routine), ClassName()));
  // Taken first: the run may end inside its start, and its memory go to another.
  const RoutineHandle handle(run);
  run.Start();
  return handle;
}

void Component::StopRoutines() {
  if (routines_.empty()) return;
  // Moved out, so that a change to `routines_` during a stop cannot disturb the loop.
  auto stopping = std::exchange(routines_, {});
  for (const auto& run : stopping) run->Stop();
  stopping.clear();
  // A pooled object stops its routines at every return: the list keeps its room for those of the next use.
  if (routines_.empty()) routines_.swap(stopping);
}

bool Component::MayRun() const { return !isRemoved_ && object_->IsActive(); }

void Component::CreateIfDue() {
  if (isCreated_ || !MayRun()) return;
  // Set before the callback, which may lead back here.
  isCreated_ = true;
  Guarded([this] { OnCreate(); });
}

void Component::Settle() {
  CreateIfDue();
  // Disabling the component alone leaves its routines running; an inactive object or a removal
  // stops them.
  if (!MayRun()) StopRoutines();
  if (isRunning_ == (isEnabled_ && MayRun())) return;
  isRunning_ = !isRunning_;
  isRunning_ ? JoinFrame() : LeaveFrame();
  if (!isRunning_) {
    for (const auto& undo : std::exchange(atDisable_, {})) Guarded(undo);
  }
  Guarded([this] { isRunning_ ? OnEnable() : OnDisable(); });
}

void Component::ReportFault() const {
  Faults::Report(fmt::format("{} on {}", ClassName(), object_->Path()), std::current_exception());
}
