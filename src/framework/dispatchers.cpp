/*
 * Defers work: routines that run one after another, and actions bound for the main thread or a
 * background worker. Adding a routine or enabling the manager starts a coordinator only if none is
 * running, and that one drains the queue. Posted actions wait in two lists behind a mutex until
 * the frame update takes them out and runs them.
 */
#include "framework/dispatchers.h"

#include <thread>

#include "engine/core/game_time.h"
#include "engine/tasks/background.h"

REGISTER_CLASS(CoroutineManager);
REGISTER_CLASS(ThreadManager);

namespace {

constexpr int kMaxThreads = 8;

}  // namespace

void CoroutineManager::AddToQueue(Routine routine) {
  coroutineQueue_.push_back(std::move(routine));
  if (!isCoordinating_) StartRoutine(Coordinate());
}

void CoroutineManager::OnEnable() {
  if (!isCoordinating_ && !coroutineQueue_.empty()) StartRoutine(Coordinate());
}

Routine CoroutineManager::Coordinate() {
  // Set before the first routine starts, so that one which queues another only appends to the
  // queue and starts no second coordinator.
  isCoordinating_ = true;
  while (!coroutineQueue_.empty()) {
    // Started, not nested: neither its failure nor its cancellation may end the queue.
    const RoutineHandle current = StartRoutine(std::move(coroutineQueue_.front()));
    // Popped before the wait, so that a stop during it leaves only routines that have not started.
    coroutineQueue_.pop_front();
    while (current.IsRunning()) co_await NextFrame();
  }
  isCoordinating_ = false;
}

void ThreadManager::QueueOnMainThread(Action action, float time) {
  const Ref<ThreadManager> manager = Instance();
  if (!manager) return;
  const std::scoped_lock lock(manager->mutex_);
  if (time == 0) {
    manager->actions_.push_back(std::move(action));
  } else {
    manager->delayed_.push_back({std::move(action), Time::Now() + time});
  }
}

void ThreadManager::RunAsync(Action action) {
  while (numOfThreads_ >= kMaxThreads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ++numOfThreads_;
  Background::Run([action = std::move(action)] {
    Faults::Guard("ThreadManager", action);
    --numOfThreads_;
  });
}

void ThreadManager::OnFrame() {
  // The actions run after the lock is released, so one of them may post another; without a delay,
  // that one waits for the next frame.
  for (const Action& action : TakePosted()) Guarded(action);
  for (const Action& action : TakeDue()) Guarded(action);
}

std::vector<ThreadManager::Action> ThreadManager::TakePosted() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(actions_, {});
}

std::vector<ThreadManager::Action> ThreadManager::TakeDue() {
  const std::scoped_lock lock(mutex_);
  std::vector<Action> due;
  // The list is emptied first, so items not yet due can go back in their old order. An action
  // queued at 10 with a delay of 2 stays at 11.9 and runs in the first frame from 12 on.
  for (DelayedQueueItem& item : std::exchange(delayed_, {})) {
    item.time <= Time::Now() ? due.push_back(std::move(item.action)) : delayed_.push_back(std::move(item));
  }
  return due;
}
