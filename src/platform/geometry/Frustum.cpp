#include "platform/geometry/Frustum.h"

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

}  // namespace platform
