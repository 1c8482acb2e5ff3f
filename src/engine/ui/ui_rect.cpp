/*
 * Computes each rectangle from its parent's and keeps layouts in step with changes of size. `Load`
 * turns the content's fields into anchors, pivot and size offset, and `Refit` derives the size and
 * anchor point from them. When the local rectangle has changed, `Refit` passes it to the children,
 * enrols the object's elements for arranging and tells the parent's elements. `ArrangePending`
 * then works through those enrolled, whose `Arrange` may resize further rectangles and so enrol
 * more.
 */
#include "engine/ui/ui_rect.h"

#include <nlohmann/json.hpp>

#include "engine/scene/classes.h"
#include "engine/ui/align.h"

REGISTER_CLASS(UiRect);

namespace {

/// Nested layouts settle one level a pass.
constexpr int kMaxArrangePasses = 32;

Roster<UiElement> pending;

struct Preset {
  std::string_view name;
  Anchors anchors;
};

/// Beside the nine places of `UiAlign`, at which both corners hang.
constexpr Preset kStretchedPresets[] = {
    {"Fill", kFillAnchors},
    {"FillTop", {{0, 1}, {1, 1}}},
    {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
    {"FillWidth", {{0, 0.5f}, {1, 0.5f}}},
    {"FillHeight", {{0.5f, 0}, {0.5f, 1}}},
};

Anchors FindPreset(std::string_view name) {
  const auto places = EnumNames(UiAlign{});
  if (const auto place = std::ranges::find(places, name); place != places.end()) {
    // The position in the list of names serves as the enum's value, so the two must run in the
    // same order.
    const Vec2 corner = ToFraction(static_cast<UiAlign>(place - places.begin()));
    return {corner, corner};
  }
  const auto* found = std::ranges::find(kStretchedPresets, name, &Preset::name);
  if (found == std::end(kStretchedPresets)) throw DataError("there is no anchor \"{}\"", name);
  return found->anchors;
}

/// The anchored position, along stretched axes, that leaves this margin.
Vec2 MarginShift(const Insets& margin, Vec2 pivot) { return margin.Min() - margin.Total() * pivot; }

// Elements that are not running are called too; `Invalidate` ignores them itself.
template <class Call>
void ForEachElement(const SceneObject& object, Call call) {
  for (const auto& component : object.Components()) {
    if (auto* element = component->Class().Cast<UiElement>(*component)) call(*element);
  }
}

}  // namespace

void Codec<Anchors>::Read(const Json& json, Anchors& anchors, const JsonSource&) {
  if (JsonIo::IsText(json)) {
    anchors = FindPreset(JsonIo::As<std::string>(json));
    return;
  }
  const auto numbers = JsonIo::As<std::vector<float>>(json);
  if (numbers.size() != 4) throw DataError("expected a name or [left, bottom, right, top]");
  anchors = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void Codec<Insets>::Read(const Json& json, Insets& insets, const JsonSource&) {
  const auto numbers = json.is_array() ? JsonIo::As<std::vector<float>>(json) : std::vector{JsonIo::As<float>(json)};
  const size_t count = numbers.size();
  // This also refuses an empty array, before the remainders below would divide by zero.
  if (count != 1 && count != 2 && count != 4) throw DataError("expected 1, 2 or 4 numbers");
  // One number serves all four sides. Two give left and right the first, top and bottom the
  // second.
  insets = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

UiRect& UiRect::Of(SceneObject& object) {
  const Ref<UiRect> present = object.Get<UiRect>();
  UiRect& rect = present ? *present : *object.Add<UiRect>();
  // Loading here gives the caller a fitted rectangle even if the object's own loading has not come
  // to it yet.
  rect.Load();
  return rect;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
  Object().SetLocalPosition({anchorPoint_ + position, Object().LocalPosition().z});
}

void UiRect::FixLength(int axis, float length) {
  if (anchors_.Stretches(axis)) {
    // Both anchors meet at the pivot's place between them, as at 0.25 for a span of 0 to 1 and a
    // pivot of 0.25. The anchor point stays where it was, so the object does not jump, and the
    // size offset alone is now the length.
    anchors_.min[axis] = anchors_.max[axis] = glm::mix(anchors_.min[axis], anchors_.max[axis], actualPivot_[axis]);
  }
  sizeOffset_[axis] = length;
  Refit();
}

void UiRect::SetSizeOffset(Vec2 offset) {
  if (std::exchange(sizeOffset_, offset) != offset) Refit();
}

void UiRect::SetAnchors(const Anchors& anchors) {
  if (std::exchange(anchors_, anchors) != anchors) Refit();
}

void UiRect::SetPivot(Vec2 pivot) {
  if (std::exchange(actualPivot_, pivot) != pivot) Refit();
}

void UiRect::FillParent(const Insets& margin) {
  anchors_ = kFillAnchors;
  sizeOffset_ = -margin.Total();
  // The position comes after this, because it is set relative to the anchor point that `Refit`
  // finds.
  Refit();
  SetAnchoredPosition(MarginShift(margin, actualPivot_));
}

Rect UiRect::ScreenRect() const {
  const Affine& toScreen = Object().LocalToWorld();
  const Vec2 center(toScreen.Apply({LocalRect().Center(), 0}));
  // Adding the absolute extents of both axes gives the upright box: 100 by 20 turned by 90 degrees
  // becomes 20 by 100.
  const Vec2 size(glm::abs(toScreen.basis[0] * actualSize_.x) + glm::abs(toScreen.basis[1] * actualSize_.y));
  return {center - size * 0.5f, size};
}

bool UiRect::Contains(Vec2 screenPoint) const {
  const Rect box = ScreenRect();
  // The upright box is only a first test; the local one rules out the corners that a turned
  // rectangle leaves empty.
  return !box.IsEmpty() && box.Contains(screenPoint) && LocalRect().Contains(ToLocal(screenPoint));
}

Vec2 UiRect::ToLocal(Vec2 screenPoint) const {
  // Only x and y count: an object scaled to nothing along z is still there to be pressed.
  const Affine& toScreen = Object().LocalToWorld();
  const glm::mat2 basis(toScreen.basis);
  // A basis with determinant 0 has no inverse, so every point then gives the same result.
  return glm::determinant(basis) == 0 ? Vec2() : glm::inverse(basis) * (screenPoint - Vec2(toScreen.origin));
}

void UiRect::OnParentChanged(Keep keep) {
  // Before loading there is nothing to refit, and `Load` looks up the parent itself.
  if (!isLoaded_) return;
  Refit(ParentRect(), keep);
  TellParent();
}

void UiRect::Load() {
  // `OnLoaded`, `OnCreate` and `Of` all lead here, and the first to arrive does the work.
  if (std::exchange(isLoaded_, true)) return;
  // Without anchors, a given size means a centered box, and no size means one that fills its
  // parent.
  anchors_ = anchor_.value_or(size_ ? Anchors() : kFillAnchors);
  actualPivot_ = pivot_.value_or((anchors_.min + anchors_.max) * 0.5f);
  const glm::bvec2 stretches(anchors_.Stretches(0), anchors_.Stretches(1));
  // The choice is made per axis: a stretched one takes the margin, the other the size.
  sizeOffset_ = glm::mix(size_.value_or(Vec2()), -margin_.Total(), stretches);
  // `Refit` must follow, as it carries this anchored position over to the parent's actual anchor
  // point.
  SetAnchoredPosition(AnchoredPosition() + at_ + glm::mix(Vec2(), MarginShift(margin_, actualPivot_), stretches));
  Refit();
}

void UiRect::Refit(const Rect& parent, Keep keep) {
  const Vec2 position = AnchoredPosition();
  const Vec2 anchorPoint = parent.min + parent.size * glm::mix(anchors_.min, anchors_.max, actualPivot_);
  // With any other `keep` the object stays where it is, and its anchored position changes instead.
  if (std::exchange(anchorPoint_, anchorPoint) != anchorPoint && keep == Keep::LocalPose) SetAnchoredPosition(position);

  // A span of 0 to 1 in a parent 200 wide with an offset of -40 gives 160.
  actualSize_ = parent.size * (anchors_.max - anchors_.min) + sizeOffset_;
  // This stops the spread through the tree. The rectangle also depends on the pivot, so a new
  // pivot passes on even at the same size.
  if (std::exchange(fitted_, LocalRect()) == LocalRect()) return;
  RefitChildren(Object(), fitted_);
  ForEachElement(Object(), [](UiElement& element) { element.Invalidate(); });
  if (IsRunning()) TellParent();
}

void UiRect::RefitChildren(const SceneObject& object, const Rect& rect) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = object.Child(i);
    if (const Ref<UiRect> childRect = child.Get<UiRect>()) {
      // A child that is not loaded yet fits itself in `Load`.
      if (childRect->isLoaded_) childRect->Refit(rect, Keep::LocalPose);
    } else {
      // An object without a rectangle is passed through, so those below it hang in the nearest one
      // above, as in `ParentRect`.
      RefitChildren(child, rect);
    }
  }
}

Rect UiRect::ParentRect() const {
  const Ref<SceneObject> parent = Object().Parent();
  const Ref<UiRect> above = parent ? parent->GetInParents<UiRect>() : nullptr;
  return above ? above->LocalRect() : Rect{-kScreenSize * 0.5f, kScreenSize};
}

void UiRect::TellParent() {
  const auto tell = [](const Ref<SceneObject>& parent) {
    if (parent) ForEachElement(*parent, [](UiElement& element) { element.OnChildChanged(); });
  };
  const Ref<SceneObject> former = std::exchange(told_, Object().Parent());
  // After a move to another parent both must hear of it, the former one to close the gap.
  if (former != told_) tell(former);
  tell(told_);
}

UiRect& UiElement::GetRect() const {
  if (!rect_) rect_ = UiRect::Of(Object());
  return *rect_;
}

void UiElement::ArrangePending() {
  // The limit ends layouts that keep changing each other. What is still enrolled then waits for
  // the next call.
  for (int pass = 0; pass < kMaxArrangePasses && pending.Count() > 0; ++pass) {
    pending.ForEach([](UiElement& element) {
      element.Guarded([&] { element.Arrange(); });
      // Only now, so that the changes it has made itself do not enrol it again.
      element.pendingSeat_.Leave();
    });
  }
}

void UiElement::Invalidate() {
  // The seat is tested so that many changes before a pass lead to one arrangement.
  if (IsRunning() && !pendingSeat_.IsTaken()) pending.Add(*this, pendingSeat_);
}

void UiElement::JoinFrame() {
  GetRect();
  Invalidate();
}
