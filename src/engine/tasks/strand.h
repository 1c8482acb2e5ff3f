#pragma once

#include <coroutine>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/tasks/cancellation.h"

/// One line of execution that can wait: a task, or a routine together with the routines nested in it. Waits see both
/// kinds of coroutine through this, so every wait works in either.
class Strand {
 public:
  virtual ~Strand() = default;
  virtual void Resume(std::coroutine_handle<> frame) { frame.resume(); }

  /// Whether it has tokens at all. It gains them only while it runs, by awaiting `EndsWith`.
  bool MayBeCancelled() const { return !tokens_.empty(); }
  bool IsCancelled() const {
    for (const CancelToken& token : tokens_) {
      if (token.IsCancelled()) return true;
    }
    return false;
  }

 protected:
  /// For a strand whose memory goes on to another.
  void ForgetTokens() { tokens_.clear(); }

 private:
  friend class EndsWith;
  void EndWith(CancelToken token) { tokens_.push_back(std::move(token)); }

  std::vector<CancelToken> tokens_;
};

/// The base of an awaitable: remembers who waits, and unwinds them on waking if they have been cancelled meanwhile.
class Sleeper {
 public:
  void Wake() { strand_->Resume(frame_); }

 protected:
  template <class Promise>
  void Hold(std::coroutine_handle<Promise> frame) {
    frame_ = frame;
    strand_ = &frame.promise().GetStrand();
  }
  const Strand* GetStrand() const { return strand_; }
  bool IsCancelled() const { return strand_ && strand_->IsCancelled(); }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled();
  }

 private:
  std::coroutine_handle<> frame_;
  Strand* strand_ = nullptr;
};

/// `co_await EndsWith(token);` binds the rest of a coroutine to the token: once that is cancelled, no code after any
/// of its waits runs. Whoever awaits the coroutine ends with it. Tasks that it starts are not bound.
class [[nodiscard]] EndsWith : Sleeper {
 public:
  explicit EndsWith(CancelToken token) : token_(std::move(token)) {}

  bool await_ready() const { return false; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> frame) {
    Hold(frame);
    frame.promise().GetStrand().EndWith(std::move(token_));
    return false;
  }
  void await_resume() const { ThrowIfCancelled(); }

 private:
  CancelToken token_;
};

/// Keeps the memory of a coroutine's `*this` for as long as the coroutine, if it is a component or a shared record.
class OwnerPin {
 public:
  OwnerPin() = default;
  template <class Owner>
  explicit OwnerPin(Owner& owner) {
    if constexpr (requires { owner.weak_from_this(); }) owner_ = owner.weak_from_this().lock();
  }

 private:
  std::shared_ptr<const void> owner_;
};

/// A parameter that holds its own value: no reference, and no view of a text that the caller owns.
template <class T>
struct HoldsItsValue : std::bool_constant<!std::is_reference_v<T> && !std::is_same_v<T, std::string_view>> {};

/// A coroutine outlives its caller's temporaries, so only its first parameter, the object itself, may be a reference.
template <class First = void, class... Rest>
inline constexpr bool kOwnsItsArguments =
    !std::is_same_v<First, std::string_view> && std::conjunction_v<HoldsItsValue<Rest>...>;
