#pragma once

#include <atomic>
#include <cassert>
#include <mutex>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/behaviour.h"

/// The base of a service component that is found in the loaded scenes or made on demand. Once it has been shut down it
/// refuses to hand itself out, so that late callers cannot bring it back during a quit.
template <class T>
class MonoSingleton : public Behaviour {
 public:
  /// Empty after the shut-down. Main thread only, since the first call makes the instance, which is a scene object.
  /// Another thread may only be handed one that is already there: a call that would make it asserts.
  static Ref<T> Instance() {
    if (isShuttingDown_) {
      Log::Warning("[MonoSingleton] Instance '{}' already destroyed. Returning null.", Name());
      return nullptr;
    }
    const std::scoped_lock lock(lockObject_);
    CreateInstance();
    return instance_;
  }

  /// Also brings back a service that was shut down. One that a scene holds is adopted, and goes with that scene. Main
  /// thread only, like the scene objects that it looks through and makes.
  static void CreateInstance() {
    const std::scoped_lock lock(lockObject_);
    if (instance_) return;
    assert(Engine::IsMainThread());
    isShuttingDown_ = false;
    instance_ = SceneObject::FindComponent<T>();
    if (instance_) return;
    const Ref<SceneObject> object = SceneObject::Create(Name() + " (MonoSingleton)");
    object->KeepAcrossScenes();
    instance_ = object->Add<T>();
  }

  static void DestroyInstance() {
    if (instance_) instance_->Object().Destroy();
  }
  static bool HasOpenInstances() { return static_cast<bool>(instance_); }
  /// Reaching the instance has made it already.
  void Create() {}

 protected:
  virtual void OnDestroyInstance() {}

 private:
  static std::string Name() { return TypeName(typeid(T)); }

  void OnQuit() final { ShutDown(); }
  void OnDestroy() final { ShutDown(); }

  void ShutDown() {
    if (isShuttingDown_) return;
    Log::Info("[MonoSingleton] {} is destroying...", Name());
    OnDestroyInstance();
    isShuttingDown_ = true;
    Engine::AtShutDown([] { isShuttingDown_ = false; });
  }

  static inline std::atomic<bool> isShuttingDown_;
  static inline std::recursive_mutex lockObject_;
  static inline Ref<T> instance_;
};

/// The base of a service component that is found or made on demand and kept across scenes. A second copy destroys
/// itself. Main thread only.
template <class T>
class SceneSingleton : public Behaviour {
 public:
  static T& Instance() {
    if (!instance_) instance_ = SceneObject::FindComponent<T>();
    if (!instance_) SceneObject::Create(TypeName(typeid(T)))->template Add<T>();
    return *instance_;
  }

 protected:
  /// An override calls this first.
  void OnCreate() override {
    Object().KeepAcrossScenes();
    if (instance_ && instance_.Get() != this) {
      Object().Destroy();
    } else {
      instance_ = static_cast<T&>(*this);
    }
  }

 private:
  static inline Ref<T> instance_;
};
