#pragma once

#include <array>
#include <glm/mat4x4.hpp>

#include "platform/render/Bounds.h"

namespace platform {

/// The six planes that bound what a camera sees, each facing inward.
class Frustum {
 public:
  /// The frustum of a view-projection matrix whose clip depth runs from -w to w (OpenGL's convention).
  static Frustum FromViewProjection(const glm::mat4& viewProjection);

  /// The box is at least partly inside. Boxes just outside a corner may count as inside, never the reverse.
  bool Intersects(const Bounds& bounds) const;

 private:
  // The six planes by component, padded to eight with planes that everything is inside of, so that the test can
  // run on all of them at once: x, y, z of the unit normal pointing inside, and the distance.
  static constexpr int kLanes = 8;
  alignas(32) std::array<float, kLanes> x_{}, y_{}, z_{}, w_{};
};

}  // namespace platform
