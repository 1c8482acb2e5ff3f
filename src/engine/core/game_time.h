#pragma once

#include <memory>

#include "engine/core/clock.h"

/// Frames, game time, real time and the calendar. Main thread only.
namespace Time {

/// Logic runs at this rate whatever the display does.
inline constexpr int kFramesPerSecond = 60;
/// What a time compared with a length of frames may fall short by and still count as reached, so that rounding does
/// not make a wait, a tween or an animation of a whole number of frames one frame longer. An animator adds up its
/// frames in a float, which after eight seconds is off by 5e-5 s; 1e-4 s covers that and is still a hundredth of a
/// frame, so no length that content would choose is cut short by a frame.
inline constexpr double kFrameSlack = 1e-4;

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
/// Whether frames follow a virtual clock, and so take no real time.
bool IsVirtual();

// For the engine's frame.
void Start(std::unique_ptr<Clock> clock);
void BeginFrame();

}  // namespace Time
