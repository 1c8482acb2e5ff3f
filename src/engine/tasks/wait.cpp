#include "engine/tasks/wait.h"

#include "engine/core/game_time.h"

namespace {

Roster<Wait>& Waiting(WakePhase phase) {
  static Roster<Wait> rosters[3];
  return rosters[static_cast<int>(phase)];
}

template <double (*kNow)()>
Wait Timed(WakePhase phase, float seconds) {
  return {phase, [frame = Time::Frame(), due = kNow() + seconds - Time::kFrameSlack] {
            return Time::Frame() > frame && !(kNow() < due);
          }};
}

}  // namespace

void Wait::WakeDue(WakePhase phase) {
  Waiting(phase).ForEach([](Wait& wait) {
    if (!wait.IsCancelled() && !wait.isDue_()) return;
    wait.seat_.Leave();
    wait.Wake();
  });
}

void Wait::Enlist() { Waiting(phase_).Add(*this, seat_); }

Wait NextFrame() { return Seconds(0); }

Wait EndOfFrame() {
  return {WakePhase::EndOfFrame, [] { return true; }};
}

Wait Seconds(float seconds) { return Timed<Time::Now>(WakePhase::Routines, seconds); }

Wait RealSeconds(float seconds) { return Timed<Time::RealNow>(WakePhase::RealTime, seconds); }
