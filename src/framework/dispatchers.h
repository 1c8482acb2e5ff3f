#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "framework/component_singletons.h"

/// Runs routines strictly one after another, in the order queued, so that sequences such as the game entry and a
/// battle's clean-up never overlap. One that fails is a fault, and the next goes on.
class CoroutineManager : public MonoSingleton<CoroutineManager> {
 public:
  /// With nothing ahead of it, the routine runs to its first wait inside this call.
  void AddToQueue(Routine routine);

 private:
  Routine Coordinate();
  /// What waits goes on once the object is active again.
  void OnEnable() override;
  /// The routines stop with it, the running one among them.
  void OnDisable() override { isCoordinating_ = false; }

  std::deque<Routine> coroutineQueue_;
  bool isCoordinating_ = false;
};

/// Carries actions to the main thread and to the thread pool. One that fails is a fault, and the next goes on.
class ThreadManager : public MonoSingleton<ThreadManager> {
 public:
  using Action = std::function<void()>;

  /// Runs the action at the next frame, or at the first one `time` game seconds from now. After the shut-down the
  /// action is dropped. Main thread only, since it may make the manager; without a delay another thread may call it
  /// once the main thread has (the game makes it as it starts).
  static void QueueOnMainThread(Action action, float time = 0);
  /// Main thread only. Blocks while eight actions are in flight.
  static void RunAsync(Action action);

 private:
  struct DelayedQueueItem {
    Action action;
    double time;
  };

  void OnFrame() override;
  std::vector<Action> TakePosted();
  std::vector<Action> TakeDue();

  static inline std::atomic<int> numOfThreads_;
  std::mutex mutex_;
  std::vector<Action> actions_;
  std::vector<DelayedQueueItem> delayed_;
};
