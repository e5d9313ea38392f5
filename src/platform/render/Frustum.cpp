#include "platform/render/Frustum.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace platform {

Frustum Frustum::FromViewProjection(const glm::mat4& viewProjection) {
  // A point is inside when -w <= x, y, z <= w in clip space; each inequality is a plane made of the matrix's rows.
  const glm::mat4 rows = glm::transpose(viewProjection);
  Frustum frustum;
  frustum.w_.fill(1);
  for (int i = 0; i < 6; ++i) {
    const glm::vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
    const float length = glm::length(glm::vec3(plane));
    frustum.x_[i] = plane.x / length;
    frustum.y_[i] = plane.y / length;
    frustum.z_[i] = plane.z / length;
    frustum.w_[i] = plane.w / length;
  }
  return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
  // Plain arithmetic: this runs for every renderer and camera each frame.
  const float cx = (bounds.min.x + bounds.max.x) * 0.5f, ex = (bounds.max.x - bounds.min.x) * 0.5f;
  const float cy = (bounds.min.y + bounds.max.y) * 0.5f, ey = (bounds.max.y - bounds.min.y) * 0.5f;
  const float cz = (bounds.min.z + bounds.max.z) * 0.5f, ez = (bounds.max.z - bounds.min.z) * 0.5f;
  // Outside a plane when even the box's corner furthest along the plane's normal is behind it. No early exit:
  // without branches the compiler tests all the planes side by side.
  int outside = 0;
  for (int i = 0; i < kLanes; ++i) {
    const float reach = std::fabs(x_[i]) * ex + std::fabs(y_[i]) * ey + std::fabs(z_[i]) * ez;
    outside |= x_[i] * cx + y_[i] * cy + z_[i] * cz + w_[i] + reach < 0;
  }
  return outside == 0;
}

}  // namespace platform
