#pragma once

#include "engine/ui/ui_rect.h"

/// The root of an interface tree, which covers the screen. Disabling it hides the tree and keeps input from it, while
/// its objects run on. A canvas inside another keeps its own rectangle and only moves its tree to another `order`.
class Canvas final : public Component {
 public:
  explicit Canvas(int order = 0) : order(order) {}

  /// Higher is in front; among equals, the one enabled later.
  int order;

  bool IsRoot() const;
  /// Screen pixels to one canvas unit, for a root.
  void SetScaleFactor(float factor);

  /// The running roots, in the order in which they were enabled.
  static Roster<Canvas>& Roots();

  FIELDS(order)

 private:
  void OnLoaded() override { UiRect::Of(Object()); }
  void OnCreate() override { CoverScreen(); }
  void OnEnable() override { Enrol(); }
  void OnDisable() override { seat_.Leave(); }
  void OnParentChanged(Keep) override { Enrol(); }
  void Enrol();
  void CoverScreen();

  float scaleFactor_ = 1;
  Roster<Canvas>::Seat seat_;
};

/// Scales the canvas on its object so that a layout made for `referenceResolution` suits the screen. The virtual screen
/// never changes its size, so this happens only when the scaler is enabled.
class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution = kScreenSize;
  /// 0 fits the width and 1 the height.
  float matchWidthOrHeight = 0;

  FIELDS(referenceResolution, matchWidthOrHeight)

 protected:
  virtual void ScaleWithScreenSize();

 private:
  void OnEnable() final { ScaleWithScreenSize(); }
};

/// Fades and gates its object's whole tree. A hidden page is not drawn, but it still runs and listens.
class PageGroup final : public Component {
 public:
  /// Multiplies down the tree.
  float alpha = 1;
  /// Whether the controls below respond.
  bool interactable = true;
  /// Whether the pointer hits anything below.
  bool blocksInput = true;

  /// Sets all three.
  void SetShown(bool shown);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  FIELDS(alpha, interactable, blocksInput, shown_)

 private:
  void OnLoaded() override;

  std::optional<bool> shown_;
};

/// Cuts its object's children off at its rectangle, for the eye and for the pointer.
class Mask final : public UiElement {
 public:
  bool ClipsChildren() const override { return true; }
};
