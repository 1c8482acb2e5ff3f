#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/core/math.h"

/// What outlives a scene object or component: whether it is still there, and where it stood when it went.
struct Life {
  bool alive = true;
  Vec3 lastPosition;
};

/// The base of what can be destroyed while others still refer to it: scene objects and components.
///
/// Being destroyed and being freed are two events. From the first on, every `Ref` tests false. The second waits for
/// the end of the frame, so that code which destroys its own object runs to its end, and for every coroutine of the
/// thing itself. A `Ref` holds only the `Life`, so references in a circle leak nothing.
class Mortal : public std::enable_shared_from_this<Mortal> {
 public:
  Mortal() = default;
  Mortal(const Mortal&) = delete;
  Mortal& operator=(const Mortal&) = delete;
  virtual ~Mortal() = default;

  bool IsAlive() const { return life_->alive; }
  std::shared_ptr<const Life> GetLife() const { return life_; }
  virtual Vec3 Position() const = 0;

  /// Frees what has died. Called between frames, when none of their code is running.
  static void FreeTheDead();

 protected:
  void Die();

 private:
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

[[noreturn]] void ThrowDeadReference(const std::type_info& type, bool wasSet);

/// How game code keeps a scene object or component, or an interface of one, across frames and waits. It tests false
/// when empty and once its target is destroyed; using it then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(target, target) {}
  /// For an interface that `owner` implements.
  Ref(const Mortal& owner, T& target) : life_(owner.GetLife()), target_(&target) {}
  template <class Derived>
    requires std::convertible_to<Derived*, T*>
  Ref(const Ref<Derived>& other) : life_(other.life_), target_(other.Get()) {}

  explicit operator bool() const { return life_ && life_->alive; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) ThrowDeadReference(typeid(T), life_ != nullptr);
    return *target_;
  }
  /// Null when the reference tests false. The pointer must not outlive the call that asked for it.
  T* Get() const { return *this ? target_ : nullptr; }

  /// The same target as another class or interface; empty when it is not one.
  template <class Other>
  Ref<Other> As() const {
    Ref<Other> other;
    other.target_ = dynamic_cast<Other*>(Get());
    if (other.target_) other.life_ = life_;
    return other;
  }

  /// Where the target stands or, once it is gone, where it stood last.
  Vec3 LastPosition() const { return life_ && !life_->alive ? life_->lastPosition : (*this)->Position(); }

  const std::shared_ptr<const Life>& GetLife() const { return life_; }
  /// Compares identity, which outlasts destruction.
  bool operator==(const Ref& other) const { return life_ == other.life_; }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<const Life> life_;
  T* target_ = nullptr;
};

template <class T>
struct std::hash<Ref<T>> {
  size_t operator()(const Ref<T>& ref) const { return std::hash<const Life*>()(ref.GetLife().get()); }
};
