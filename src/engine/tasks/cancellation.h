#pragma once

#include <memory>

#include "engine/core/ref.h"

/// Unwinds a coroutine whose work has been called off. It is no fault, and no `std::exception`, so that handlers for
/// failures let it pass.
struct Cancelled {};

template <class Call>
void IgnoringCancellation(Call&& call) {
  try {
    call();
  } catch (const Cancelled&) {
    return;
  }
}

/// Tells whether work is still wanted. A scene object or component serves as one: it is cancelled when destroyed.
/// A default token is never cancelled.
class CancelToken {
 public:
  CancelToken() = default;
  explicit CancelToken(std::shared_ptr<const Life> life) : life_(std::move(life)) {}
  CancelToken(const Mortal& mortal) : life_(mortal.GetLife()) {}
  template <class T>
  CancelToken(const Ref<T>& ref) : life_(ref.GetLife()) {}

  bool IsCancelled() const { return life_ && !life_->alive; }

 private:
  std::shared_ptr<const Life> life_;
};

/// Hands out tokens and cancels them. Main thread only.
class CancelSource {
 public:
  CancelToken Token() const { return CancelToken(life_); }
  void Cancel() { life_->alive = false; }
  /// Cancels the tokens handed out so far; later ones are good again.
  void Renew() {
    Cancel();
    life_ = std::make_shared<Life>();
  }

 private:
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
};
