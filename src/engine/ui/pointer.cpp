/*
 * Turns the frame's keys, pointer and wheel into calls on the components under the pointer or in
 * focus. `HandleInput` sets the order, and a `Gesture` carries one press from `Begin` through
 * `Move` to `Release`. Handlers run foreign code that may disable or destroy objects, so what is
 * held between calls is a `Ref`, looked at again before use.
 */
#include "engine/ui/pointer.h"

#include "engine/device/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"

namespace {

/// How far the pointer may wander, in screen pixels, before a press becomes a drag.
constexpr float kDragThreshold = 20;

template <class Handler>
Handler& As(Component& component) {
  // Casts a reference, so a component that is no `Handler` throws. Callers pass only what
  // `FindHandler` found for the same type.
  return dynamic_cast<Handler&>(component);
}

/// The first running `Handler`, on the object or above it, that `accepts`.
template <class Handler, class Accepts>
Ref<Component> FindHandler(Ref<SceneObject> object, Accepts accepts) {
  // `object` is tested again before the step up, since `accepts` may have destroyed it.
  for (; object; object = object ? object->Parent() : nullptr) {
    for (const Ref<Component>& component : object->GetAll<Component>()) {
      auto* handler = dynamic_cast<Handler*>(component.Get());
      if (!handler || !component->IsRunning()) continue;
      bool isAccepted = false;
      component->Guarded([&] { isAccepted = accepts(*handler, component->Object()); });
      if (isAccepted) return component;
    }
  }
  return nullptr;
}

/// Calls a handler that is still there. What it throws is its own fault.
template <class Handler, class... Arguments>
void Tell(const Ref<Component>& component, void (Handler::*method)(Arguments...), Arguments... arguments) {
  if (Component* target = component.Get()) target->Guarded([&] { (As<Handler>(*target).*method)(arguments...); });
}

Ref<SceneObject> FrontObjectAt(Vec2 point) {
  const std::vector<Ref<SceneObject>> hits = Ui::Raycast(point);
  return hits.empty() ? nullptr : hits.front();
}

bool IsLive(const Ref<Component>& component) {
  return component && component->IsRunning() && Ui::TakesInput(component->Object());
}

bool IsPressable(const Ref<Component>& component) {
  return IsLive(component) && As<PressHandler>(*component).AcceptsPress();
}

Ref<Component> PressHandlerOf(const Ref<SceneObject>& object) {
  // Takes the nearest running handler, whatever its state, and tests it afterwards. A disabled
  // button thus shields a control above it, which would otherwise get the press.
  const Ref<Component> handler = FindHandler<PressHandler>(object, [](auto&...) { return true; });
  return IsPressable(handler) ? handler : nullptr;
}

/// What lasts from a press of the pointer to its release.
class Gesture {
 public:
  void Step() {
    const Vec2 point = Input::PointerPosition();
    // What was hidden or disabled since the last frame is let go first, so it gets neither a drag
    // nor a click.
    if (pressed_ && !IsPressable(pressed_)) EndPress();
    if (dragged_ && !IsLive(dragged_)) EndDrag();
    if (Input::WasPointerPressed()) Begin(point);
    // Also runs in the frame of the release, so that a quick swipe whose whole way falls into that
    // frame still becomes a drag.
    if (Input::IsPointerHeld() || Input::WasPointerReleased()) Move(point);
    if (Input::WasPointerReleased()) Release(point);
  }

 private:
  void Begin(Vec2 point) {
    EndPress();
    EndDrag();
    start_ = point;
    touched_ = FrontObjectAt(point);
    // A press that stops a gliding list is not meant for the item that happens to pass.
    const bool stopsList = !!FindHandler<ScrollView>(touched_, [](ScrollView& view, auto&) { return view.Halt(); });
    pressed_ = stopsList ? nullptr : PressHandlerOf(touched_);
    // A press on the field that has the focus leaves it there; one on anything else, or on
    // nothing, takes it away.
    if (pressed_ != Ref<Component>(InputField::Focused())) InputField::DropFocus();
    Tell(pressed_, &PressHandler::OnPointerDown, point);
  }

  void Move(Vec2 point) {
    // An offset of (12, 16) is exactly 20 and not yet a drag. When no handler accepts, `dragged_`
    // stays null and the search is repeated in the next frame with the new offset.
    if (!dragged_ && glm::distance(point, start_) > kDragThreshold) BeginDrag(point - start_);
    Tell(dragged_, &DragHandler::OnDrag, point);
  }

  void BeginDrag(Vec2 offset) {
    dragged_ = FindHandler<DragHandler>(touched_, [&](DragHandler& handler, const SceneObject& object) {
      return Ui::TakesInput(object) && handler.AcceptsDrag(offset);
    });
    // A list dragged by one of its buttons takes the press from the button. When one object is
    // both pressed and dragged, the press lasts and can still end in a click.
    if (dragged_ && pressed_ && &pressed_->Object() != &dragged_->Object()) EndPress();
    Tell(dragged_, &DragHandler::OnDragBegin, start_);
  }

  void Release(Vec2 point) {
    // Decided before `EndPress` clears `pressed_`. The click needs the release over the same
    // handler, and comes after `OnPointerUp`.
    const Ref<Component> clicked = pressed_ && pressed_ == PressHandlerOf(FrontObjectAt(point)) ? pressed_ : nullptr;
    touched_ = nullptr;
    EndDrag();
    EndPress();
    Tell(clicked, &PressHandler::OnClick);
  }

  // The member is cleared before the call, so the handler finds the press already over and cannot
  // be told twice.
  void EndPress() { Tell(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp); }
  void EndDrag() { Tell(std::exchange(dragged_, nullptr), &DragHandler::OnDragEnd); }

  Vec2 start_;
  Ref<SceneObject> touched_;
  Ref<Component> pressed_;
  Ref<Component> dragged_;
};

Gesture gesture;

void TurnWheel() {
  const float notches = Input::Wheel().y - Input::Wheel().x;
  if (notches == 0) return;
  // The search itself does the work: `OnWheel` turns the handler, and one that returns false
  // passes the notches on to the next above.
  FindHandler<DragHandler>(FrontObjectAt(Input::PointerPosition()),
                           [&](DragHandler& handler, const SceneObject& object) {
                             return Ui::TakesInput(object) && handler.OnWheel(notches);
                           });
}

void Type() {
  const Ref<InputField> field = InputField::Focused();
  if (IsPressable(field)) {
    field->Guarded([&] { field->HandleKeys(); });
  } else {
    InputField::DropFocus();
  }
}

}  // namespace

namespace Ui {

Ref<SceneObject> ControlAt(Vec2 point) {
  const Ref<Component> handler = PressHandlerOf(FrontObjectAt(point));
  return handler ? Ref(handler->Object()) : nullptr;
}

CallbackList<>& OnAnyClick() {
  static CallbackList<> listeners;
  return listeners;
}

void HandleInput() {
  // Typing comes first, so this frame's keys go to the field that had the focus before this
  // frame's press.
  Type();
  gesture.Step();
  TurnWheel();
  ScrollView::StepAll();
}

void Reset() {
  // Forgets the press and the drag without telling their handlers.
  gesture = {};
  InputField::DropFocus();
  OnAnyClick().Clear();
}

}  // namespace Ui
