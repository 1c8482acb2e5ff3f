#pragma once

#include <cstddef>
#include <vector>

/// The members that a phase of the frame visits, in the order in which they joined.
///
/// Each member owns a `Seat`, and gives it up in constant time or by being destroyed, so a roster never holds a
/// dangling entry. Anything may join or leave during a walk: who leaves is skipped, and who joins waits for the next.
template <class T>
class Roster {
 public:
  class Seat {
   public:
    Seat() = default;
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;
    ~Seat() { Leave(); }

    bool IsTaken() const { return roster_ != nullptr; }
    void Leave() {
      if (!roster_) return;
      roster_->entries_[index_] = {};
      ++roster_->vacancies_;
      roster_ = nullptr;
    }

   private:
    friend Roster;
    Roster* roster_ = nullptr;
    size_t index_ = 0;
  };

  Roster() = default;
  Roster(const Roster&) = delete;
  Roster& operator=(const Roster&) = delete;
  ~Roster() {
    for (const Entry& entry : entries_) {
      if (entry.seat) entry.seat->roster_ = nullptr;
    }
  }

  /// Puts the member last, wherever the seat was before.
  void Add(T& member, Seat& seat) {
    seat.Leave();
    CloseGaps();
    seat.roster_ = this;
    seat.index_ = entries_.size();
    entries_.push_back({&member, &seat});
  }

  template <class Visit>
  void ForEach(Visit&& visit) {
    CloseGaps();
    const Walk walk(walks_);
    for (size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (T* member = entries_[i].member) visit(*member);
    }
  }

  size_t Count() const { return entries_.size() - vacancies_; }

 private:
  struct Entry {
    T* member = nullptr;
    Seat* seat = nullptr;
  };

  struct Walk {
    explicit Walk(int& walks) : count(++walks) {}
    ~Walk() { --count; }
    int& count;
  };

  void CloseGaps() {
    if (walks_ > 0 || vacancies_ * 4 <= entries_.size()) return;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i].seat->index_ = i;
    vacancies_ = 0;
  }

  std::vector<Entry> entries_;
  size_t vacancies_ = 0;
  int walks_ = 0;
};
