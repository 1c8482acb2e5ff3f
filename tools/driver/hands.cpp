/*
 * Plays a user's gestures by queuing input events and running frames through `runFrame_` until the
 * queue is empty, so a gesture has been taken in by the time its method returns. Paths are
 * resolved to objects by `Screen`, and waits are counted in frames, not in wall-clock time. A
 * gesture that cannot be made, or a wait that runs out, throws.
 */
#include "driver/hands.h"

#include "driver/screen.h"
#include "engine/core/game_time.h"
#include "engine/device/input.h"
#include "engine/ui/ui.h"

namespace {

constexpr int kDragFrames = 12;
constexpr float kRestSeconds = 0.2f;

int Frames(float seconds) { return TruncateToInt(std::round(seconds * Time::kFramesPerSecond)); }

}  // namespace

void Hands::Tap(std::string_view path) { Tap(Screen::Require(path)); }

void Hands::Tap(const SceneObject& object) {
  if (const auto point = Screen::TapPoint(object)) return TapAt(*point);
  // Only the error needs this raycast: it names what lies in front at the middle of the object's
  // visible part.
  const auto hits = Ui::Raycast(Ui::VisibleRect(object).Center());
  throw Error("{} is dead or covered; in front is {}", Screen::PathOf(object),
              hits.empty() ? "nothing" : Screen::PathOf(*hits.front()));
}

void Hands::TapAt(Vec2 point) {
  Input::Queue(Input::PointerDown{point});
  Input::Queue(Input::PointerUp{point});
  DeliverInput();
}

void Hands::TapWhenReady(std::string_view path) {
  Ref<SceneObject> target;
  WaitUntil(fmt::format("{} can be tapped", path),
            [&] { return static_cast<bool>(target = Screen::FindTappable(path)); });
  Tap(*target);
}

void Hands::Drag(Vec2 from, Vec2 to) {
  Input::Queue(Input::PointerDown{from});
  DeliverInput();
  // Twelve even moves, each delivered before the next is queued: the first covers 1/12 of the way
  // and the last lands exactly on `to`.
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Input::Queue(Input::PointerMove{glm::mix(from, to, static_cast<float>(frame) / kDragFrames)});
    DeliverInput();
  }
  // Holds the pointer still at `to`, so the release does not directly follow a move.
  Wait(kRestSeconds);
  Input::Queue(Input::PointerUp{to});
  DeliverInput();
}

void Hands::Type(std::string text) {
  if (!Input::TextInputArea()) throw Error("no text field has the focus");
  Input::Queue(Input::TextTyped{std::move(text)});
  DeliverInput();
}

void Hands::Key(const std::string& name) {
  Input::Queue(Input::KeyDown{name});
  Input::Queue(Input::KeyUp{name});
  DeliverInput();
}

void Hands::Wait(float seconds) {
  for (int frames = Frames(seconds); frames > 0; --frames) runFrame_();
}

void Hands::WaitUntil(std::string_view what, const std::function<bool()>& condition, float patience) {
  // The condition is checked before the first frame and again after the last, so one that already
  // holds costs no frame.
  for (int frames = Frames(patience); !condition(); --frames) {
    if (frames == 0) throw Error("waited {} seconds in vain until {}", patience, what);
    runFrame_();
  }
}

void Hands::WaitFor(std::string_view path) {
  WaitUntil(fmt::format("{} is visible", path), [&] { return !Screen::FindAll(path).empty(); });
}

void Hands::DeliverInput() {
  while (Input::HasQueued()) runFrame_();
}
