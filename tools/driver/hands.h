#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

/// Works the game as a player does, through pointer and key input alone, so that a covered or dead button fails.
/// Each action runs the frames that it takes, and throws an `Error` when it cannot be done.
class Hands {
 public:
  /// Seconds on the virtual clock after which a wait is given up.
  static constexpr float kPatience = 60;

  explicit Hands(std::function<void()> runFrame) : runFrame_(std::move(runFrame)) {}

  void Tap(std::string_view path);
  void Tap(const SceneObject& object);
  void TapAt(Vec2 point);
  /// Waits until something at `path` can be tapped, and taps it.
  void TapWhenReady(std::string_view path);
  /// Rests before letting go, so that a list does not glide on.
  void Drag(Vec2 from, Vec2 to);
  /// Into the field that has the focus.
  void Type(std::string text);
  void Key(const std::string& name);

  void Wait(float seconds);
  /// `what` names the condition in the error.
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, float patience = kPatience);
  void WaitFor(std::string_view path);

 private:
  void DeliverInput();

  std::function<void()> runFrame_;
};
