#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace platform {

/// An axis-aligned box.
struct Bounds {
  glm::vec3 min{0};
  glm::vec3 max{0};

  static Bounds FromCenterSize(glm::vec3 center, glm::vec3 size) {
    return {center - size * 0.5f, center + size * 0.5f};
  }

  glm::vec3 Center() const { return (min + max) * 0.5f; }
  /// Half the size along each axis.
  glm::vec3 Extents() const { return (max - min) * 0.5f; }

  /// The smallest axis-aligned box around this box carried through `matrix` (rotation, scale and translation).
  Bounds Transformed(const glm::mat4& matrix) const;
};

}  // namespace platform
