#pragma once

#include "engine/core/roster.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

/// A solid contact that has just begun.
struct Collision {
  SceneObject& other;
  Vec3 point;
  /// Points away from `other`.
  Vec3 normal;
};

/// The base of the game's scripts: a component that hears of frames, contacts and the application. Running behaviours
/// are called in the order in which they were enabled.
class Behaviour : public Component {
 public:
  /// Once, before its first `OnFrame`, and never inside the call that enabled it.
  virtual void OnFirstFrame() {}
  /// Also during a pause, with a frame time of 0.
  virtual void OnFrame() {}
  virtual void OnPhysicsStep() {}

  virtual void OnTriggerEnter(SceneObject& /*other*/) {}
  virtual void OnTriggerExit(SceneObject& /*other*/) {}
  virtual void OnCollision(const Collision&) {}

  virtual void OnFocus(bool /*hasFocus*/) {}
  /// The window has been minimised or restored.
  virtual void OnPause(bool /*isPaused*/) {}
  /// Reaches every behaviour that has been created, running or not, before anything is destroyed.
  virtual void OnQuit() {}

  // For the engine's frame.
  static void RunFirstFrames();
  static void RunFrames();
  static void RunPhysicsSteps();
  static void AnnounceFocus(bool hasFocus);
  static void AnnouncePause(bool isPaused);
  static void AnnounceQuit();

 private:
  void JoinFrame() final;
  void LeaveFrame() final;

  bool hasStarted_ = false;
  Roster<Behaviour>::Seat runningSeat_;
  Roster<Behaviour>::Seat startingSeat_;
};
