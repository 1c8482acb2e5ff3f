#include "engine/tasks/wait.h"

#include <cmath>
#include <limits>

#include "engine/core/game_time.h"

namespace {

Wait Timed(WakePhase phase, double now, float seconds) {
  return {phase, Time::Frame(), now + seconds - Time::kFrameSlack};
}

}  // namespace

Wait::Waits& Wait::Waiting(WakePhase phase) {
  // Never destroyed, so that a wait which outlives the program's end can still leave.
  static auto* const lists = new Waits[3];
  return lists[static_cast<int>(phase)];
}

void Wait::WakeDue(WakePhase phase) {
  // Real time goes on during the walk, and each wait reads it afresh, as though it were alone: so only a walk of game
  // time, which stands, passes over blocks.
  const auto walk = [phase, frame = Time::Frame()](double latest, auto now) {
    Waiting(phase).ForEachUpTo(latest, [&](Wait& wait, const Due& due) {
      const bool isDue = frame > due.frame && !(now() < due.time);
      if (!isDue && !(due.cancellable && due.cancellable->IsCancelled())) return;
      wait.seat_.Leave();
      wait.Wake();
    });
  };
  constexpr double kAll = std::numeric_limits<double>::infinity();
  switch (phase) {
    case WakePhase::RealTime: return walk(kAll, Time::RealNow);
    case WakePhase::Routines: return walk(Time::Now(), [now = Time::Now()] { return now; });
    case WakePhase::EndOfFrame: return walk(kAll, [] { return 0.0; });
  }
}

/// One that may be cancelled can end at any time, and so can one of no time at all.
double Wait::Earliest::operator()(const Due& due) const {
  return due.cancellable || std::isnan(due.time) ? -std::numeric_limits<double>::infinity() : due.time;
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
