/*
 * Steps the animators of one roster through the states of their controllers. A step enters the
 * opening state if there is none, takes at most one transition, and then advances the clip, shows
 * it, raises the events that are due and goes on to the successor at its end. Scripts called on
 * the way may rewind the animator, so `Rewind` counts up `rewinds_`, and whatever calls scripts
 * compares the count before and after and gives up when it differs. `SkeletonPlayer` changes only
 * what follows a clip, by means of a queue.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_binding.h"
#include "engine/core/game_time.h"

REGISTER_CLASS(Animator);

void Animator::LoadAssets() const {
  if (!controller) return;
  for (const AnimationState& state : controller->states) {
    for (const AnimationTrack& track : state.tracks) {
      if (track.property != TrackProperty::Sprite) continue;
      for (const std::string& name : track.sprites) {
        if (const auto path = SpriteFramePath(sprites, name)) Assets::Load<Sprite>(*path);
      }
    }
  }
}
REGISTER_CLASS(SkeletonPlayer);

namespace {

// A time that falls short of an event or of the clip's end by no more than this counts as having
// reached it.
constexpr auto kSlack = static_cast<float>(Time::kFrameSlack);
/// How many animators further on the step fetches each link of what it will read.
constexpr size_t kAhead = 4;

Roster<Animator> running;

// Adds the component at its first notice and finds the same one again later.
StateBehaviour& BehaviourOf(SceneObject& object, const std::string& className) {
  Ref<Component> component = object.GetByClassName(className);
  if (!component) component = object.Add(Classes::Require(className));
  if (auto* behaviour = component ? component->Class().Cast<StateBehaviour>(*component) : nullptr) return *behaviour;
  throw DataError("{} is no state behaviour", className);
}

}  // namespace

void Animator::SetBool(std::string_view name, bool value) {
  // An inactive object has already had its parameters cleared; one set now would still be there at
  // the next activation.
  if (!controller || !Object().IsActive()) return;
  // An unknown name has no bit, and a 0 here changes nothing below.
  const std::uint32_t bit = controller->ParameterBit(name);
  parameters_ = value ? parameters_ | bit : parameters_ & ~bit;
}

bool Animator::GetBool(std::string_view name) const {
  return controller && (parameters_ & controller->ParameterBit(name)) != 0;
}

std::string_view Animator::StateName() const { return state_ ? state_->name : std::string_view(); }

void Animator::StepAll() {
  const float seconds = Time::Delta();
  // Each step reads the animator, then its binding, then that binding's tracks, which lie apart in memory.
  running.ForEachAhead<kAhead * 3, kAhead * 2, kAhead>(
      [seconds](Animator& animator) { animator.Guarded([&] { animator.Step(seconds); }); },
      [](const Animator& animator, size_t ahead) {
        // Called for the animators 12, 8 and 4 places on. Each distance reads a pointer that the
        // one before it has fetched, so the order cannot be swapped.
        if (ahead == kAhead * 3) {
          __builtin_prefetch(&animator.controller);
          __builtin_prefetch(&animator.binding_);
          return __builtin_prefetch(&animator.rewinds_);
        }
        if (!animator.binding_) return;
        if (ahead == kAhead * 2) return __builtin_prefetch(animator.binding_.get());
        animator.binding_->Prefetch();
      });
}

const AnimationState* Animator::TakeSuccessor(const AnimationState& ended) { return ended.next; }

// The fields are settled before the binding is let go, since restoring a child's active flag may
// run scripts that look at this animator or rewind it again.
void Animator::Rewind(const AnimationState* state) {
  ++rewinds_;
  state_ = nullptr;
  opening_ = state;
  parameters_ = 0;
  LetGoOfBinding();
}

void Animator::JoinFrame() { running.Add(*this, seat_); }

void Animator::Step(float seconds) {
  if (!controller) return;
  if (!state_ && !Enter(opening_ ? *opening_ : controller->states.front())) return;
  // With no time passing, a state is still entered and shown, but no transition is taken and no
  // event raised.
  if (seconds <= 0) return;
  if (const AnimationState* target = TakeTransition(); target && !(Leave() && Enter(*target))) return;
  Advance(seconds * std::max(speed, 0.0f) * state_->speed);
}

void Animator::Advance(float seconds) {
  time_ += seconds;
  // While the last pose is held there is nothing new to show or raise. The time runs on, so the
  // successor is asked for again at each step, and a clip queued later ends the hold.
  if (!isHolding_) {
    if (!Show()) return;
    // Most steps raise nothing, and then cost no more than this test.
    if (IsEventDue() && !RaiseDueEvents()) return;
  }
  if (time_ + kSlack < state_->seconds) return;

  const AnimationState* next = TakeSuccessor(*state_);
  isHolding_ = !next;
  if (next == state_) {
    // The rest is carried into the next round: at 1.05 in a clip of 1 second it goes on from 0.05.
    // The slack can make the rest slightly negative, and a long step can make it more than a
    // round, hence the clamp.
    time_ = std::clamp(time_ - state_->seconds, 0.0f, state_->seconds);
    nextEvent_ = 0;
  } else if (next && Leave()) {
    // A different state starts at 0, without the rest of the time.
    Enter(*next);
  }
}

const AnimationState* Animator::TakeTransition() {
  for (const AnimationTransition& transition : state_->transitions) {
    if (((parameters_ & transition.parameter) != 0) != transition.wanted) continue;
    // Triggers of transitions that were not chosen stay set. The first match in the list wins.
    if (transition.isTrigger) parameters_ &= ~transition.parameter;
    return transition.target;
  }
  return nullptr;
}

bool Animator::Enter(const AnimationState& state) {
  state_ = &state;
  time_ = 0;
  nextEvent_ = 0;
  isHolding_ = false;
  // Comes before the binding, so what `OnStateEnter` changes on the object belongs to the pose
  // that is later put back.
  if (!Notify(state, &StateBehaviour::OnStateEnter)) return false;
  // A clip that does not fit its object is one fault, and still takes its time.
  Guarded([&] {
    frames_.Use(controller, sprites);
    if (!spare_) spare_ = std::make_shared<ClipBinding>();
    spare_->Bind(state, Object(), frames_);
    // Reached only if binding succeeded. Otherwise the spare is kept and `binding_` stays null,
    // for which `Show` has nothing to do.
    binding_ = std::move(spare_);
  });
  return Show();
}

bool Animator::Leave() {
  const std::uint32_t rewinds = rewinds_;
  // Taken before the binding goes, because a script may then rewind and clear `state_`.
  const AnimationState& state = *state_;
  LetGoOfBinding();
  return rewinds == rewinds_ && Notify(state, &StateBehaviour::OnStateExit);
}

void Animator::LetGoOfBinding() {
  // Emptied first, so that a nested call from a script finds nothing left to restore.
  const auto binding = std::exchange(binding_, nullptr);
  if (!binding) return;
  binding->Restore();
  // One that a script let go of while it showed has that showing still to finish.
  if (binding.use_count() > 1) return;
  binding->Forget();
  spare_ = binding;
}

bool Animator::Show() {
  ClipBinding* binding = binding_.get();
  if (!binding) return true;
  const std::uint32_t rewinds = rewinds_;
  const float time = time_ + kSlack >= state_->seconds ? state_->seconds : time_;
  if (binding->RunsScripts()) {
    // A script may rewind the animator, which lets go of the binding while it shows.
    const std::shared_ptr<ClipBinding> held = binding_;
    held->Show(time);
  } else {
    binding->Show(time);
  }
  return rewinds == rewinds_;
}

bool Animator::Notify(const AnimationState& state, void (StateBehaviour::*notice)(Animator&)) {
  const std::uint32_t rewinds = rewinds_;
  for (const std::string& className : state.behaviours) {
    Guarded([&] { (BehaviourOf(Object(), className).*notice)(*this); });
    if (rewinds != rewinds_) return false;
  }
  return true;
}

bool Animator::IsEventDue() const {
  return nextEvent_ < state_->events.size() && state_->events[nextEvent_].time <= time_ + kSlack;
}

bool Animator::RaiseDueEvents() {
  const std::uint32_t rewinds = rewinds_;
  while (IsEventDue()) {
    // The index moves on before the call, so an event that throws is not raised again.
    Guarded([this] { Raise(state_->events[nextEvent_++].method); });
    // Tested before the loop's condition, which would read a `state_` that a rewind has cleared.
    if (rewinds != rewinds_) return false;
  }
  return true;
}

void Animator::Raise(const std::string& method) {
  auto receivers = Object().GetAll<Component>();
  std::erase_if(receivers, [&](const Ref<Component>& component) { return !component->Class().HasMethod(method); });
  if (receivers.empty()) throw DataError("nothing receives the animation event \"{}\"", method);
  for (const Ref<Component>& receiver : receivers) {
    // An earlier receiver may have removed this one. Each is guarded by itself, so one failure
    // does not keep the event from the rest.
    if (receiver) receiver->Guarded([&] { receiver->Class().Invoke(*receiver, method); });
  }
}

void SkeletonPlayer::Reset() {
  queue_.clear();
  Rewind();
}

void SkeletonPlayer::SetClip(std::string_view name, bool loop) {
  Reset();
  QueueClip(name, loop);
}

void SkeletonPlayer::QueueClip(std::string_view name, bool loop) {
  if (!controller) throw DataError("{} has no clips", Object().Path());
  queue_.push_back({&controller->State(name), loop});
  // The first clip starts through a rewind; later ones wait for `TakeSuccessor`.
  if (queue_.size() == 1) Rewind(queue_.front().clip);
}

// With a looping walk and a jump queued, the walk's end drops it and yields the jump. The same
// clip queued twice yields the same state, which `Advance` treats as one more round.
const AnimationState* SkeletonPlayer::TakeSuccessor(const AnimationState& ended) {
  if (queue_.empty()) return ended.next;
  if (queue_.size() == 1) return queue_.front().loop ? &ended : nullptr;
  queue_.erase(queue_.begin());
  return queue_.front().clip;
}
