#include "engine/animation/tween.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/free_store.h"

/// A tween's state. One that stands in a sequence is played by that, and not by the frame.
class Tween::Run {
 public:
  static inline std::vector<std::shared_ptr<Run>> all;
  /// The runs of `all` by the object that each was made for, in the order made, so that killing an object's tweens
  /// need not walk every tween of a crowded field.
  static inline std::unordered_map<const SceneObject*, std::vector<Run*>> byObject;

  Run(SceneObject& object, float seconds, std::unique_ptr<Change> change)
      : object(object), key(&object), seconds(std::max(seconds, 0.0f)), change_(std::move(change)) {}

  /// Takes a run that leaves `all` out of `byObject`. The object's entry stays for its next tweens, as a pooled object
  /// has many, until most entries are empty.
  static void Forget(const Run& run) {
    const auto found = byObject.find(run.key);
    if (found != byObject.end()) std::erase(found->second, &run);
  }

  /// Each run stands in one entry, so once there are more than twice as many entries as runs, most are empty.
  static void DropEmptyEntries() {
    if (byObject.size() <= 2 * all.size() + kKeptEntries) return;
    std::erase_if(byObject, [](const auto& entry) { return entry.second.empty(); });
  }

  bool IsRunning() const {
    return state_ == State::Running && object && std::ranges::none_of(tokens, &CancelToken::IsCancelled);
  }
  double Length() const { return delay + double{seconds} * loops; }

  void Step() {
    const double delta = usesRealTime ? 1.0 / Time::kFramesPerSecond : Time::Delta();
    if (!IsRunning()) return End(State::Killed);
    if (delta <= 0 || isNested_) return;
    try {
      elapsed_ += delta;
      if (Seek(elapsed_)) Complete();
    } catch (...) {
      Faults::Report("a tween", std::current_exception());
      Kill();
    }
  }

  void Kill() { End(State::Killed); }
  bool IsSpent() const { return isNested_ || state_ != State::Running; }

  void Insert(double start, const std::shared_ptr<Run>& part) {
    if (part->loops == kForever) throw Error("a tween in a sequence cannot loop for ever");
    part->isNested_ = true;
    parts_.push_back({start, part});
    lastStart = start;
    seconds = std::max(seconds, static_cast<float>(start + part->Length()));
  }

  Task<> Finished() {
    if (!completion_) completion_.emplace();
    TellWaiters();
    return completion_->GetTask();
  }

  /// Drops the callbacks, which may hold handles to this very tween.
  void Release() {
    if (isNested_) return;
    onComplete.Clear();
    change_ = nullptr;
    for (const Part& part : std::exchange(parts_, {})) {
      part.run->isNested_ = false;
      part.run->Release();
    }
  }

  Ref<SceneObject> object;
  /// Where `object` was, its key in `byObject`.
  const SceneObject* key;
  float seconds;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopStyle loopStyle = LoopStyle::Restart;
  bool usesRealTime = false;
  std::vector<CancelToken> tokens;
  CallbackList<> onComplete;
  /// Where a sequence's latest part starts.
  double lastStart = 0;

 private:
  enum class State { Running, Completed, Killed };
  /// Entries of objects without tweens that are never worth a walk to drop.
  static constexpr size_t kKeptEntries = 64;

  struct Part {
    double start;
    std::shared_ptr<Run> run;
    bool isDone = false;
  };

  /// Shows the moment `time` after its start, and yields whether that is its end.
  bool Seek(double time) {
    const double played = time - delay;
    if (played + Time::kFrameSlack < 0) return false;
    const bool isOver = loops != kForever && time + Time::kFrameSlack >= Length();
    const int round = isOver ? loops - 1 : seconds > 0 ? static_cast<int>((played + Time::kFrameSlack) / seconds) : 0;
    if (round != round_) StartRound(round);
    Show(isOver ? seconds : played - double{seconds} * round);
    return isOver;
  }

  void StartRound(int round) {
    ShowParts(seconds);
    Rewind();
    round_ = round;
  }

  void Rewind() {
    round_ = 0;
    for (Part& part : parts_) {
      part.isDone = false;
      part.run->Rewind();
    }
  }

  void Show(double time) {
    if (!change_) return ShowParts(time);
    if (!isBegun_) {
      change_->Begin();
      isBegun_ = true;
    }
    const float progress = seconds > 0 ? static_cast<float>(time / seconds) : 1;
    const bool isGoingBack = loopStyle == LoopStyle::BackAndForth && round_ % 2 == 1;
    change_->Show(Eased(ease, isGoingBack ? 1 - progress : progress));
  }

