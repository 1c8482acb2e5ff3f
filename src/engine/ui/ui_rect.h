#pragma once

#include <optional>

#include "engine/core/roster.h"
#include "engine/scene/scene_object.h"

class DrawList;

/// Where a rectangle's corners hang in its parent, from (0, 0) at the bottom left to (1, 1). Content gives a preset's
/// name or four numbers.
struct Anchors {
  Vec2 min{0.5f};
  Vec2 max{0.5f};

  bool Stretches(int axis) const { return min[axis] != max[axis]; }
  bool operator==(const Anchors&) const = default;
};

inline constexpr Anchors kFillAnchors{{0, 0}, {1, 1}};

/// Content gives one number for all sides, [x, y], or [left, top, right, bottom].
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 Min() const { return {left, bottom}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& rect) const { return {rect.min + Min(), rect.size - Total()}; }
};

template <>
struct Codec<Anchors> {
  static void Read(const Json& json, Anchors& anchors, const JsonSource&);
};

template <>
struct Codec<Insets> {
  static void Read(const Json& json, Insets& insets, const JsonSource&);
};

/// The rectangle of an interface object, anchored in that of its parent. The object's own position is the pivot, and
/// nothing else stores it: moving, turning and scaling the object work as on any other, and under a canvas `Position()`
/// is a screen point. Only a change of size travels down the tree, so what stands still costs nothing.
class UiRect final : public Component {
 public:
  /// The object's rectangle. One that has none gets one that fills its parent.
  static UiRect& Of(SceneObject& object);

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - anchorPoint_; }
  void SetAnchoredPosition(Vec2 position);

  Vec2 Size() const { return actualSize_; }
  void SetSize(Vec2 size) { SetSizeOffset(sizeOffset_ + size - actualSize_); }
  /// Sets the width (axis 0) or the height, and stops that from following the parent's.
  void FixLength(int axis, float length);
  /// How much larger it is than the span of its anchors.
  Vec2 SizeOffset() const { return sizeOffset_; }
  void SetSizeOffset(Vec2 offset);

  /// Anchors and pivot change with the anchored position and the size offset kept.
  const Anchors& GetAnchors() const { return anchors_; }
  void SetAnchors(const Anchors& anchors);
  Vec2 Pivot() const { return actualPivot_; }
  void SetPivot(Vec2 pivot);
  void FillParent(const Insets& margin = {});

  /// In the object's own space, whose origin is the pivot.
  Rect LocalRect() const { return {-actualPivot_ * actualSize_, actualSize_}; }
  /// The upright box around its corners.
  Rect ScreenRect() const;
  bool Contains(Vec2 screenPoint) const;
  Vec2 ToLocal(Vec2 screenPoint) const;

  FIELDS(anchor_, pivot_, at_, size_, margin_)

 private:
  void OnLoaded() override { Load(); }
  void OnCreate() override { Load(); }
  void OnEnable() override { TellParent(); }
  void OnDisable() override { TellParent(); }
  void OnParentChanged(Keep keep) override;
  void OnSiblingIndexChanged() override { TellParent(); }

  void Load();
  void Refit() { Refit(ParentRect(), Keep::LocalPose); }
  void Refit(const Rect& parent, Keep keep);
  static void RefitChildren(const SceneObject& object, const Rect& rect);
  Rect ParentRect() const;
  void TellParent();

  // As content gives them; read once.
  std::optional<Anchors> anchor_;
  std::optional<Vec2> pivot_;
  Vec2 at_;
  std::optional<Vec2> size_;
  Insets margin_;

  Anchors anchors_;
  Vec2 actualPivot_{0.5f};
  Vec2 sizeOffset_;
  Vec2 actualSize_;
  /// The local position at which the anchored position is zero.
  Vec2 anchorPoint_;
  /// The rectangle that the children were last fitted to.
  Rect fitted_;
  /// The parent that last heard of it, which must also hear that it has left.
  Ref<SceneObject> told_;
  bool isLoaded_ = false;
};

/// What an element inherits from the objects above it.
struct UiContext {
  float alpha = 1;
  Rect clip{{0, 0}, kScreenSize};
};

/// The base of the components that draw, catch the pointer or arrange things in their object's rectangle. Arranging is
/// lazy: a change only enrols the element, and it is arranged once, before the interface is next drawn or asked about.
class UiElement : public Component {
 public:
  UiRect& GetRect() const;

  virtual void Draw(DrawList&, const UiContext&) {}
  virtual bool CatchesInput() const { return false; }
  virtual bool ClipsChildren() const { return false; }

  /// Arranges every element that is waiting for it.
  static void ArrangePending();

 protected:
  /// Asks for `Arrange`. Being enabled or resized does so too.
  void Invalidate();
  virtual void Arrange() {}
  /// A child has come, gone, changed its place in the order or been resized.
  virtual void OnChildChanged() {}
  void OnLoaded() override { GetRect(); }

 private:
  friend UiRect;
  void JoinFrame() final;
  void LeaveFrame() final { pendingSeat_.Leave(); }

  mutable Ref<UiRect> rect_;
  Roster<UiElement>::Seat pendingSeat_;
};
