#include "engine/tasks/wait.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/game_time.h"

/// The waits of one phase, in the order in which they began. Any may leave during a walk, and is skipped; who joins
/// waits for the next.
class WaitList {
 public:
  WaitList() = default;
  WaitList(const WaitList&) = delete;
  WaitList& operator=(const WaitList&) = delete;

  void Add(Wait& wait) {
    wait.Leave();
    CloseGaps();
    wait.list_ = this;
    wait.index_ = entries_.size();
    entries_.push_back({&wait, wait.due_});
    const double earliest = EarliestOf(wait.due_);
    if (wait.index_ / kBlock == earliest_.size()) {
      earliest_.push_back(earliest);
    } else {
      earliest_.back() = std::min(earliest_.back(), earliest);
    }
  }

  void Remove(size_t index) {
    entries_[index].wait = nullptr;
    ++vacancies_;
  }

  /// `visit(wait, due)` for each wait, but for the blocks in which none can end by `now`.
  template <class Visit>
  void ForEach(double now, Visit&& visit) {
    CloseGaps();
    ++walks_;
    const size_t count = entries_.size();
    for (size_t block = 0; block * kBlock < count; ++block) {
      if (earliest_[block] > now) continue;
      for (size_t i = block * kBlock, end = std::min(count, i + kBlock); i < end; ++i) {
        Wait* wait = entries_[i].wait;
        if (!wait) continue;
        // A copy, since the visit may add waits and so move the entries.
        const Wait::Due due = entries_[i].due;
        visit(*wait, due);
      }
    }
    --walks_;
  }

 private:
  struct Entry {
    Wait* wait;
    Wait::Due due;
  };
  static constexpr size_t kBlock = 16;

  /// One that may be cancelled can end at any time, and so can one of no time at all.
  static double EarliestOf(const Wait::Due& due) {
    return due.cancellable || std::isnan(due.time) ? -std::numeric_limits<double>::infinity() : due.time;
  }

  void CloseGaps() {
    if (walks_ > 0 || vacancies_ * 4 <= entries_.size()) return;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.wait; });
    earliest_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
      entries_[i].wait->index_ = i;
      const double earliest = EarliestOf(entries_[i].due);
      if (i % kBlock == 0) {
        earliest_.push_back(earliest);
      } else {
        earliest_.back() = std::min(earliest_.back(), earliest);
      }
    }
    vacancies_ = 0;
  }

  std::vector<Entry> entries_;
  /// For each block of `kBlock` entries, no later than the earliest time at which one of its waits can end.
  std::vector<double> earliest_;
  size_t vacancies_ = 0;
  int walks_ = 0;
};

namespace {

/// Never destroyed, so that a wait which outlives the program's end can still leave.
WaitList& Waiting(WakePhase phase) {
  static auto* const lists = new WaitList[3];
  return lists[static_cast<int>(phase)];
}

Wait Timed(WakePhase phase, double now, float seconds) {
  return {phase, Time::Frame(), now + seconds - Time::kFrameSlack};
}

}  // namespace

void Wait::WakeDue(WakePhase phase) {
  // Real time goes on during the walk, and each wait reads it afresh, as though it were alone: so only a walk of game
  // time, which stands, passes over blocks.
  const auto walk = [phase, frame = Time::Frame()](double latest, auto now) {
    Waiting(phase).ForEach(latest, [&](Wait& wait, const Due& due) {
      const bool isDue = frame > due.frame && !(now() < due.time);
      if (!isDue && !(due.cancellable && due.cancellable->IsCancelled())) return;
      wait.Leave();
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

void Wait::Enlist() {
  const Strand* strand = GetStrand();
  due_.cancellable = strand && strand->MayBeCancelled() ? strand : nullptr;
  Waiting(phase_).Add(*this);
}

void Wait::Leave() {
  if (!list_) return;
  list_->Remove(index_);
  list_ = nullptr;
}

Wait NextFrame() { return Seconds(0); }

Wait EndOfFrame() {
  return {WakePhase::EndOfFrame, std::numeric_limits<long>::min(), -std::numeric_limits<double>::infinity()};
}

Wait Seconds(float seconds) { return Timed(WakePhase::Routines, Time::Now(), seconds); }

Wait RealSeconds(float seconds) { return Timed(WakePhase::RealTime, Time::RealNow(), seconds); }
