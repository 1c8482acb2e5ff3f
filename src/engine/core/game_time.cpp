/*
 * Holds the one time state of the program: each frame advances scaled time by a fixed step, while
 * real time comes straight from the clock.
 */
#include "engine/core/game_time.h"

#include <algorithm>

namespace Time {
namespace {

struct State {
  std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
  float scale = 1;
  float delta = 0;
  long frame = 0;
  double now = 0;
} state;

}  // namespace

float Scale() { return state.scale; }
// A negative scale becomes 0, so `Now` cannot run backwards.
void SetScale(float scale) { state.scale = std::max(0.0f, scale); }
long Frame() { return state.frame; }
float Delta() { return state.delta; }
double Now() { return state.now; }
double RealNow() { return state.clock->Seconds(); }
LocalTime Calendar() { return state.clock->Calendar(); }
bool IsVirtual() { return dynamic_cast<const VirtualClock*>(state.clock.get()) != nullptr; }

// The members left out return to their defaults: scale 1, and frame, delta and time 0.
void Start(std::unique_ptr<Clock> clock) { state = {std::move(clock)}; }

void BeginFrame() {
  state.clock->BeginFrame();
  ++state.frame;
  state.delta = state.scale / kFramesPerSecond;
  state.now += state.delta;
}

}  // namespace Time
