/*
 * Gathers input events in a queue and shows the game one frame's share of them. `BeginFrame`
 * clears the last frame's `Changes`, then applies events in order until one of them ends the
 * frame; the rest wait for the next call. The queries only read the shared `state`, so their
 * answers hold from one `BeginFrame` to the next, save where text input is stopped or all is
 * reset.
 */
#include "engine/device/input.h"

#include <deque>
#include <set>

#include "engine/core/errors.h"

namespace Input {
namespace {

/// What is true for one frame only.
struct Changes {
  bool pointerPressed = false;
  bool pointerReleased = false;
  Vec2 wheel;
  std::string key;
  bool isKeyRepeat = false;
  std::string text;

  // Moves, wheel turns, text and key releases do not end a frame, so many of them can pass in one.
  bool EndFrame() const { return pointerPressed || pointerReleased || !key.empty(); }
};

struct State {
  std::deque<Event> queue;
  Changes changes;
  Vec2 pointer;
  bool isPointerHeld = false;
  std::set<std::string, std::less<>> heldKeys;
  std::optional<Rect> textArea;
  std::string composition;
};

State state;

void Apply(const PointerMove& event) { state.pointer = event.position; }

void Apply(const PointerDown& event) {
  state.pointer = event.position;
  // A second press without a release between is no new press: `exchange` returns true, the flag
  // stays false and the frame goes on.
  state.changes.pointerPressed = !std::exchange(state.isPointerHeld, true);
}

void Apply(const PointerUp& event) {
  state.pointer = event.position;
  state.changes.pointerReleased = std::exchange(state.isPointerHeld, false);
}

void Apply(const WheelTurn& event) { state.changes.wheel += event.notches; }

void Apply(const KeyDown& event) {
  state.changes.key = event.name;
  // `insert` reports false for a name that is already in the set, which marks this key event as a
  // repeat.
  state.changes.isKeyRepeat = !state.heldKeys.insert(event.name).second;
}

// A press ends its frame, so a release queued after it waits for the next one. Even the shortest
// tap is seen as held for a frame.
void Apply(const KeyUp& event) { state.heldKeys.erase(event.name); }

void Apply(const TextTyped& event) {
  state.changes.text += event.text;
  state.composition.clear();
}

void Apply(const TextComposed& event) { state.composition = event.text; }

float Either(std::string_view key, std::string_view other) { return IsKeyHeld(key) || IsKeyHeld(other) ? 1 : 0; }

}  // namespace

void Queue(Event event) { state.queue.push_back(std::move(event)); }

bool HasQueued() { return !state.queue.empty(); }

Vec2 PointerPosition() { return state.pointer; }

bool WasPointerPressed() { return state.changes.pointerPressed; }

bool IsPointerHeld() { return state.isPointerHeld; }

bool WasPointerReleased() { return state.changes.pointerReleased; }

Vec2 Wheel() { return state.changes.wheel; }

bool WasKeyPressed(std::string_view name) { return WasKeyTyped(name) && !state.changes.isKeyRepeat; }

bool WasKeyTyped(std::string_view name) { return state.changes.key == name; }

bool IsKeyHeld(std::string_view name) { return state.heldKeys.contains(name); }

float Axis(std::string_view name) {
  // Opposite keys cancel out: Right with A gives 1 - 1 = 0, while Right with D is still 1.
  if (name == "Horizontal") return Either("Right", "D") - Either("Left", "A");
  if (name == "Vertical") return Either("Up", "W") - Either("Down", "S");
  throw Error("there is no input axis \"{}\"", name);
}

void StartTextInput(const Rect& area) { state.textArea = area; }

void StopTextInput() {
  state.textArea.reset();
  state.composition.clear();
}

const std::optional<Rect>& TextInputArea() { return state.textArea; }

const std::string& TypedText() { return state.changes.text; }

const std::string& Composition() { return state.composition; }

void Reset() { state = {}; }

void BeginFrame() {
  state.changes = {};
  // `pop_front` runs before the condition is tested again, so the event that ends the frame leaves
  // the queue too. Down, Up takes two frames, one event in each.
  for (; HasQueued() && !state.changes.EndFrame(); state.queue.pop_front()) {
    std::visit([](const auto& event) { Apply(event); }, state.queue.front());
  }
}

}  // namespace Input
