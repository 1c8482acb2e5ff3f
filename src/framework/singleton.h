#pragma once

#include <atomic>
#include <mutex>

#include "engine/engine.h"

/// The base of a plain service that is made on first use, from any thread, and lasts as long as the engine. A private
/// constructor needs `friend Singleton;`.
template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T& Instance() {
    if (!instance_) Create();
    return *instance_;
  }

  static void Create() {
    const std::scoped_lock lock(mutex_);
    if (instance_) return;
    instance_ = new T();
    Engine::AtShutDown(&Destroy);
  }

  /// The next `Instance` is a new one.
  static void Destroy() { delete instance_.exchange(nullptr); }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static inline std::atomic<T*> instance_;
  static inline std::mutex mutex_;
};
