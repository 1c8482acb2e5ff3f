#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/roster.h"
#include "engine/physics/collider.h"

struct dxGeom;

struct GeomDeleter {
  void operator()(dxGeom* geom) const;
};
using Geom = std::unique_ptr<dxGeom, GeomDeleter>;

/// Shapes and rays can be used while one of these exists.
struct GeometryLibrary {
  GeometryLibrary();
  GeometryLibrary(const GeometryLibrary&) = delete;
  ~GeometryLibrary();
};

/// Where a shape meets another or a ray.
struct Touch {
  Vec3 point;
  /// Points away from the other shape, or from the surface that the ray hit.
  Vec3 normal;
  /// How deep the shapes overlap, or how far the ray went.
  float depth = 0;
};

/// One run of a collider, from its enabling to its disabling, as ODE sees it. Contacts hold on to shapes and not to
/// colliders, so those of a pooled object's earlier use can never be taken for its present ones.
///
/// All calls into ODE are in this class and `RayProbe`: it aborts on a negative size or a zero direction.
class Shape : public std::enable_shared_from_this<Shape> {
 public:
  explicit Shape(Collider& collider);

  /// The live shapes, oldest first.
  static Roster<Shape>& All();
  bool IsLive() const { return seat_.IsTaken(); }
  void Retire() { seat_.Leave(); }

  /// Only while it is live.
  Collider& Owner() const { return collider_; }
  /// Grows with each shape made, and so orders contacts whatever the addresses.
  std::uint64_t Serial() const { return serial_; }

  void NoteResized() { isResized_ = true; }
  /// Catches up with its collider and object.
  void Sync();
  /// Whether it is new, or has another volume or layer than at the end of the last step.
  bool HasChanged() const { return hasChanged_; }
  void EndStep();

  int Layer() const { return layer_; }
  /// None for a shape that is new in this step.
  std::optional<int> LayerAtLastStep() const { return layerAtLastStep_; }
  /// A shape whose pose or size is not finite is nowhere, and meets nothing.
  bool IsSomewhere() const { return isSomewhere_; }
  const Bounds& Enclosure() const { return enclosure_; }

  std::optional<Touch> Meet(const Shape& other) const;

  /// Two shapes are linked while there is a contact between them.
  bool IsLinkedTo(const Shape& other) const;
  void Link(Shape& other);
  void Unlink(Shape& other);

 private:
  friend class RayProbe;

  void Take(const Volume& volume);
  bool Holds(Vec3 point) const;

  Collider& collider_;
  std::uint64_t serial_;
  Geom geom_;
  /// What `geom_` was last given.
  Volume placed_;
  Bounds enclosure_;
  std::vector<const Shape*> links_;
  std::uint32_t poseVersion_ = 0;
  int layer_ = 0;
  std::optional<int> layerAtLastStep_;
  bool isResized_ = true;
  bool hasChanged_ = true;
  bool isSomewhere_ = false;
  Roster<Shape>::Seat seat_;
};

/// A ray to try against shapes. One that has no direction or length, or is not finite, enters none.
class RayProbe {
 public:
  RayProbe(Vec3 origin, Vec3 direction, float length);

  std::optional<Touch> Enter(const Shape& shape) const;

 private:
  Vec3 origin_;
  Geom geom_;
};
