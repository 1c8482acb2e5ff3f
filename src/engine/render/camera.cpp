/*
 * Turns the camera's pose and size into the affine map that its conversions share, and keeps a
 * roster of running cameras.
 */
#include "engine/render/camera.h"

#include "engine/scene/scene_object.h"

REGISTER_CLASS(Camera);

namespace {

Roster<Camera> running;

}  // namespace

Ref<Camera> Camera::Main() {
  Camera* last = nullptr;
  running.ForEach([&](Camera& camera) { last = &camera; });
  return last ? Ref<Camera>(*last) : nullptr;
}

ScreenRay Camera::RayThrough(Vec2 screenPoint) const { return {ScreenToWorld({screenPoint, 0}), Object().Forward()}; }

Affine Camera::WorldToScreen() const {
  const float pixelsPerUnit = kScreenSize.y / (2 * size);
  // The transpose makes the axes rows, so x and y come out in pixels and z in world units.
  const glm::mat3 basis =
      glm::transpose(glm::mat3(Object().Right() * pixelsPerUnit, Object().Up() * pixelsPerUnit, Object().Forward()));
  return {basis, Vec3(kScreenSize / 2.f, 0) - basis * Position()};
}

void Camera::OnEnable() { running.Add(*this, seat_); }
