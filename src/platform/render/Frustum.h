#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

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
  std::array<glm::vec4, 6> planes_{};  // xyz: unit normal pointing inside, w: distance
};

}  // namespace platform
