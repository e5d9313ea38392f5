#pragma once

#include <cmath>

namespace platform {

/// A position or direction in world units: x to the right, y up, z forward.
struct Vec3 {
  float x = 0, y = 0, z = 0;

  /// Two points closer than this count as the same point.
  static constexpr float kEqualityDistance = 0.00001f;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  Vec3& operator-=(Vec3 o) { return *this = *this - o; }

  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }

  friend bool operator==(Vec3 a, Vec3 b) { return (a - b).SqrMagnitude() < kEqualityDistance * kEqualityDistance; }

  static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }

  /// A step from `from` toward `to` of at most `maxDistance`, landing exactly on `to` when it is nearer.
  static Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const Vec3 delta = to - from;
    const float distance = delta.Magnitude();
    if (distance <= maxDistance || distance == 0) return to;
    return from + delta / distance * maxDistance;
  }

  /// The point halfway between `a` and `b`.
  static constexpr Vec3 Midpoint(Vec3 a, Vec3 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

}  // namespace platform
