#pragma once

#include "engine/scene/references.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

NAMED_ENUM(ScrollDirection, Vertical, Horizontal)

/// Moves `content` within its parent, the viewport, by drag, momentum and wheel, and clips it. The content's position
/// is the only state, so a script may move it too. It runs on real time, and so also during a pause.
class ScrollView final : public UiElement, public DragHandler {
 public:
  /// Runs when the player has moved the content.
  CallbackList<> onScrolled;

  SceneObject& Content() const { return *content_; }
  /// How far the content has gone from its top or left end, up to `MaxOffset`.
  float Offset() const;
  float MaxOffset() const;
  /// Stops any movement.
  void ScrollTo(float offset);

  bool CatchesInput() const override { return true; }
  bool ClipsChildren() const override { return true; }
  bool AcceptsDrag(Vec2 offset) const override;
  void OnDragBegin(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnDragEnd() override { isDragged_ = false; }
  bool OnWheel(float notches) override;
  /// Yields whether it was gliding too fast for a press to be meant for what lies on it.
  bool Halt();

  // For the engine's frame.
  static void StepAll();

  FIELDS(content_, direction_, onScrolled)

 private:
  void OnEnable() override;
  void OnDisable() override { seat_.Leave(); }
  void Step();
  /// The part of a local vector that raises the offset.
  float Along(Vec2 vector) const;
  UiRect& Viewport() const { return UiRect::Of(*content_->Parent()); }
  float PointerOffset(Vec2 point) const;
  void SetOffset(float offset);

  Ref<SceneObject> content_;
  ScrollDirection direction_ = ScrollDirection::Vertical;

  bool isDragged_ = false;
  /// The offset, less the pointer's place, when the drag began.
  float grip_ = 0;
  /// Canvas units a frame.
  float velocity_ = 0;
  Roster<ScrollView>::Seat seat_;
};
