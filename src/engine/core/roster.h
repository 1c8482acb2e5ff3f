#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

struct NoData {};

/// The members that a phase of the frame visits, in the order in which they joined.
///
/// Each member owns a `Seat`, and gives it up in constant time or by being destroyed, so a roster never holds a
/// dangling entry. Anything may join or leave during a walk: who leaves is skipped, and who joins waits for the next.
/// Each entry may carry `Data` beside the member: what a walk needs to know of every member, so that it reaches only
/// the members that it acts on.
template <class T, class Data = NoData>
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
  void Add(T& member, Seat& seat, Data data = {}) {
    seat.Leave();
    CloseGaps();
    seat.roster_ = this;
    seat.index_ = entries_.size();
    entries_.push_back({&member, &seat, data});
  }

  /// `visit` takes a member, or a member and its data.
  template <class Visit>
  void ForEach(Visit&& visit) {
    ForEachAhead<>(visit, [](T&, size_t) {});
  }

  /// The same, and before each visit `prepare(member, ahead)` for the members `ahead` places further on, for each of
  /// `Aheads`. A walk that chases pointers through its members can so have them fetched from memory before it reaches
  /// them: a link of the chain at each distance, the nearest following what the furthest fetched.
  template <size_t... Aheads, class Visit, class Prepare>
  void ForEachAhead(Visit&& visit, Prepare&& prepare) {
    CloseGaps();
    const Walk walk(walks_);
    const size_t count = entries_.size();
    const auto prepareAt = [&](size_t index, size_t ahead) {
      if (index >= count) return;
      if (T* member = entries_[index].member) prepare(*member, ahead);
    };
    for (size_t i = 0; i < count; ++i) {
      (prepareAt(i + Aheads, Aheads), ...);
      T* member = entries_[i].member;
      if (!member) continue;
      if constexpr (std::is_invocable_v<Visit&, T&, const Data&>) {
        // A copy, since the visit may add members and so move the entries.
        const Data data = entries_[i].data;
        visit(*member, data);
      } else {
        visit(*member);
      }
    }
  }

  size_t Count() const { return entries_.size() - vacancies_; }

 private:
  struct Entry {
    T* member = nullptr;
    Seat* seat = nullptr;
    [[no_unique_address]] Data data;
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
