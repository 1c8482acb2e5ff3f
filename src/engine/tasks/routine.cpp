#include "engine/tasks/routine.h"

#include "engine/core/faults.h"

bool Routine::await_suspend(Frame caller) const {
  frame_.promise().strand_ = caller.promise().strand_;
  frame_.resume();
  if (frame_.done()) return false;
  frame_.promise().caller_ = caller;
  return true;
}

void Routine::await_resume() const {
  if (frame_.promise().error_) std::rethrow_exception(frame_.promise().error_);
}

RoutineRun::RoutineRun(Routine routine, std::string_view hostName) : routine_(std::move(routine)), hostName_(hostName) {
  routine_.frame_.promise().strand_ = this;
}

void RoutineRun::Stop() {
  isOver_ = true;
  if (!isExecuting_) routine_ = Routine(nullptr);
}

void RoutineRun::Resume(std::coroutine_handle<> frame) {
  const auto self = shared_from_this();
  isExecuting_ = true;
  frame.resume();
  isExecuting_ = false;
  if (routine_.frame_.done()) {
    isOver_ = true;
    Faults::Guard(hostName_, [this] { IgnoringCancellation([this] { routine_.await_resume(); }); });
  }
  if (isOver_) Stop();
}

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto run = run_.lock()) run->Stop();
}
