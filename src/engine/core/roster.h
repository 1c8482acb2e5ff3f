#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

struct NoData {};
struct NoKey {};

/// The members that a phase of the frame visits, in the order in which they joined.
///
/// Each member owns a `Seat`, and gives it up in constant time or by being destroyed, so a roster never holds a
/// dangling entry. Anything may join or leave during a walk: who leaves is skipped, and who joins waits for the next.
/// Each entry may carry `Data` beside the member: what a walk needs to know of every member, so that it reaches only
/// the members that it acts on.
///
/// A `Key`, given the data of an entry, tells the least bound of a walk that must reach it. The roster then keeps, for
/// each block of `kBlock` entries, the least key of those that joined it, and a walk up to a bound passes over the
/// blocks whose least key is above it.
template <class T, class Data = NoData, class Key = NoKey>
class Roster {
  static constexpr bool kKeyed = !std::is_same_v<Key, NoKey>;
  using KeyOf =
      typename std::conditional_t<kKeyed, std::invoke_result<Key, const Data&>, std::type_identity<NoKey>>::type;

 public:
  static constexpr size_t kBlock = 16;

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
    if constexpr (kKeyed) {
      const KeyOf key = Key{}(data);
      if (seat.index_ % kBlock == 0) {
        least_.push_back(key);
      } else {
        least_.back() = std::min(least_.back(), key);
      }
    }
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
      VisitAt(i, visit);
    }
  }

  /// The same as `ForEach`, but passing over the blocks in which every key is above `bound`.
  template <class Visit>
    requires kKeyed
  void ForEachUpTo(const KeyOf& bound, Visit&& visit) {
    CloseGaps();
    const Walk walk(walks_);
    const size_t count = entries_.size();
    for (size_t block = 0; block * kBlock < count; ++block) {
      if (least_[block] > bound) continue;
      for (size_t i = block * kBlock, end = std::min(count, i + kBlock); i < end; ++i) VisitAt(i, visit);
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

  template <class Visit>
  void VisitAt(size_t index, Visit& visit) {
    T* member = entries_[index].member;
    if (!member) return;
    if constexpr (std::is_invocable_v<Visit&, T&, const Data&>) {
      // A copy, since the visit may add members and so move the entries.
      const Data data = entries_[index].data;
      visit(*member, data);
    } else {
      visit(*member);
    }
  }

  void CloseGaps() {
    if (walks_ > 0 || vacancies_ * 4 <= entries_.size()) return;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i].seat->index_ = i;
    if constexpr (kKeyed) {
      least_.clear();
      for (size_t begin = 0; begin < entries_.size(); begin += kBlock) {
        KeyOf least = Key{}(entries_[begin].data);
        for (size_t i = begin + 1, end = std::min(entries_.size(), begin + kBlock); i < end; ++i) {
          least = std::min(least, Key{}(entries_[i].data));
        }
        least_.push_back(least);
      }
    }
    vacancies_ = 0;
  }

  std::vector<Entry> entries_;
  /// For each block of `kBlock` entries, no more than the key of any member in it: who leaves keeps their key there
  /// until the gaps close.
  [[no_unique_address]] std::conditional_t<kKeyed, std::vector<KeyOf>, NoKey> least_;
  size_t vacancies_ = 0;
  int walks_ = 0;
};
