#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/faults.h"
#include "engine/core/ref.h"
#include "engine/tasks/routine.h"

class ComponentClass;
class SceneObject;

/// Which pose an object keeps when it changes its parent.
enum class Keep { WorldPose, LocalPose };

/// One ability of a scene object. The engine's own (colliders, sprites, controls) derive from this directly, and the
/// game's scripts from `Behaviour`.
///
/// A component runs while it is enabled and its object is active. No callback needs to call its base, and an exception
/// that leaves one is a fault of that callback alone.
class Component : public Mortal {
 public:
  /// Stays usable after the component's removal, for the code that is still running.
  SceneObject& Object() const { return *object_; }
  Vec3 Position() const final;

  const ComponentClass& Class() const { return *class_; }
  /// The name that it was attached by. Several names may stand for one C++ class.
  const std::string& ClassName() const;

  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool enabled);
  bool IsRunning() const { return isRunning_; }

  /// Takes it off its object at once: disable and destroy run inside this call, and then every `Ref` tests false.
  void Remove();

  /// Runs the routine to its first wait. On an inactive object or a removed component it is dropped unrun.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  /// Runs `undo` once, just before the next `OnDisable`, so that `OnEnable` can set a thing up and end it in one place.
  void AtDisable(std::function<void()> undo) { atDisable_.push_back(std::move(undo)); }

  /// Runs `call`; an exception that leaves it is a fault of this component.
  template <class Call>
  void Guarded(Call&& call) noexcept {
    try {
      call();
    } catch (...) {
      ReportFault();
    }
  }

  /// Loads the resources that it will ask for as it runs, beyond those that its fields name. A template calls it on a
  /// copy that is attached to nothing, once the copy's resource, number and text fields are read.
  virtual void LoadAssets() const {}

 protected:
  /// A scene or template has set the fields of its whole tree. Runs for inactive objects too, and before `OnCreate`.
  virtual void OnLoaded() {}
  /// The object is active for the first time. Every component of the activated tree is created before any is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Only for a component that was created.
  virtual void OnDestroy() {}
  /// The object has been given another parent. Runs for inactive objects too.
  virtual void OnParentChanged(Keep) {}
  virtual void OnSiblingIndexChanged() {}

 private:
  friend SceneObject;
  friend class Behaviour;
  friend class Template;

  virtual void JoinFrame() {}
  virtual void LeaveFrame() {}

  bool MayRun() const;
  void CreateIfDue();
  /// Brings the component in line with its flags. Callbacks may change those again, so it assumes nothing.
  void Settle();
  void ReportFault() const;

  std::shared_ptr<SceneObject> object_;
  const ComponentClass* class_ = nullptr;
  bool isEnabled_ = true;
  bool isCreated_ = false;
  bool isRunning_ = false;
  bool isRemoved_ = false;
  /// Those that have ended are dropped once it is full.
  std::vector<RoutineRun::Hold> routines_;
  std::vector<std::function<void()>> atDisable_;
};
