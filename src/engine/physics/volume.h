#pragma once

#include <cmath>

#include "engine/core/math.h"

inline bool IsFinite(Vec3 vector) { return std::isfinite(vector.x + vector.y + vector.z); }

/// A box along the world's axes.
struct Bounds {
  Vec3 min;
  Vec3 max;

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Overlaps(const Bounds& other) const {
    // Without short cuts: in a crowd these branches cannot be predicted.
    return (min.x <= other.max.x) & (other.min.x <= max.x) & (min.y <= other.max.y) & (other.min.y <= max.y) &
           (min.z <= other.max.z) & (other.min.z <= max.z);
  }
};

/// A collider as it stands in the world: everything within `radius` of a core box. A box has no radius, the core of a
/// sphere is a point, and that of a capsule is a line along its z axis.
struct Volume {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Box;
  Vec3 center;
  Quat rotation;
  Vec3 halfSize;
  float radius = 0;

  Bounds Enclosure() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach = glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * halfSize + radius;
    return {center - reach, center + reach};
  }
};
