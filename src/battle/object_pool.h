#pragma once

#include <vector>

#include "engine/scene/template.h"

class ObjectPool;

/// Marks one use of a pooled object: the pool attaches it at the hand-out and removes it at the return. Whatever acts
/// later holds a `Ref` to it, or to a script that the return strips, and so cannot touch the object's next use.
class PoolUse final : public Component {
 public:
  PoolUse(ObjectPool& pool, int key) : pool_(pool), key_(key) {}

  /// To the pool that it came from.
  void Return();

 private:
  friend ObjectPool;

  ObjectPool& pool_;
  int key_;
};

/// Objects reused by an integer key. A free one is an inactive child of its key's parking object, and the one that has
/// waited longest goes out first, whatever template the caller names. A pool only grows until it is emptied.
class ObjectPool {
 public:
  /// What a return does to an object's behaviours.
  enum class Scripts { Strip, Keep };

  explicit ObjectPool(Scripts scripts) : scripts_(scripts) {}
  virtual ~ObjectPool() = default;

  /// Ends the present use, with its tweens. An object that is not out from this pool is left as it is.
  void RecoveryPool(SceneObject& child) { Recover(child, scripts_); }
  /// Destroys every object, parked or in use.
  virtual void PoolInit();

 protected:
  /// Active, without a parent, and at the point. Throws when one has to be made and there is no template.
  SceneObject& Take(int key, const Asset<Template>& source, Vec3 createPoint);
  void Recover(SceneObject& child, Scripts scripts);
  virtual void BeforeReturn(SceneObject&) {}

 private:
  SceneObject& Parking(int key);

  Scripts scripts_;
  OrderedMap<int, Ref<SceneObject>> objectParents_;
  std::vector<Ref<SceneObject>> objects_;
};

/// The same for the floating numbers of the interface, which stay under one parent and are free while inactive.
class NumberPool {
 public:
  /// Empties its text. A number that is already free stays so.
  void RecoveryPool(SceneObject& child);
  void PoolInit();

 protected:
  SceneObject& Take(const Asset<Template>& source, SceneObject& parent);

 private:
  /// In the order made. Those that are inactive are free.
  std::vector<Ref<SceneObject>> objects_;
};
