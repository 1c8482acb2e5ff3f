#pragma once

#include "engine/core/math.h"

/// For a component that wants presses. A press goes to the first handler on or above the front object under it, and
/// ends early when that handler stops running, is hidden or stops being interactable.
class PressHandler {
 public:
  virtual ~PressHandler() = default;

  /// One that says no swallows the press.
  virtual bool AcceptsPress() const { return true; }
  virtual void OnPointerDown(Vec2 /*point*/) {}
  /// The press is over, whether released or cancelled.
  virtual void OnPointerUp() {}
  /// After `OnPointerUp`, when the release was on the same handler.
  virtual void OnClick() {}
};

/// For a component that wants drags or the wheel. These go to the first handler on or above the pressed object that
/// accepts them. A drag cancels the press of any other object. Points are on the screen.
class DragHandler {
 public:
  virtual ~DragHandler() = default;

  /// `offset` is how far the pointer has come since the press.
  virtual bool AcceptsDrag(Vec2 /*offset*/) const { return true; }
  virtual void OnDragBegin(Vec2 /*point*/) {}
  /// Every frame of the drag, also while the pointer rests.
  virtual void OnDrag(Vec2 /*point*/) {}
  virtual void OnDragEnd() {}
  /// `notches` is positive away from the user. Yields whether it was used.
  virtual bool OnWheel(float /*notches*/) { return false; }
};
