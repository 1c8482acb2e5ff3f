#pragma once

#include <cstddef>
#include <cstdint>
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

/// A routine that has been started. Its component holds it, and so does each resume while it runs.
///
/// Runs are kept for the next once they end, so that a start allocates nothing; a handle knows its run by the count of
/// runs that its memory had held, and so tells a run that has ended from the one that took its place.
class RoutineRun final : public Strand {
 public:
  /// A share in a run: once the last is given up, the run is over and its frames are destroyed.
  class Hold {
   public:
    explicit Hold(RoutineRun& run) : run_(&run) { ++run.holds_; }
    Hold(const Hold&) = delete;
    Hold(Hold&& other) noexcept : run_(std::exchange(other.run_, nullptr)) {}
    Hold& operator=(Hold other) noexcept {
      std::swap(run_, other.run_);
      return *this;
    }
    ~Hold() {
      if (run_) run_->LetGo();
    }

    RoutineRun* operator->() const { return run_; }
    RoutineRun& operator*() const { return *run_; }

   private:
    RoutineRun* run_;
  };

  /// `hostName` is for fault reports, and must outlive the run.
  static Hold Make(Routine routine, std::string_view hostName);

  RoutineRun(const RoutineRun&) = delete;
  RoutineRun& operator=(const RoutineRun&) = delete;

  void Start() { Resume(routine_.frame_); }
  /// A routine that stops itself runs on to its next wait.
  void Stop();
  bool IsRunning() const { return !isOver_; }

 private:
  friend class RoutineHandle;
  RoutineRun() = default;
  ~RoutineRun() override = default;

  void Resume(std::coroutine_handle<> frame) override;
  void LetGo();

  Routine routine_{nullptr};
  std::string_view hostName_;
  /// How many runs this memory has held before.
  uint64_t generation_ = 0;
  int holds_ = 0;
  bool isExecuting_ = false;
  bool isOver_ = false;
  RoutineRun* nextFree_ = nullptr;
};

/// Lets a started routine be stopped. A default handle stands for none.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RoutineRun& run) : run_(&run), generation_(run.generation_) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  /// Null once the run has ended and its memory gone to another.
  RoutineRun* Find() const;

  RoutineRun* run_ = nullptr;
  uint64_t generation_ = 0;
};
