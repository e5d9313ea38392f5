#include "platform/render/Frustum.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace platform {

Frustum Frustum::FromViewProjection(const glm::mat4& viewProjection) {
  // A point is inside when -w <= x, y, z <= w in clip space; each inequality is a plane made of the matrix's rows.
  const glm::mat4 rows = glm::transpose(viewProjection);
  Frustum frustum;
  for (Planes& group : frustum.groups_) {
    group.x = group.y = group.z = group.reachX = group.reachY = group.reachZ = Lanes{};
    group.w = Lanes{1, 1, 1, 1};
  }
  for (int i = 0; i < 6; ++i) {
    const glm::vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
    const float length = glm::length(glm::vec3(plane));
    Planes& group = frustum.groups_[i / kLanes];
    const int lane = i % kLanes;
    group.x[lane] = plane.x / length;
    group.y[lane] = plane.y / length;
    group.z[lane] = plane.z / length;
    group.w[lane] = plane.w / length;
    group.reachX[lane] = std::fabs(group.x[lane]);
    group.reachY[lane] = std::fabs(group.y[lane]);
    group.reachZ[lane] = std::fabs(group.z[lane]);
  }
  return frustum;
}

Frustum::Overlap Frustum::Classify(const Bounds& bounds) const {
  using Mask = int __attribute__((vector_size(16)));
  const float cx = (bounds.min.x + bounds.max.x) * 0.5f, ex = (bounds.max.x - bounds.min.x) * 0.5f;
  const float cy = (bounds.min.y + bounds.max.y) * 0.5f, ey = (bounds.max.y - bounds.min.y) * 0.5f;
  const float cz = (bounds.min.z + bounds.max.z) * 0.5f, ez = (bounds.max.z - bounds.min.z) * 0.5f;
  // Outside a plane when even the box's corner furthest along the plane's normal is behind it, across it when the
  // nearest corner is; four planes at a time, with no branch until the end.
  Mask outside{};
  Mask across{};
  for (const Planes& group : groups_) {
    const Lanes centre = group.x * cx + group.y * cy + group.z * cz + group.w;
    const Lanes reach = group.reachX * ex + group.reachY * ey + group.reachZ * ez;
    outside |= centre + reach < 0;
    across |= centre - reach < 0;
  }
  if ((outside[0] | outside[1] | outside[2] | outside[3]) != 0) return Overlap::kOutside;
  return (across[0] | across[1] | across[2] | across[3]) != 0 ? Overlap::kPartly : Overlap::kInside;
}

}  // namespace platform
