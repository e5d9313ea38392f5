#include "platform/geometry/Bounds.h"

#include <cmath>

namespace platform {

Bounds Bounds::Transformed(const glm::mat4& m) const {
  // The centre moves with the matrix; the half-size along each world axis is the sum of the absolute projections
  // of the box's own half-size axes, which gives the tight box without visiting the eight corners. Plain
  // arithmetic, as this runs for every renderer each frame.
  const glm::vec3 c = Center();
  const glm::vec3 e = Extents();
  glm::vec3 center, extents;
  for (int row = 0; row < 3; ++row) {
    center[row] = m[0][row] * c.x + m[1][row] * c.y + m[2][row] * c.z + m[3][row];
    extents[row] = std::fabs(m[0][row]) * e.x + std::fabs(m[1][row]) * e.y + std::fabs(m[2][row]) * e.z;
  }
  return {center - extents, center + extents};
}

}  // namespace platform
