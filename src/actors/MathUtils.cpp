#include "actors/MathUtils.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

using platform::Vec3;

namespace {

constexpr float kGridStep = 5;
// Single-precision values for a 60° launch: 1 / cos, tan, sin and cos.
constexpr float kInverseCos60 = 2.0000002f;
constexpr float kTan60 = 1.7320509f;
constexpr float kSin60 = 0.86602545f;
constexpr float kCos60 = 0.49999997f;
constexpr float kDegreesPerRadian = 57.29578f;

/// Nearest whole number, ties to the even one (2.5 → 2, 3.5 → 4), as platforms stand on the grid.
float RoundToEven(float value) { return std::nearbyint(value); }

/// The unsigned angle between two directions in degrees, 0 when either has no length.
float AngleDegrees(Vec3 from, Vec3 to) {
  const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (lengths < 1e-15f) return 0;
  const float dot = from.x * to.x + from.y * to.y + from.z * to.z;
  return std::acos(std::clamp(dot / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
}

}  // namespace

Vec3 MathUtils::GetJumpVelocity(const platform::Node& transform, int direction) {
  const float gravity = transform.GetScene().Physics().Gravity().Magnitude();
  const Vec3 position = transform.Position();
  const Vec3 target{RoundToEven(position.x) + kGridStep * static_cast<float>(direction), position.y,
                    RoundToEven(position.z) + kGridStep};

  const Vec3 planarTarget{target.x, 0, target.z};
  const Vec3 planarPosition{position.x, 0, position.z};
  const float distance = Vec3::Distance(planarTarget, planarPosition);
  // Zero while the target keeps the launch height; kept so the formula holds for any target.
  const float yOffset = position.y - target.y;

  const float speed =
      kInverseCos60 * std::sqrt((gravity * 0.5f) * (distance * distance) / (distance * kTan60 + yOffset));
  const Vec3 launch{0, speed * kSin60, speed * kCos60};

  float angle = AngleDegrees({0, 0, 1}, planarTarget - planarPosition);
  if (!(target.x > position.x)) angle = -angle;
  const float radians = angle / kDegreesPerRadian;
  return {launch.z * std::sin(radians), launch.y, launch.z * std::cos(radians)};
}
