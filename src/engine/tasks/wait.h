#pragma once

#include "engine/core/roster.h"
#include "engine/tasks/strand.h"

/// The point of the frame at which a wait can end.
enum class WakePhase { RealTime, Routines, EndOfFrame };

/// A wait for frames or time. Those that end in one phase resume in the order in which they began.
///
/// What makes a wait due is plain data, kept in its phase's roster beside it, so that a walk reaches only the waits
/// that end; and the roster keeps, for each block of its waits, the earliest time at which one of them can end, so
/// that a walk of timed waits passes over the blocks of those that go on. A strand gains tokens only while it runs, so
/// whether a wait can be cancelled while it sleeps is known when it begins, and only the tokens of those that can are
/// looked at.
class [[nodiscard]] Wait : Sleeper {
 public:
  struct Due {
    /// It ends in a later frame than this,
    long frame;
    /// once the clock of its phase is no earlier than this,
    double time;
    /// or once this strand, if it has tokens, is cancelled.
    const Strand* cancellable = nullptr;
  };

  Wait(WakePhase phase, long frame, double time) : phase_(phase), due_{frame, time} {}
  Wait(const Wait&) = delete;
  Wait& operator=(const Wait&) = delete;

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
  /// No later than the time at which a wait can end.
  struct Earliest {
    double operator()(const Due& due) const;
  };
  using Waits = Roster<Wait, Due, Earliest>;

  /// The waits of the phase, in the order in which they began.
  static Waits& Waiting(WakePhase phase);
  void Enlist();

  WakePhase phase_;
  Due due_;
  /// Its place among the waits of its phase while it waits.
  Waits::Seat seat_;
};

/// Goes on during a pause.
Wait NextFrame();
/// After this frame's steps, routines and animation, and before its destruction and drawing.
Wait EndOfFrame();
/// Game time: follows the time scale and stands in a pause. Ends in a later frame, however short.
Wait Seconds(float seconds);
/// Real time: goes on during a pause. Ends in a later frame, however short.
Wait RealSeconds(float seconds);
