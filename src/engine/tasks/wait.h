#pragma once

#include <functional>

#include "engine/core/roster.h"
#include "engine/tasks/strand.h"

/// The point of the frame at which a wait can end.
enum class WakePhase { RealTime, Routines, EndOfFrame };

/// A wait for frames or time. Those that end in one phase resume in the order in which they began.
class [[nodiscard]] Wait : Sleeper {
 public:
  Wait(WakePhase phase, std::function<bool()> isDue) : phase_(phase), isDue_(std::move(isDue)) {}

  /// Resumes every wait of the phase that is due. For the engine's frame.
  static void WakeDue(WakePhase phase);

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) {
    Hold(frame);
    Enlist();
  }
  void await_resume() const { ThrowIfCancelled(); }

 private:
  void Enlist();

  WakePhase phase_;
  std::function<bool()> isDue_;
  Roster<Wait>::Seat seat_;
};

/// Goes on during a pause.
Wait NextFrame();
/// After this frame's steps, routines and animation, and before its destruction and drawing.
Wait EndOfFrame();
/// Game time: follows the time scale and stands in a pause. Ends in a later frame, however short.
Wait Seconds(float seconds);
/// Real time: goes on during a pause. Ends in a later frame, however short.
Wait RealSeconds(float seconds);