  void ShowParts(double time) {
    // By index: a callback may add to the sequence.
    for (size_t i = 0; i < parts_.size() && IsRunning(); ++i) {
      const Part part = parts_[i];
      if (part.isDone || !part.run->IsRunning() || !part.run->Seek(time - part.start)) continue;
      parts_[i].isDone = true;
      if (part.run->IsRunning()) part.run->onComplete.Run();
    }
  }

  void Complete() {
    if (!IsRunning()) return Kill();
    state_ = State::Completed;
    Faults::Guard("a tween's callback", [this] { onComplete.Run(); });
    Settle();
  }

  void End(State state) {
    if (state_ != State::Running) return;
    state_ = state;
    Settle();
  }

  void Settle() {
    for (const Part& part : parts_) part.run->End(state_);
    TellWaiters();
  }

  void TellWaiters() const {
    if (!completion_ || state_ == State::Running) return;
    state_ == State::Completed ? completion_->Succeed() : completion_->Cancel();
  }

  /// Null for a sequence or a delay.
  std::unique_ptr<Change> change_;
  /// Whether the change has read its starting value.
  bool isBegun_ = false;
  std::vector<Part> parts_;
  std::optional<Completion<>> completion_;
  State state_ = State::Running;
  double elapsed_ = 0;
  int round_ = 0;
  bool isNested_ = false;
};

void* Tween::Change::operator new(std::size_t size) { return FreeStore::Take(size); }

void Tween::Change::operator delete(void* memory, std::size_t size) noexcept { FreeStore::Give(memory, size); }

Tween::Tween(SceneObject& object, float seconds, std::unique_ptr<Change> change)
    : run_(Run::all.emplace_back(
          std::allocate_shared<Run>(FreeStore::Allocator<Run>(), object, seconds, std::move(change)))) {
  Run::byObject[&object].push_back(run_.get());
}

Tween Tween::Append(const Tween& tween) const {
  if (IsRunning() && tween.IsRunning()) run_->Insert(run_->seconds, tween.run_);
  return *this;
}

Tween Tween::Join(const Tween& tween) const {
  if (IsRunning() && tween.IsRunning()) run_->Insert(run_->lastStart, tween.run_);
  return *this;
}

Tween Tween::AppendDelay(float seconds) const {
  return IsRunning() ? Append(Tween(*run_->object, seconds, nullptr)) : *this;
}

Tween Tween::AppendCall(Callback<> call) const {
  return IsRunning() ? Append(Sequence(*run_->object).OnComplete(std::move(call))) : *this;
}

Tween Tween::SetEase(Ease ease) const {
  if (run_) run_->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (run_) run_->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopStyle style) const {
  if (!run_) return *this;
  run_->loops = count == kForever ? count : std::max(count, 1);
  run_->loopStyle = style;
  return *this;
}

Tween Tween::UseRealTime() const {
  if (run_) run_->usesRealTime = true;
  return *this;
}

Tween Tween::EndWith(CancelToken token) const {
  if (run_) run_->tokens.push_back(std::move(token));
  return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
  if (IsRunning()) run_->onComplete.Add(std::move(callback));
  return *this;
}

bool Tween::IsRunning() const { return run_ && run_->IsRunning(); }

void Tween::Kill() const {
  // A copy: this handle may belong to a coroutine that ends with the tween.
  if (const auto run = run_) run->Kill();
}

void Tween::KillAll(const SceneObject& object) {
  const auto found = Run::byObject.find(&object);
  if (found == Run::byObject.end()) return;
  // By index and up to the count found: a kill may start tweens, which it leaves alone.
  for (size_t i = 0, count = found->second.size(); i < count; ++i) {
    Run* const run = Run::byObject.at(&object)[i];
    // One made for an earlier object at the same address.
    if (run->object.Get() == &object) run->Kill();
  }
}

Task<> Tween::Finished() const {
  if (run_) return run_->Finished();
  const Completion<> over;
  over.Succeed();
  return over.GetTask();
}

void Tween::StepAll() {
  // By index and up to the count found: a step may start tweens, which may move the list and wait for the next frame.
  for (size_t i = 0, count = Run::all.size(); i < count; ++i) Run::all[i]->Step();  // NOLINT(modernize-loop-convert)
  std::erase_if(Run::all, [](const auto& run) {
    if (!run->IsSpent()) return false;
    run->Release();
    Run::Forget(*run);
    return true;
  });
  Run::DropEmptyEntries();
}

void Tween::Clear() {
  Run::byObject.clear();
  for (const auto& run : std::exchange(Run::all, {})) {
    run->Kill();
    run->Release();
  }
}
