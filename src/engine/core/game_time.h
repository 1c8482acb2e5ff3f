#pragma once

#include <memory>

#include "engine/core/clock.h"

/// Frames, game time, real time and the calendar. Main thread only.
namespace Time {

/// Logic runs at this rate whatever the display does.
inline constexpr int kFramesPerSecond = 60;

/// Game seconds per real second; 0 is a pause. A change takes hold at the next frame.
float Scale();
void SetScale(float scale);

long Frame();
/// The game time that this frame lasts.
float Delta();
/// Game seconds since the start.
double Now();
double RealNow();
LocalTime Calendar();

// For the engine's frame.
void Start(std::unique_ptr<Clock> clock);
void BeginFrame();

}  // namespace Time
