/*
 * Drives routines: a `RoutineRun` owns the outermost frame, and nested routines share its strand,
 * so a wait at any depth resumes through the same run. Ended runs go to a free list of their
 * thread, from which `Make` takes them.
 */
#include "engine/tasks/routine.h"

#include "engine/core/faults.h"
#include "engine/tasks/free_store.h"

void* Routine::Promise::operator new(std::size_t size) { return FreeStore::Take(size); }

void Routine::Promise::operator delete(void* frame, std::size_t size) noexcept { FreeStore::Give(frame, size); }

bool Routine::await_suspend(Frame caller) const {
  frame_.promise().strand_ = caller.promise().strand_;
  frame_.resume();
  if (frame_.done()) return false;
  // Set only if the nested routine is waiting. One that ended at once returns to the `resume`
  // above, and false lets the caller go on directly.
  frame_.promise().caller_ = caller;
  return true;
}

void Routine::await_resume() const {
  if (frame_.promise().error_) std::rethrow_exception(frame_.promise().error_);
}

namespace {

/// Runs that have ended, for the next starts. Their memory is never given back, since a handle may still look at it.
thread_local RoutineRun* freeRuns = nullptr;

}  // namespace

RoutineRun::Hold RoutineRun::Make(Routine routine, std::string_view hostName) {
  RoutineRun* run = freeRuns;
  if (run) {
    freeRuns = std::exchange(run->nextFree_, nullptr);
  } else {
    run = new RoutineRun();
  }
  run->routine_ = std::move(routine);
  run->hostName_ = hostName;
  run->isOver_ = false;
  run->routine_.frame_.promise().strand_ = run;
  return Hold(*run);
}

void RoutineRun::Stop() {
  isOver_ = true;
  // A frame that is executing cannot be destroyed; `Resume` calls this again once it has paused.
  if (!isExecuting_) routine_ = Routine(nullptr);
}

void RoutineRun::Resume(std::coroutine_handle<> frame) {
  // Keeps the run from being recycled if its owner lets go of it meanwhile.
  const Hold self(*this);
  isExecuting_ = true;
  frame.resume();
  isExecuting_ = false;
  if (routine_.frame_.done()) {
    isOver_ = true;
    Faults::Guard(hostName_, [this] { IgnoringCancellation([this] { routine_.await_resume(); }); });
  }
  if (isOver_) Stop();
}

void RoutineRun::LetGo() {
  if (--holds_ > 0) return;
  isOver_ = true;
  routine_ = Routine(nullptr);
  ForgetTokens();
  // A handle made at generation 4 finds 5 here and no longer matches, before the memory can be
  // reused.
  ++generation_;
  nextFree_ = freeRuns;
  freeRuns = this;
}

RoutineRun* RoutineHandle::Find() const { return run_ && run_->generation_ == generation_ ? run_ : nullptr; }

bool RoutineHandle::IsRunning() const {
  const RoutineRun* run = Find();
  return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
  if (RoutineRun* run = Find()) run->Stop();
}
