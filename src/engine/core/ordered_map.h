#pragma once

#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/errors.h"

/// A map that is walked in the order in which its keys were first added, because the game's offers, rewards and saves
/// all depend on that order. Adding or erasing a key invalidates references and iterators.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  /// Adds the key, with a default value, when it is new. A key that is there keeps its place.
  Value& operator[](const Key& key) {
    const auto [place, isNew] = places_.try_emplace(key, entries_.size());
    if (isNew) entries_.emplace_back(key, Value());
    return entries_[place->second].second;
  }

  /// False, changing nothing, when the key is there already.
  bool TryAdd(const Key& key, Value value) {
    if (Contains(key)) return false;
    (*this)[key] = std::move(value);
    return true;
  }

  bool Erase(const Key& key) {
    const auto place = places_.extract(key);
    if (!place) return false;
    entries_.erase(entries_.begin() + place.mapped());
    for (size_t i = place.mapped(); i < entries_.size(); ++i) places_[entries_[i].first] = i;
    return true;
  }

  void Clear() { *this = {}; }

  bool Contains(const Key& key) const { return places_.contains(key); }
  const Value* Find(const Key& key) const {
    const auto place = places_.find(key);
    return place == places_.end() ? nullptr : &entries_[place->second].second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  Value ValueOr(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }
  const Value& At(const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw DataError("there is no entry {}", key);
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  /// Values may be changed during a walk; keys may not.
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  std::vector<value_type> entries_;
  std::unordered_map<Key, size_t> places_;
};
