#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

/// What makes two callbacks the same: one object and one method.
struct CallbackIdentity {
  const void* object = nullptr;
  std::array<std::byte, 2 * sizeof(void*)> method{};

  bool operator==(const CallbackIdentity&) const = default;
};

/// Something to call later: `{this, &Class::Method}`, `{this, lambda}`, a free function or a plain lambda.
///
/// A callback with an owner does nothing once that component or record is gone. A method or function can be named
/// again in order to remove it; a lambda equals only copies of its own callback. The target may leave out all the
/// arguments, and its result is dropped.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
    requires(!std::same_as<Function, Callback> && (std::invocable<Function&, Args...> || std::invocable<Function&>))
  Callback(Function function) : call_(Share(function)), identity_(Identify(nullptr, function)) {}

  template <class Owner, class Target>
  Callback(Owner* owner, Target target) {
    call_ = Share([alive = Watch(*owner), function = Bind(owner, target)](Args... args) mutable {
      if (const auto held = alive()) Invoke(function, args...);
    });
    identity_ = Identify(Address(*owner), target);
  }

  /// Calls `adapter` in place of `original`, and counts as the same callback.
  template <class... Others, class Adapter>
  Callback(const Callback<Others...>& original, Adapter adapter)
      : call_(Share(adapter)), identity_(original.identity_) {}

  explicit operator bool() const { return call_ != nullptr; }
  /// An empty callback does nothing.
  void operator()(Args... args) const {
    if (const auto call = call_) (*call)(args...);
  }
  bool operator==(const Callback& other) const { return identity_ == other.identity_; }

 private:
  template <class...>
  friend class Callback;
  using Call = std::function<void(Args...)>;

  template <class Function>
  static void Invoke(Function& function, Args&... args) {
    if constexpr (std::invocable<Function&, Args&...>) {
      static_cast<void>(function(args...));
    } else {
      static_cast<void>(function());
    }
  }

  template <class Function>
  static std::shared_ptr<const Call> Share(Function function) {
    return std::make_shared<const Call>([function](Args... args) mutable { Invoke(function, args...); });
  }

  template <class Owner, class Target>
  static auto Bind(Owner* owner, Target target) {
    if constexpr (std::is_member_function_pointer_v<Target>) {
      return std::bind_front(target, owner);
    } else {
      return target;
    }
  }

  /// A function whose result tests true while the owner is there, and keeps a record alive for the call.
  template <class Owner>
  static auto Watch(Owner& owner) {
    if constexpr (std::derived_from<Owner, Mortal>) {
      return [life = owner.GetLife()] { return life->alive; };
    } else if constexpr (requires { owner.weak_from_this(); }) {
      return [record = owner.weak_from_this()] { return record.lock(); };
    } else {
      return [] { return true; };
    }
  }

  /// A freed component's address may be used again; that of its `Life`, which the callback holds, cannot.
  template <class Owner>
  static const void* Address(Owner& owner) {
    if constexpr (std::derived_from<Owner, Mortal>) {
      return owner.GetLife().get();
    } else {
      return &owner;
    }
  }

  template <class Target>
  CallbackIdentity Identify(const void* object, const Target& target) const {
    if constexpr (std::is_class_v<Target>) {
      return {call_.get()};
    } else {
      CallbackIdentity identity{object};
      std::memcpy(identity.method.data(), &target, sizeof target);
      return identity;
    }
  }

  std::shared_ptr<const Call> call_;
  CallbackIdentity identity_;
};

/// Callbacks in the order added. A run calls the list as it stood when the run began, and an exception from one of
/// them ends the run and reaches its caller.
template <class... Args>
class CallbackList {
 public:
  using Entries = std::vector<Callback<Args...>>;

  /// A callback added twice is called twice.
  void Add(Callback<Args...> callback) {
    Entries changed = Snapshot();
    changed.push_back(std::move(callback));
    entries_ = std::make_shared<const Entries>(std::move(changed));
  }

  /// Removes the first equal entry, if there is one.
  void Remove(const Callback<Args...>& callback) {
    Entries changed = Snapshot();
    const auto found = std::find(changed.begin(), changed.end(), callback);
    if (found == changed.end()) return;
    changed.erase(found);
    entries_ = std::make_shared<const Entries>(std::move(changed));
  }

  void Clear() { entries_.reset(); }

  bool Contains(const Callback<Args...>& callback) const {
    return entries_ && std::find(entries_->begin(), entries_->end(), callback) != entries_->end();
  }
  size_t Count() const { return entries_ ? entries_->size() : 0; }
  Entries Snapshot() const { return entries_ ? *entries_ : Entries(); }

  void Run(Args... args) const {
    const auto entries = entries_;
    if (!entries) return;
    for (const auto& callback : *entries) callback(args...);
  }

 private:
  // Runs far outnumber changes, so a change copies the list and a run only holds it.
  std::shared_ptr<const Entries> entries_;
};
