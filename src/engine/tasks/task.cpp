/*
 * Ends tasks: the result outlives the coroutine in a shared state, which wakes the waiters and
 * reports an error that was never rethrown.
 */
#include "engine/tasks/task.h"

#include "engine/core/errors.h"
#include "engine/core/faults.h"

namespace {

Roster<TaskFrame> running;

}  // namespace

TaskState::~TaskState() {
  if (!isErrorSeen_) Faults::Guard("a task", [this] { IgnoringCancellation([this] { RethrowError(); }); });
}

void TaskState::RethrowError() {
  if (!error_) return;
  isErrorSeen_ = true;
  std::rethrow_exception(error_);
}

void TaskState::Finish() {
  isDone_ = true;
  waiters_.ForEach([](Sleeper& waiter) { waiter.Wake(); });
}

void TaskFrame::DestroyAll() {
  running.ForEach([](TaskFrame& task) { task.frame_.destroy(); });
}

void TaskFrame::Begin(std::coroutine_handle<> frame, std::shared_ptr<TaskState> state) {
  frame_ = frame;
  state_ = std::move(state);
  running.Add(*this, seat_);
}

void TaskFrame::End() noexcept {
  // Destroying the frame destroys this object and its `state_` too, so a copy keeps the state for
  // waking the waiters.
  const auto state = state_;
  frame_.destroy();
  state->Finish();
}

Task<> IgnoringFailure(Task<> task) {
  try {
    co_await task;
  } catch (const Error&) {
  }
}
