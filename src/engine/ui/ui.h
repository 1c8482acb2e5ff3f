#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/scene_object.h"

class DrawList;

/// The interface as a whole: drawing it, pointing at it and asking what can be seen. Points are on the screen.
namespace Ui {

void Draw(DrawList& list);

/// Every object that catches input at the point, the front one first.
std::vector<Ref<SceneObject>> Raycast(Vec2 point);
/// The object of the live control that a press at the point would reach, if there is one.
Ref<SceneObject> ControlAt(Vec2 point);
/// Whether it is visible to the pointer and every page above it is interactable.
bool TakesInput(const SceneObject& object);

/// Active, on an enabled canvas, on no page of opacity 0, and not wholly clipped or off the screen.
bool IsVisible(const SceneObject& object);
/// Empty for an object without a rectangle.
Rect ScreenRect(const SceneObject& object);
/// The part of `ScreenRect` that is not hidden or clipped.
Rect VisibleRect(const SceneObject& object);

/// The part of the screen that nothing covers. In a window that is all of it.
inline Rect SafeArea() { return {{0, 0}, kScreenSize}; }

/// Runs on each click of a button or toggle, before the control's own listeners.
CallbackList<>& OnAnyClick();

/// Brings every layout up to date, for code that needs a size or position in the frame in which it changed.
void UpdateLayout();

// For the engine's frame.
void HandleInput();
void Reset();

}  // namespace Ui
