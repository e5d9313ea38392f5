#include "platform/render/Frustum.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace platform {

Frustum Frustum::FromViewProjection(const glm::mat4& viewProjection) {
  // A point is inside when -w <= x, y, z <= w in clip space; each inequality is a plane made of the matrix's rows.
  const glm::mat4 rows = glm::transpose(viewProjection);
  Frustum frustum;
  for (int axis = 0; axis < 3; ++axis) {
    frustum.planes_[axis * 2] = rows[3] + rows[axis];
    frustum.planes_[axis * 2 + 1] = rows[3] - rows[axis];
  }
  for (glm::vec4& plane : frustum.planes_) plane /= glm::length(glm::vec3(plane));
  return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
  // Plain arithmetic: this runs for every renderer and camera each frame.
  const float cx = (bounds.min.x + bounds.max.x) * 0.5f, ex = (bounds.max.x - bounds.min.x) * 0.5f;
  const float cy = (bounds.min.y + bounds.max.y) * 0.5f, ey = (bounds.max.y - bounds.min.y) * 0.5f;
  const float cz = (bounds.min.z + bounds.max.z) * 0.5f, ez = (bounds.max.z - bounds.min.z) * 0.5f;
  for (const glm::vec4& p : planes_) {
    // The box's corner furthest along the plane's normal is behind the plane: all of the box is outside.
    const float reach = std::fabs(p.x) * ex + std::fabs(p.y) * ey + std::fabs(p.z) * ez;
    if (p.x * cx + p.y * cy + p.z * cz + p.w + reach < 0) return false;
  }
  return true;
}

}  // namespace platform
