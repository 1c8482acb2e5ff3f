/*
 * Implements the vector, angle, rotation and rectangle helpers. The rotation builders lean on one
 * another: looking along a direction falls back on the shortest turn, which in turn goes through
 * the angle and axis form. Short vectors are caught by one shared test before anything is divided
 * by their length.
 */
#include "engine/core/math.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

float WrappedDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

// Expects a unit vector. The cross product with up shrinks to nothing for a nearly vertical
// direction, so forward takes over there.
Vec3 AnyPerpendicular(Vec3 direction) { return glm::cross(direction, std::abs(direction.y) < 0.9f ? kUp : kForward); }

}  // namespace

// Compares squares, 1e-5 squared being 1e-10. The negated test also makes a vector with a
// not-a-number count as zero.
bool IsZero(Vec3 vector) { return !(glm::dot(vector, vector) >= 1e-10f); }

Vec3 Normalized(Vec3 vector) { return IsZero(vector) ? Vec3() : vector / glm::length(vector); }

float AngleBetween(Vec3 first, Vec3 second) {
  const float lengths = std::sqrt(glm::dot(first, first) * glm::dot(second, second));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine just past 1, for which acos would give not-a-number.
  return glm::degrees(std::acos(std::clamp(glm::dot(first, second) / lengths, -1.0f, 1.0f)));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

float PingPong(float time, float length) {
  const float period = length * 2;
  // With length 2 the period is 4: time 5 leaves 1 and gives 2 - |1 - 2| = 1. Because of the
  // floor, time -1 leaves 3 and also gives 1.
  return length - std::abs(std::clamp(time - std::floor(time / period) * period, 0.0f, period) - length);
}

Quat FromEuler(Vec3 angles) {
  // Most turns are about one axis, and animation asks for hundreds a frame: a turn of no angle is left out, which
  // changes nothing but the sign of a zero.
  Quat turn;
  // The right factor of a quaternion product acts first, so y * x * z turns about z first.
  if (angles.y != 0) turn = glm::angleAxis(glm::radians(angles.y), kUp);
  if (angles.x != 0) turn = turn * glm::angleAxis(glm::radians(angles.x), kRight);
  if (angles.z != 0) turn = turn * glm::angleAxis(glm::radians(angles.z), kForward);
  return turn;
}

// Reads the angles off the turned axes. Both `right.y` and `up.y` carry the cosine of the pitch as
// a factor, which cancels in atan2 but vanishes when looking straight up or down.
Vec3 ToEuler(Quat rotation) {
  const Vec3 right = rotation * kRight;
  const Vec3 up = rotation * kUp;
  const Vec3 forward = rotation * kForward;
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll turn about one axis: all of it counts as yaw.
  if (level < 1e-4f) return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)), WrappedDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float angle, Vec3 axis) {
  return IsZero(axis) ? Quat() : glm::angleAxis(glm::radians(angle), Normalized(axis));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  if (IsZero(from) || IsZero(to)) return {};
  const Vec3 start = Normalized(from);
  const Vec3 end = Normalized(to);
  const Vec3 axis = glm::cross(start, end);
  // Unlike acos, atan2 stays accurate near 0 and 180 degrees.
  const float angle = glm::degrees(std::atan2(glm::length(axis), glm::dot(start, end)));
  // Opposite directions have no cross product, and any perpendicular axis serves for their half
  // turn.
  return AngleAxis(angle, IsZero(axis) ? AnyPerpendicular(start) : axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  const Vec3 x = Normalized(glm::cross(up, z));
  // With `forward` along `up` there is no sideways axis to build from, so the roll is left to the
  // shortest turn.
  if (IsZero(x)) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

std::string ToString(Vec3 vector) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z); }

// The bound is tiny so that small scales still pass: 1e-6 on each axis has a determinant of 1e-18.
bool Affine::IsInvertible() const { return std::abs(glm::determinant(basis)) > 1e-20f; }

bool Rect::Contains(Vec2 point) const {
  // The upper edges are left out, so a point on the border of two adjoining rectangles lies in
  // only one.
  return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 corner = glm::max(min, other.min);
  // Spans 0 to 2 and 5 to 6 give corner 5 and size 2 - 5 = -3, which is raised to 0.
  return {corner, glm::max(glm::min(Max(), other.Max()) - corner, Vec2())};
}
