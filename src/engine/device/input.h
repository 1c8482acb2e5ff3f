#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"

/// What the player does, as the current frame sees it. The window, the test driver and tests all act through `Queue`.
///
/// A frame takes the queued events up to and including the first press or release of the pointer, or press of a key.
/// So a quick tap is a press in one frame and a release in the next, each at its own position, and the text of a frame
/// was typed before its key.
///
/// The one pointer is the left mouse button or a finger. Keys have the names that SDL gives them: "A", "1", "Space",
/// "Return", "Backspace", "Escape", "Left".
namespace Input {

struct PointerMove {
  Vec2 position;
};
struct PointerDown {
  Vec2 position;
};
struct PointerUp {
  Vec2 position;
};
struct WheelTurn {
  Vec2 notches;
};
/// For a key that is already held, this is a repeat.
struct KeyDown {
  std::string name;
};
struct KeyUp {
  std::string name;
};
struct TextTyped {
  std::string text;
};
/// The input method's unfinished text has changed.
struct TextComposed {
  std::string text;
};
using Event = std::variant<PointerMove, PointerDown, PointerUp, WheelTurn, KeyDown, KeyUp, TextTyped, TextComposed>;

void Queue(Event event);
/// Whether queued events still wait for a frame.
bool HasQueued();

/// A screen point; outside the screen when the pointer is beside the picture.
Vec2 PointerPosition();
bool WasPointerPressed();
/// From the frame of the press up to the one before the release.
bool IsPointerHeld();
bool WasPointerReleased();
/// Notches in this frame; y is positive away from the player.
Vec2 Wheel();

bool WasKeyPressed(std::string_view name);
/// Pressed, or repeated by being held down.
bool WasKeyTyped(std::string_view name);
bool IsKeyHeld(std::string_view name);
/// "Horizontal" or "Vertical": -1, 0 or 1, from the arrow keys and W, A, S, D. Throws on any other name.
float Axis(std::string_view name);

/// A text field has the focus: the window turns the input method on, and shows its candidates by this screen area.
void StartTextInput(const Rect& area);
void StopTextInput();
const std::optional<Rect>& TextInputArea();
/// The text finished in this frame.
const std::string& TypedText();
/// The input method's unfinished text.
const std::string& Composition();

// For the engine's frame.
void Reset();
void BeginFrame();

}  // namespace Input
