#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <variant>

#include "engine/core/roster.h"
#include "engine/tasks/strand.h"
#include "engine/tasks/wait.h"

/// How a task ended, and who waits for it. A failure that nobody ever looks at is a fault.
class TaskState {
 public:
  TaskState() = default;
  TaskState(const TaskState&) = delete;
  ~TaskState();

  bool IsDone() const { return isDone_; }
  void SetError(std::exception_ptr error) { error_ = std::move(error); }
  void RethrowError();
  void AddWaiter(Sleeper& waiter, Roster<Sleeper>::Seat& seat) { waiters_.Add(waiter, seat); }
  /// Resumes the waiters before it returns.
  void Finish();

 private:
  bool isDone_ = false;
  bool isErrorSeen_ = false;
  std::exception_ptr error_;
  Roster<Sleeper> waiters_;
};

template <class T>
struct TaskResult : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// Work that goes on by itself on the main thread, and the handle to its result.
///
/// A coroutine that returns a task runs to its first wait inside the call. It goes on whatever becomes of its
/// component, whose memory it keeps; `EndsWith` binds it to something shorter. The handle may be dropped, copied, and
/// awaited by several, each of whom gets the result or the exception. Never write one as a lambda with captures: they
/// are gone after the first wait.
template <class T = void>
class Task {
 public:
  explicit Task(std::shared_ptr<TaskResult<T>> result) : result_(std::move(result)) {}

  bool IsDone() const { return result_->IsDone(); }
  /// The result of a task that is done, or its exception.
  T Result() const {
    result_->RethrowError();
    if constexpr (!std::is_void_v<T>) return *result_->value;
  }

  auto operator co_await() const { return Awaiter(*this); }

 private:
  class Awaiter : Sleeper {
   public:
    explicit Awaiter(const Task& task) : result_(task.result_) {}

    bool await_ready() const { return result_->IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
      Hold(frame);
      result_->AddWaiter(*this, seat_);
    }
    T await_resume() const {
      ThrowIfCancelled();
      return Task(result_).Result();
    }

   private:
    std::shared_ptr<TaskResult<T>> result_;
    Roster<Sleeper>::Seat seat_;
  };

  std::shared_ptr<TaskResult<T>> result_;
};

/// A task that is ended by hand. Its waiters resume inside the call that ends it; later calls change nothing.
template <class T = void>
class Completion {
 public:
  Task<T> GetTask() const { return Task<T>(result_); }

  template <class... Value>
  void Succeed(Value&&... value) const {
    End([&](TaskResult<T>& result) { result.value.emplace(std::forward<Value>(value)...); });
  }
  void Fail(std::exception_ptr error) const {
    End([&](TaskResult<T>& result) { result.SetError(std::move(error)); });
  }
  /// Ends the waiters too, without a fault.
  void Cancel() const { Fail(std::make_exception_ptr(Cancelled())); }

 private:
  template <class Store>
  void End(Store store) const {
    const auto result = result_;
    if (result->IsDone()) return;
    store(*result);
    result->Finish();
  }

  std::shared_ptr<TaskResult<T>> result_ = std::make_shared<TaskResult<T>>();
};

/// The coroutine behind a task. It frees itself at its end, and only then wakes its waiters.
class TaskFrame : public Strand {
 public:
  /// Destroys every task that is still waiting. For the engine's shut-down.
  static void DestroyAll();

  Strand& GetStrand() { return *this; }
  std::suspend_never initial_suspend() const { return {}; }
  auto final_suspend() noexcept {
    struct Ending : std::suspend_always {
      TaskFrame& task;
      void await_suspend(std::coroutine_handle<>) const noexcept { task.End(); }
    };
    return Ending{{}, *this};
  }
  void unhandled_exception() { state_->SetError(std::current_exception()); }

 protected:
  void Begin(std::coroutine_handle<> frame, std::shared_ptr<TaskState> state);

  std::shared_ptr<TaskState> state_;
  OwnerPin owner_;

 private:
  void End() noexcept;

  std::coroutine_handle<> frame_;
  Roster<TaskFrame>::Seat seat_;
};

template <class T>
struct TaskReturn : TaskFrame {
  void return_value(T value) { static_cast<TaskResult<T>&>(*state_).value.emplace(std::move(value)); }
};

template <>
struct TaskReturn<void> : TaskFrame {
  void return_void() const {}
};

template <class T>
struct TaskPromise final : TaskReturn<T> {
  TaskPromise() = default;
  template <class Owner, class... Rest>
  explicit TaskPromise(Owner& owner, Rest&...) {
    this->owner_ = OwnerPin(owner);
  }

  Task<T> get_return_object() {
    auto result = std::make_shared<TaskResult<T>>();
    this->Begin(std::coroutine_handle<TaskPromise>::from_promise(*this), result);
    return Task<T>(std::move(result));
  }
};

template <class T, class... Parameters>
struct std::coroutine_traits<Task<T>, Parameters...> {
  static_assert(kOwnsItsArguments<Parameters...>, "a coroutine takes its arguments by value");
  using promise_type = TaskPromise<T>;
};

/// Waits for `task` and drops an `Error` that it ends with: for work whose failure has been logged where it happened
/// and asks nothing more of whoever started it, such as a save that a later one repeats. Any other exception is a
/// fault.
Task<> IgnoringFailure(Task<> task);
