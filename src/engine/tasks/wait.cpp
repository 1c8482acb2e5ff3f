#include "engine/tasks/wait.h"

#include <limits>

#include "engine/core/game_time.h"

namespace {

Roster<Wait, Wait::Due>& Waiting(WakePhase phase) {
  static Roster<Wait, Wait::Due> rosters[3];
  return rosters[static_cast<int>(phase)];
}

Wait Timed(WakePhase phase, double now, float seconds) {
  return {phase, Time::Frame(), now + seconds - Time::kFrameSlack};
}

}  // namespace

void Wait::WakeDue(WakePhase phase) {
  // Real time goes on during the walk, and each wait reads it afresh, as though it were alone.
  const auto walk = [phase, frame = Time::Frame()](auto now) {
    Waiting(phase).ForEach([&](Wait& wait, const Due& due) {
      const bool isDue = frame > due.frame && !(now() < due.time);
      if (!isDue && !(due.cancellable && due.cancellable->IsCancelled())) return;
      wait.seat_.Leave();
      wait.Wake();
    });
  };
  switch (phase) {
    case WakePhase::RealTime: return walk(Time::RealNow);
    case WakePhase::Routines: return walk([now = Time::Now()] { return now; });
    case WakePhase::EndOfFrame: return walk([] { return 0.0; });
  }
}

void Wait::Enlist() {
  const Strand* strand = GetStrand();
  due_.cancellable = strand && strand->MayBeCancelled() ? strand : nullptr;
  Waiting(phase_).Add(*this, seat_, due_);
}

Wait NextFrame() { return Seconds(0); }

Wait EndOfFrame() {
  return {WakePhase::EndOfFrame, std::numeric_limits<long>::min(), -std::numeric_limits<double>::infinity()};
}

Wait Seconds(float seconds) { return Timed(WakePhase::Routines, Time::Now(), seconds); }

Wait RealSeconds(float seconds) { return Timed(WakePhase::RealTime, Time::RealNow(), seconds); }
