#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/controller.h"
#include "engine/animation/sprite_frames.h"
#include "engine/core/roster.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/assets.h"

class Animator;
class ClipBinding;

/// A script that a controller's state names. Register it with `REGISTER_CLASS`: each animator attaches one of its own
/// to its object, so `Object()` is the animated object. It is no `Behaviour`, and stays when a pool strips the scripts.
///
/// Both calls come from the animation step, never from inside `SetTrigger`. Being deactivated or destroyed is no exit.
class StateBehaviour : public Component {
 public:
  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateExit(Animator&) {}
};

/// Plays the states of a controller on its object and that object's descendants, in game time.
///
/// A state changes only what it has tracks for, and puts that back as it found it when it is left. Deactivation does
/// the same and forgets triggers and bools, so a pooled object comes back clean, in the first state.
class Animator : public Component {
 public:
  /// A trigger stays set until a transition uses it. Unknown names are ignored, and so is any on an inactive object.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  /// Empty until the first animation step after its activation.
  std::string_view StateName() const;

  /// Not to be replaced while it runs.
  Asset<AnimationController> controller;
  /// Put before the controller's sprite names, so that objects which differ only in their pictures can share one.
  std::string sprites;
  float speed = 1;
  FIELDS(controller, sprites, speed)

  /// Every picture that its controller's states show.
  void LoadAssets() const override;

  // For the engine's frame.
  static void StepAll();

 protected:
  /// What follows when the clip ends: null holds its last pose, and the same state goes round again.
  virtual const AnimationState* TakeSuccessor(const AnimationState& ended);
  /// Goes back to the pose that it found, and begins anew at the next step: with `state`, or else the first.
  void Rewind(const AnimationState* state = nullptr);
  void OnDisable() override { Rewind(); }

 private:
  void JoinFrame() final;
  void LeaveFrame() final { seat_.Leave(); }

  void Step(float seconds);
  void Advance(float seconds);
  const AnimationState* TakeTransition();
  // These yield false when a script has rewound, deactivated or removed the animator meanwhile.
  bool Enter(const AnimationState& state);
  bool Leave();
  /// Puts back what the binding changed, and keeps its room for the next entry when nothing else holds it.
  void LetGoOfBinding();
  bool Show();
  bool Notify(const AnimationState& state, void (StateBehaviour::*notice)(Animator&));
  bool RaiseDueEvents();
  bool IsEventDue() const;
  void Raise(const std::string& method);

  const AnimationState* state_ = nullptr;
  const AnimationState* opening_ = nullptr;
  std::shared_ptr<ClipBinding> binding_;
  /// Forgotten, and bound anew at the next entry, so that entering a state allocates nothing once the animator has
  /// played its largest clip.
  std::shared_ptr<ClipBinding> spare_;
  float time_ = 0;
  size_t nextEvent_ = 0;
  bool isHolding_ = false;
  /// One bit for each of the controller's triggers and bools.
  std::uint32_t parameters_ = 0;
  std::uint32_t rewinds_ = 0;
  Roster<Animator>::Seat seat_;
  SpriteFrames frames_;
};

/// Plays clips by name, one after another. The bones are its object's descendants, and the clips a controller's states.
class SkeletonPlayer final : public Animator {
 public:
  /// Drops what is playing and queued, and goes back to the set-up pose.
  void Reset();
  /// Both throw when there is no such clip. A looping clip gives way to a queued one at the end of a round.
  void SetClip(std::string_view name, bool loop);
  void QueueClip(std::string_view name, bool loop);

 private:
  struct Entry {
    const AnimationState* clip;
    bool loop;
  };

  const AnimationState* TakeSuccessor(const AnimationState& ended) override;
  void OnDisable() override { Reset(); }

  /// The first is playing.
  std::vector<Entry> queue_;
};
