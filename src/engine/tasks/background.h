#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/tasks/task.h"

/// The thread pool. Work is started from the main thread, and its task ends there at the start of a frame. The work
/// itself must touch no scene object, component or task.
namespace Background {

/// `work` runs on a worker; then `deliver` runs on the main thread, with the work's exception if it threw.
void Submit(std::string lane, std::function<void()> work, std::function<void(std::exception_ptr)> deliver);

/// Work that nobody awaits, which hands its result over by itself and must not throw: a frame of the virtual clock
/// does not wait for it, since it changes nothing that the frame sees. Only `Finish` does.
void RunAside(std::function<void()> work);

/// Work in one lane runs one at a time, in the order started; a lane is usually a file's path. "" is no lane.
template <class Work, class Result = std::invoke_result_t<Work>>
Task<Result> RunInLane(std::string lane, Work work) {
  const Completion<Result> completion;
  if constexpr (std::is_void_v<Result>) {
    Submit(std::move(lane), std::move(work),
           [completion](std::exception_ptr error) { error ? completion.Fail(error) : completion.Succeed(); });
  } else {
    const auto result = std::make_shared<std::optional<Result>>();
    Submit(
        std::move(lane), [result, work = std::move(work)]() mutable { result->emplace(work()); },
        [result, completion](std::exception_ptr error) {
          error ? completion.Fail(error) : completion.Succeed(std::move(**result));
        });
  }
  return completion.GetTask();
}

template <class Work>
auto Run(Work work) {
  return RunInLane("", std::move(work));
}

/// Blocks until the work started so far has run, but for that run aside. Their tasks end at the next delivery. Not on
/// a worker: one that waits holds a place in the pool, and the work that it waits for may never get one.
void WaitForLane(std::string_view lane);
void WaitForAll();

/// On a worker, the lane of the work that it runs, "" for none; nothing on any other thread.
std::optional<std::string_view> RunningLane();

/// Ends the tasks of finished work, in the order started.
void Deliver();
/// Waits and delivers until nothing is left, including what the deliveries start.
void Finish();

}  // namespace Background
