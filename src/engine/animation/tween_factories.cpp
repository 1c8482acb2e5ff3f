// The kinds of tween: each reads its starting value as it begins, and sets a mix of that and its goal as it runs.
#include "engine/animation/paint.h"
#include "engine/animation/tween.h"
#include "engine/ui/text.h"

namespace {

/// Exact at both ends.
template <class T>
T Mix(T from, T to, float share) {
  // With from 2, to 10 and share 0.25 this gives 1.5 + 2.5 = 4. The shorter from + (to - from) *
  // share could miss the goal by a rounding error at share 1.
  return from * (1 - share) + to * share;
}

// Being no template, this is preferred for quaternions over the one above. Slerp keeps the result
// a unit rotation and takes the shorter way round.
Quat Mix(Quat from, Quat to, float share) { return glm::slerp(from, to, share); }

Color Mix(Color from, Color to, float share) {
  return {Mix(from.r, to.r, share), Mix(from.g, to.g, share), Mix(from.b, to.b, share), Mix(from.a, to.a, share)};
}

/// Reads `get()` as the tween begins, and then shows a share of the way with `show(from, share)`.
template <class Get, class Shows>
class Changing final : public Tween::Change {
 public:
  Changing(Get get, Shows show) : get_(std::move(get)), show_(std::move(show)) {}

  void Begin() override { from_ = get_(); }
  void Show(float share) override { show_(from_, share); }

 private:
  Get get_;
  Shows show_;
  // Decayed, so that a getter that returns a reference still leaves a copy here; otherwise the
  // start would move along with the target.
  std::decay_t<std::invoke_result_t<Get&>> from_{};
};

template <class Get, class Shows>
std::unique_ptr<Tween::Change> MakeChange(Get get, Shows show) {
  return std::make_unique<Changing<Get, Shows>>(std::move(get), std::move(show));
}

template <class T, class Get, class Set>
std::unique_ptr<Tween::Change> Mixing(Get get, Set set, T to) {
  return MakeChange(std::move(get), [set = std::move(set), to](T from, float share) { set(Mix(from, to, share)); });
}

// A tween never runs once its target is gone, so these may hold it by pointer.

template <class Target, class Get, class Set, class T>
auto ChangeOf(Target& target, Get get, Set set, T to) {
  return Mixing(std::bind_front(get, &target), std::bind_front(set, &target), to);
}

/// Leaves the other axes to whatever else moves them.
template <class Target, class Get, class Set>
auto ChangeOfAxis(Target& target, Get get, Set set, Axis axis, float to) {
  const int index = static_cast<int>(axis);
  const auto setAxis = [=, target = &target](float value) {
    // The vector is read afresh at each step, so one tween on X and another on Y can run on the
    // same object without undoing each other.
    auto vector = (target->*get)();
    vector[index] = value;
    (target->*set)(vector);
  };
  return Mixing([=, target = &target] { return (target->*get)()[index]; }, setAxis, to);
}

}  // namespace

Tween Tween::Move(SceneObject& object, Vec3 to, float seconds) {
  return {object, seconds, ChangeOf(object, &Transform::Position, &Transform::SetPosition, to)};
}

Tween Tween::Move(SceneObject& object, Axis axis, float to, float seconds) {
  return {object, seconds, ChangeOfAxis(object, &Transform::Position, &Transform::SetPosition, axis, to)};
}

Tween Tween::MoveLocal(SceneObject& object, Vec3 to, float seconds) {
  return {object, seconds, ChangeOf(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to)};
}

Tween Tween::MoveLocal(SceneObject& object, Axis axis, float to, float seconds) {
  return {object, seconds, ChangeOfAxis(object, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, to)};
}

Tween Tween::MoveAnchored(UiRect& rect, Vec2 to, float seconds) {
  auto change = ChangeOf(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to);
  // The change points at the rect itself and not at its object, so the tween is tied to the rect
  // as well.
  return Tween(rect.Object(), seconds, std::move(change)).EndWith(rect);
}

Tween Tween::MoveAnchored(UiRect& rect, Axis axis, float to, float seconds) {
  // A Vec2 has no third element to index, so Z is refused before a tween is made.
  if (axis == Axis::Z) throw Error("an anchored position has no z");
  auto change = ChangeOfAxis(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, axis, to);
  return Tween(rect.Object(), seconds, std::move(change)).EndWith(rect);
}

Tween Tween::Rotate(SceneObject& object, Vec3 eulerAngles, float seconds) {
  // The goal becomes a single quaternion, so whole turns are lost, and a goal three quarters of a
  // turn away is reached by a quarter turn the other way.
  return {object, seconds, ChangeOf(object, &Transform::Rotation, &Transform::SetRotation, FromEuler(eulerAngles))};
}

Tween Tween::RotateBy(SceneObject& object, Vec3 eulerAngles, float seconds) {
  // The angles are scaled before they become a quaternion, so a turn beyond half a circle is
  // carried out in full: of an angle of 720, share 0.25 gives 180. Starting from `from` each time
  // keeps rounding errors from adding up, and multiplying on the right turns about the object's
  // own axes.
  const auto turn = [=, target = &object](Quat from, float share) {
    target->SetLocalRotation(from * FromEuler(eulerAngles * share));
  };
  return {object, seconds, MakeChange([target = &object] { return target->LocalRotation(); }, turn)};
}

Tween Tween::Scale(SceneObject& object, Vec3 to, float seconds) {
  return {object, seconds, ChangeOf(object, &Transform::LocalScale, &Transform::SetLocalScale, to)};
}

Tween Tween::Fade(Component& visual, float to, float seconds) {
  const Paint paint(visual);
  auto change = Mixing([paint] { return paint.Get().a; }, std::bind_front(&Paint::SetOpacity, paint), to);
  return Tween(visual.Object(), seconds, std::move(change)).EndWith(visual);
}

Tween Tween::Tint(Component& visual, Color to, float seconds) {
  const Paint paint(visual);
  auto change = Mixing(std::bind_front(&Paint::Get, paint), std::bind_front(&Paint::Set, paint), to);
  return Tween(visual.Object(), seconds, std::move(change)).EndWith(visual);
}

Tween Tween::Type(Text& text, std::string content, float seconds) {
  // Counted in code points and not in bytes, so that no partial text ends inside a UTF-8 sequence.
  const std::u32string characters = DecodeUtf8(content);
  const auto show = [characters, target = &text](float count) {
    // The cast rounds down: with 10 characters at share 0.55 the count of 5.5 shows 5, and the
    // last character waits for the full count.
    target->SetText(EncodeUtf8(characters.substr(0, static_cast<size_t>(count))));
  };
  return Value(text.Object(), 0, static_cast<float>(characters.size()), seconds, show)
      .SetEase(Ease::Linear)
      .EndWith(text);
}

Tween Tween::Value(SceneObject& owner, float from, float to, float seconds, Callback<float> set) {
  return {owner, seconds, Mixing([from] { return from; }, std::move(set), to)};
}

Tween Tween::Sequence(SceneObject& owner) { return {owner, 0, nullptr}; }
