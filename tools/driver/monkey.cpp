/*
 * Acts at random until the given seconds have passed on `Time::RealNow()`, with a random pause
 * after each action. Points are taken from the controls on the screen where one can be reached,
 * and from the whole screen otherwise.
 */
#include "driver/monkey.h"

#include "driver/screen.h"
#include "engine/core/game_time.h"
#include "engine/device/input.h"

namespace {

constexpr const char* kKeys[] = {"Backspace", "Return", "Escape", "Left", "Space", "B"};
constexpr const char* kTexts[] = {
    "1", "code", " ", "城墙守望", "-100", "\"{", "99999999999999999999999999999999999999"};
constexpr float kPauses[] = {0, 0, 0.05f, 0.2f, 0.5f, 0.5f, 1, 3};

}  // namespace

void Monkey::Play(float seconds) {
  for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
    Act();
    hands_.Wait(Pick(kPauses));
  }
}

void Monkey::Act() {
  // With no text input area, 0 to 79 taps a control, 80 to 88 a random point, 89 to 97 drags, and
  // 98 and 99 press a key. With one, 0 to 59 types instead.
  const int roll = Roll(100);
  if (Input::TextInputArea() && roll < 60) return hands_.Type(Pick(kTexts));
  if (roll < 80) return TapControl();
  const Vec2 point = AnyPoint();
  if (roll < 89) return hands_.TapAt(point);
  if (roll < 98) return hands_.Drag(point, AnyPoint());
  hands_.Key(Pick(kKeys));
}

void Monkey::TapControl() {
  auto controls = Screen::Visible();
  std::erase_if(controls, [](const auto& object) { return !Screen::IsControl(*object); });
  while (!controls.empty()) {
    const auto control = Pick(controls);
    if (const auto point = Screen::TapPoint(*control)) return hands_.TapAt(*point);
    std::erase(controls, control);
  }
  hands_.TapAt(AnyPoint());
}

Vec2 Monkey::AnyPoint() {
  // Rolled in a statement of its own, because the order in which a call's arguments are evaluated
  // is not fixed, and one seed must give the same points.
  const int x = Roll(kScreenSize.x);
  return Vec2(x, Roll(kScreenSize.y));
}
