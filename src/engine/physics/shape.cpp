/*
 * Mirrors colliders as ODE geoms and answers whether two of them, or a ray and one of them, touch.
 * Sync compares the collider's object with what the shape last saw and calls Take only when the
 * pose or size is new. Meet and Enter work on that stored state, so they learn of a movement only
 * after the next Sync. One roster and one serial counter serve all shapes.
 */
#include "engine/physics/shape.h"

#include <ode/ode.h>

#include "engine/scene/scene_object.h"

namespace {

// Sizes are raised to this, so a box with a half size of 0 still gets a thickness of 0.00001.
constexpr float kSmallestSize = 1e-5f;
constexpr float kLongestRay = 1e6f;

Roster<Shape> shapes;
std::uint64_t nextSerial = 0;

Vec3 ToVec3(const dVector3 vector) { return {vector[0], vector[1], vector[2]}; }

// The null space keeps the geom out of ODE's own searches. The sizes of 1 last only until Take
// calls Resize.
Geom MakeGeom(Volume::Kind kind) {
  if (kind == Volume::Kind::Box) return Geom(dCreateBox(nullptr, 1, 1, 1));
  return Geom(kind == Volume::Kind::Sphere ? dCreateSphere(nullptr, 1) : dCreateCapsule(nullptr, 1, 1));
}

void Resize(dGeomID geom, const Volume& volume) {
  const Vec3 size = glm::max(volume.halfSize * 2.0f, kSmallestSize);
  const float radius = std::max(volume.radius, kSmallestSize);
  switch (volume.kind) {
    case Volume::Kind::Box: return dGeomBoxSetLengths(geom, size.x, size.y, size.z);
    case Volume::Kind::Sphere: return dGeomSphereSetRadius(geom, radius);
    case Volume::Kind::Capsule: return dGeomCapsuleSetParams(geom, radius, size.z);
  }
}

// Asks for a single contact. Its normal points into the first geom, so swapping the arguments
// would flip it.
std::optional<Touch> Collide(const Geom& first, const Geom& second) {
  dContactGeom contact;
  if (dCollide(first.get(), second.get(), 1, &contact, sizeof contact) == 0) return std::nullopt;
  return Touch{ToVec3(contact.pos), ToVec3(contact.normal), static_cast<float>(contact.depth)};
}

}  // namespace

void GeomDeleter::operator()(dxGeom* geom) const { dGeomDestroy(geom); }

GeometryLibrary::GeometryLibrary() { dInitODE2(0); }
GeometryLibrary::~GeometryLibrary() { dCloseODE(); }

Shape::Shape(Collider& collider) : collider_(collider), serial_(nextSerial++) { shapes.Add(*this, seat_); }

Roster<Shape>& Shape::All() { return shapes; }

void Shape::Sync() {
  const SceneObject& object = collider_.Object();
  // A new layer marks the shape as changed but needs no new geometry, so it is noted before the
  // early return.
  if (std::exchange(layer_, object.Layer()) != object.Layer()) hasChanged_ = true;
  // isResized_ starts as true, so the first call gets past this even if the object's pose version
  // is still 0.
  if (!isResized_ && poseVersion_ == object.PoseVersion()) return;
  poseVersion_ = object.PoseVersion();
  isResized_ = false;
  hasChanged_ = true;
  Take(collider_.WorldVolume());
}

void Shape::EndStep() {
  hasChanged_ = false;
  layerAtLastStep_ = layer_;
}

void Shape::Take(const Volume& volume) {
  enclosure_ = volume.Enclosure();
  isSomewhere_ = IsFinite(enclosure_.Size());
  // The geom and placed_ stay as they were, still matching each other, so the comparisons below
  // hold once the volume is finite again.
  if (!isSomewhere_) return;
  // Most shapes only move, and the geometry library works out a turn's matrix each time it is given one: a size and a
  // turn are handed over when they differ from those it has.
  const bool isNew = !geom_;
  if (isNew) geom_ = MakeGeom(volume.kind);
  if (isNew || volume.halfSize != placed_.halfSize || volume.radius != placed_.radius) Resize(geom_.get(), volume);
  if (isNew || volume.rotation != placed_.rotation) {
    const dQuaternion rotation{volume.rotation.w, volume.rotation.x, volume.rotation.y, volume.rotation.z};
    dGeomSetQuaternion(geom_.get(), rotation);
  }
  dGeomSetPosition(geom_.get(), volume.center.x, volume.center.y, volume.center.z);
  placed_ = volume;
}

// The enclosures rule out distant pairs before ODE is asked. A shape that is somewhere has been
// through Take and so has a geom.
std::optional<Touch> Shape::Meet(const Shape& other) const {
  if (!isSomewhere_ || !other.isSomewhere_ || !enclosure_.Overlaps(other.enclosure_)) return std::nullopt;
  return Collide(geom_, other.geom_);
}

// Link enters each shape in the other's list, so either list can answer. The comparison is strict,
// so the call swaps sides at most once.
bool Shape::IsLinkedTo(const Shape& other) const {
  // The wall is linked to a whole crowd, and each of the crowd to few.
  if (other.links_.size() < links_.size()) return other.IsLinkedTo(*this);
  return std::ranges::find(links_, &other) != links_.end();
}

// The lists hold bare pointers: a shape must be unlinked before it is destroyed, or a later one at
// its address would seem linked.
void Shape::Link(Shape& other) {
  links_.push_back(&other);
  other.links_.push_back(this);
}

void Shape::Unlink(Shape& other) {
  std::erase(links_, &other);
  std::erase(other.links_, this);
}

bool Shape::Holds(Vec3 point) const {
  const int kind = dGeomGetClass(geom_.get());
  const auto depthAt = kind == dBoxClass      ? dGeomBoxPointDepth
                       : kind == dSphereClass ? dGeomSpherePointDepth
                                              : dGeomCapsulePointDepth;
  return depthAt(geom_.get(), point.x, point.y, point.z) >= 0;
}

RayProbe::RayProbe(Vec3 origin, Vec3 direction, float length) : origin_(origin) {
  const Vec3 unit = Normalized(direction);
  // Leaves geom_ null, which Enter takes as a ray that meets nothing. Written this way round, the
  // length test also turns away NaN.
  if (!IsFinite(origin) || !IsFinite(unit) || IsZero(unit) || !(length > 0)) return;
  geom_.reset(dCreateRay(nullptr, std::min(length, kLongestRay)));
  dGeomRaySet(geom_.get(), origin.x, origin.y, origin.z, unit.x, unit.y, unit.z);
}

std::optional<Touch> RayProbe::Enter(const Shape& shape) const {
  if (!geom_ || !shape.isSomewhere_) return std::nullopt;
  const auto touch = Collide(geom_, shape.geom_);
  // A shape that already holds the origin, even on its surface, is not entered by the ray.
  return touch && !shape.Holds(origin_) ? touch : std::nullopt;
}
