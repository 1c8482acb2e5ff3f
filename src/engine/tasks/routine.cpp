#include "engine/tasks/routine.h"

#include <array>

#include "engine/core/faults.h"

namespace {

/// Under the address sanitizer every frame comes from the heap, so that a use after its end is still caught.
#if __has_feature(address_sanitizer)
constexpr bool kKeepsFrames = false;
#else
constexpr bool kKeepsFrames = true;
#endif

/// Freed frames, by their size rounded up to a step. Routines belong to the main thread, but one of each thread keeps
/// them apart for any other.
class FrameStore {
 public:
  FrameStore() = default;
  FrameStore(const FrameStore&) = delete;
  FrameStore& operator=(const FrameStore&) = delete;
  ~FrameStore() {
    for (Free*& first : free_) {
      while (Free* frame = first) {
        first = frame->next;
        ::operator delete(frame);
      }
    }
  }

  static bool Keeps(std::size_t size) { return kKeepsFrames && KindOf(size) < kKinds; }

  void* Take(std::size_t size) {
    const size_t kind = KindOf(size);
    Free* frame = free_[kind];
    if (!frame) return ::operator new(SizeOf(kind));
    free_[kind] = frame->next;
    return frame;
  }

  void Give(void* memory, std::size_t size) {
    const size_t kind = KindOf(size);
    free_[kind] = new (memory) Free{free_[kind]};
  }

 private:
  struct Free {
    Free* next;
  };
  /// Most frames are a few hundred bytes; a larger one is rare enough for the heap.
  static constexpr size_t kStep = 64;
  static constexpr size_t kKinds = 16;

  static size_t KindOf(std::size_t size) { return (size - 1) / kStep; }
  static size_t SizeOf(size_t kind) { return (kind + 1) * kStep; }

  std::array<Free*, kKinds> free_{};
};

thread_local FrameStore frames;

}  // namespace

void* Routine::Promise::operator new(std::size_t size) {
  return FrameStore::Keeps(size) ? frames.Take(size) : ::operator new(size);
}

void Routine::Promise::operator delete(void* frame, std::size_t size) noexcept {
  if (FrameStore::Keeps(size)) return frames.Give(frame, size);
  ::operator delete(frame);
}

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
