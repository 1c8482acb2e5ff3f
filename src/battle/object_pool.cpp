/*
 * Hands out scene objects and takes them back for reuse. `Take` wakes a parked object or makes one
 * and marks it with a `PoolUse`; `Recover` removes that mark, cleans the object and parks it under
 * the key it was taken with. `objects_` lists everything the pool made, so `PoolInit` also reaches
 * what is still in use. `NumberPool` has no mark or parking and goes by the active flag alone.
 */
#include "battle/object_pool.h"

#include "engine/animation/tween.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"

namespace {

void DestroyAll(const std::vector<Ref<SceneObject>>& objects) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->DestroyNow();
  }
}

}  // namespace

void PoolUse::Return() { pool_.RecoveryPool(Object()); }

SceneObject& ObjectPool::Take(int key, const Asset<Template>& source, Vec3 createPoint) {
  const SceneObject& parking = Parking(key);
  SceneObject& object =
      parking.ChildCount() > 0 ? parking.Child(0) : *objects_.emplace_back(Instantiate(source, createPoint));
  // A parking object has no pose, so the local one is the world's and suffers no rounding.
  object.SetParent(nullptr, Keep::LocalPose);
  object.SetPosition(createPoint);
  object.Add<PoolUse>(*this, key);
  object.SetActive(true);
  return object;
}

void ObjectPool::Recover(SceneObject& child, Scripts scripts) {
  const Ref<PoolUse> use = child.Get<PoolUse>();
  if (!use || &use->pool_ != this) return;
  // Read before the mark goes. The mark goes before any other step, so a second return that those
  // steps set off stops at the check above.
  const int key = use->key_;
  use->Remove();
  // Runs while the scripts are still attached, since the enemy pool reads its `AiBasics` here.
  BeforeReturn(child);
  if (scripts == Scripts::Strip) child.RemoveAll<Behaviour>();
  Tween::KillAll(child);
  if (const auto body = child.Get<RigidBody>()) body->Stop();
  child.SetActive(false);
  // The steps above can end the object, hence the check. One that still hangs under a parent keeps
  // its place in the world; without a parent its local pose is already that.
  if (child.IsAlive()) child.SetParent(Parking(key), child.Parent() ? Keep::WorldPose : Keep::LocalPose);
}

void ObjectPool::PoolInit() {
  while (!objects_.empty()) DestroyAll(std::exchange(objects_, {}));
  // Parking objects go last, after the objects that may hang under them.
  for (const auto& [key, parking] : std::exchange(objectParents_, {})) DestroyAll({parking});
}

SceneObject& ObjectPool::Parking(int key) {
  Ref<SceneObject>& parking = objectParents_[key];
  // Made on the key's first use, and again if the old one is gone.
  if (!parking) parking = SceneObject::Create(std::to_string(key));
  return *parking;
}

SceneObject& NumberPool::Take(const Asset<Template>& source, SceneObject& parent) {
  // The first free one in the order made, which is their order under the parent.
  const auto free = std::ranges::find_if(
      objects_, [](const Ref<SceneObject>& number) { return number && number->IsAlive() && !number->IsActiveSelf(); });
  SceneObject& number = free == objects_.end() ? *objects_.emplace_back(Instantiate(source, parent)) : **free;
  number.SetActive(true);
  if (const auto text = number.Get<Text>()) text->SetText("");
  return number;
}

void NumberPool::RecoveryPool(SceneObject& child) {
  if (!child.IsActiveSelf()) return;
  Tween::KillAll(child);
  child.SetActive(false);
  child.Require<Text>().SetText("");
}

void NumberPool::PoolInit() { DestroyAll(std::exchange(objects_, {})); }
