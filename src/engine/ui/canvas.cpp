/*
 * Keeps the running root canvases in a roster and sizes each so that, once scaled, it covers the
 * screen exactly. The scaler sets its canvas's factor, which sizes the canvas again at once, so
 * either may be enabled first.
 */
#include "engine/ui/canvas.h"

REGISTER_CLASS(Canvas);
REGISTER_CLASS(CanvasScaler);
REGISTER_CLASS(PageGroup).Method("Show", &PageGroup::Show).Method("Hide", &PageGroup::Hide);
REGISTER_CLASS(Mask);

bool Canvas::IsRoot() const {
  const Ref<SceneObject> parent = Object().Parent();
  return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::SetScaleFactor(float factor) {
  scaleFactor_ = factor;
  CoverScreen();
}

Roster<Canvas>& Canvas::Roots() {
  static Roster<Canvas> roots;
  return roots;
}

void Canvas::Enrol() {
  // Leaves first, so that a canvas moved under another one drops out of the roots.
  seat_.Leave();
  if (!IsRunning() || !IsRoot()) return;
  CoverScreen();
  Roots().Add(*this, seat_);
}

void Canvas::CoverScreen() {
  if (!IsRoot()) return;
  UiRect& rect = UiRect::Of(Object());
  rect.SetPivot(Vec2(0.5f));
  // With a factor of 2 the rectangle is half the screen in units, and the local scale doubles it
  // back.
  rect.SetSize(kScreenSize / scaleFactor_);
  Object().SetLocalScale(Vec3(scaleFactor_));
  Object().SetPosition({kScreenSize * 0.5f, 0});
}

void CanvasScaler::ScaleWithScreenSize() {
  const Vec2 ratio = kScreenSize / referenceResolution;
  // Blended as logarithms, so that half as wide and twice as high cancel out.
  const float factor = std::exp2(glm::mix(std::log2(ratio.x), std::log2(ratio.y), matchWidthOrHeight));
  Object().Require<Canvas>().SetScaleFactor(factor);
}

void PageGroup::SetShown(bool shown) {
  alpha = shown ? 1 : 0;
  interactable = shown;
  blocksInput = shown;
}

void PageGroup::OnLoaded() {
  UiRect::Of(Object());
  if (shown_) SetShown(*shown_);
}
