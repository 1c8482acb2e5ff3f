#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <utility>

#include "engine/tasks/strand.h"
#include "engine/tasks/wait.h"

/// A coroutine that belongs to a component, and stops when that is removed or its object deactivated.
///
/// Calling one only prepares it, so that it can be queued or handed to another host. `Component::StartRoutine` runs it
/// to its first wait; so does `co_await` in another routine, which goes on when it has ended and gets its exception.
class [[nodiscard]] Routine {
 public:
  class Promise;
  using Frame = std::coroutine_handle<Promise>;

  class Promise {
   public:
    Promise() = default;
    template <class Owner, class... Rest>
    explicit Promise(Owner& owner, Rest&...) : owner_(owner) {}

    Strand& GetStrand() const { return *strand_; }
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    auto final_suspend() const noexcept {
      struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller_; }
      };
      return ReturnToCaller();
    }
    void return_void() const {}
    void unhandled_exception() { error_ = std::current_exception(); }

    /// A frame comes from a store of freed ones of its size: a busy frame of the game starts and ends hundreds.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

   private:
    friend Routine;
    friend class RoutineRun;

    Strand* strand_ = nullptr;
    std::coroutine_handle<> caller_ = std::noop_coroutine();
    std::exception_ptr error_;
    OwnerPin owner_;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  /// Runs the nested routine from here, and not by transfer, so that a loop over routines that never wait needs no
  /// stack.
  bool await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend class RoutineRun;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

template <class... Parameters>
struct std::coroutine_traits<Routine, Parameters...> {
  static_assert(kOwnsItsArguments<Parameters...>, "a coroutine takes its arguments by value");
  using promise_type = Routine::Promise;
};

/// A routine that has been started. Its component owns it.
class RoutineRun final : public Strand, public std::enable_shared_from_this<RoutineRun> {
 public:
  /// `hostName` is for fault reports, and must outlive the run.
  RoutineRun(Routine routine, std::string_view hostName);

  void Start() { Resume(routine_.frame_); }
  /// A routine that stops itself runs on to its next wait.
  void Stop();
  bool IsRunning() const { return !isOver_; }

 private:
  void Resume(std::coroutine_handle<> frame) override;

  Routine routine_;
  std::string_view hostName_;
  bool isExecuting_ = false;
  bool isOver_ = false;
};

/// Lets a started routine be stopped. A default handle stands for none.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(const std::shared_ptr<RoutineRun>& run) : run_(run) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<RoutineRun> run_;
};
