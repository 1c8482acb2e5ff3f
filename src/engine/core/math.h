#pragma once

#include <glm/gtc/quaternion.hpp>
#include <string>

/// Space is left-handed: x right, y up, z forward. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Screen points are pixels of this virtual screen, from its bottom left corner, whatever the window's size.
inline constexpr Vec2 kScreenSize{1080, 1920};

/// A vector shorter than 1e-5 has no direction.
bool IsZero(Vec3 vector);
/// Zero for a vector without direction.
Vec3 Normalized(Vec3 vector);
/// 0 when either vector is too short to tell.
float AngleBetween(Vec3 first, Vec3 second);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Runs from 0 up to `length` and back again as `time` grows.
float PingPong(float time, float length);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 angles);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// The shortest turn that carries the direction `from` onto `to`.
Quat FromToRotation(Vec3 from, Vec3 to);
/// Points the z axis along `forward`, with the y axis as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// "(x, y, z)" with two decimals, for the log.
std::string ToString(Vec3 vector);

/// Rotation, scale and shear, followed by a move.
struct Affine {
  glm::mat3 basis{1};
  Vec3 origin;

  Vec3 Apply(Vec3 point) const { return basis * point + origin; }
  /// A transform that flattens space cannot be undone.
  bool IsInvertible() const;
  Vec3 Undo(Vec3 point) const { return IsInvertible() ? glm::inverse(basis) * (point - origin) : Vec3(); }
};

struct Rect {
  Vec2 min;
  Vec2 size;

  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size * 0.5f; }
  bool Contains(Vec2 point) const;
  /// Has no area when the two do not overlap.
  Rect Intersection(const Rect& other) const;
  bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
  bool operator==(const Rect&) const = default;
};
