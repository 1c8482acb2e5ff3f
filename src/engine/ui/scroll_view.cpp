/*
 * The offset is measured from where the content lies in the viewport, and each move adds a
 * difference to the content's local position. A drag builds up `velocity_`, which `StepAll` spends
 * after the drag ends. `ScrollTo` stays between the ends, while a drag or glide may pass them
 * until later steps spring the content back.
 */
#include "engine/ui/scroll_view.h"

REGISTER_CLASS(ScrollView);

namespace {

// Speeds are canvas units a frame, and shares are per frame.
constexpr float kKeptSpeed = 0.95f;
constexpr float kKeptSpeedPastEnd = 0.5f;
constexpr float kLeastSpeed = 0.3f;
constexpr float kGlidingSpeed = 6;
constexpr float kTopSpeed = 120;
/// How much of the newest frame goes into the speed of a drag.
constexpr float kSpeedBlend = 0.4f;
/// How far the content follows a drag beyond its end, and how fast it springs back.
constexpr float kStretch = 0.3f;
constexpr float kSpring = 0.25f;
constexpr float kWheelDistance = 150;

Roster<ScrollView> running;

}  // namespace

float ScrollView::Offset() const {
  const Rect view = Viewport().LocalRect();
  const Rect content = UiRect::Of(*content_).LocalRect();
  const Vec2 topLeftToTopLeft(content.min.x - view.min.x, content.Max().y - view.Max().y);
  return Along(Vec2(content_->LocalPosition()) + topLeftToTopLeft);
}

float ScrollView::MaxOffset() const {
  const Vec2 excess = UiRect::Of(*content_).Size() - Viewport().Size();
  return std::max(0.f, direction_ == ScrollDirection::Vertical ? excess.y : excess.x);
}

void ScrollView::ScrollTo(float offset) {
  // A pending arrangement may still resize the content, and `MaxOffset` would then give the old
  // limit.
  ArrangePending();
  velocity_ = 0;
  SetOffset(std::clamp(offset, 0.f, MaxOffset()));
}

bool ScrollView::AcceptsDrag(Vec2 offset) const {
  // A tie counts as vertical, so of two views with different directions exactly one accepts a
  // given drag.
  return (std::abs(offset.y) >= std::abs(offset.x)) == (direction_ == ScrollDirection::Vertical);
}

void ScrollView::OnDragBegin(Vec2 point) {
  isDragged_ = true;
  grip_ = Offset() - PointerOffset(point);
}

void ScrollView::OnDrag(Vec2 point) {
  const float wanted = grip_ + PointerOffset(point);
  // With the end at 100, a wanted offset of 150 gives 100 + 0.3 * 50 = 115.
  const float offset = glm::mix(std::clamp(wanted, 0.f, MaxOffset()), wanted, kStretch);
  const float step = offset - Offset();
  // This comes before the return below, so that a resting pointer wears the speed down, as from 10
  // to 6 to 3.6.
  velocity_ = glm::mix(velocity_, std::clamp(step, -kTopSpeed, kTopSpeed), kSpeedBlend);
  if (step == 0) return;
  SetOffset(offset);
  onScrolled.Run();
}

bool ScrollView::OnWheel(float notches) {
  if (MaxOffset() == 0) return false;
  ScrollTo(Offset() - notches * kWheelDistance);
  onScrolled.Run();
  return true;
}

bool ScrollView::Halt() { return std::abs(std::exchange(velocity_, 0)) > kGlidingSpeed; }

void ScrollView::StepAll() {
  running.ForEach([](ScrollView& view) { view.Guarded([&] { view.Step(); }); });
}

void ScrollView::OnEnable() {
  if (!content_) throw DataError("it has no content");
  velocity_ = 0;
  running.Add(*this, seat_);
}

void ScrollView::Step() {
  if (isDragged_) return;
  const float offset = Offset() + velocity_;
  const float excess = offset - std::clamp(offset, 0.f, MaxOffset());
  if (velocity_ == 0 && excess == 0) return;
  // Without speed, content 40 past an end is 30 past it after this step. An excess under 1 goes at
  // once, which ends the approach.
  SetOffset(offset - excess * (std::abs(excess) < 1 ? 1 : kSpring));
  if (velocity_ == 0) return;
  velocity_ *= excess == 0 ? kKeptSpeed : kKeptSpeedPastEnd;
  if (std::abs(velocity_) < kLeastSpeed) velocity_ = 0;
  onScrolled.Run();
}

float ScrollView::Along(Vec2 vector) const { return direction_ == ScrollDirection::Vertical ? vector.y : -vector.x; }

float ScrollView::PointerOffset(Vec2 point) const { return Along(Viewport().ToLocal(point)); }

void ScrollView::SetOffset(float offset) {
  // The axis is (0, 1, 0) or (-1, 0, 0), so the other coordinates keep their values.
  const Vec3 axis(Along({1, 0}), Along({0, 1}), 0);
  content_->SetLocalPosition(content_->LocalPosition() + axis * (offset - Offset()));
}
