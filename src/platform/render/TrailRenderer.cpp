/*
 * Binds a trail's fields to their names and gives its box from the start width alone, so changing
 * the time or the colours leaves the box as it is.
 */
#include "platform/render/TrailRenderer.h"

namespace platform {

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
  fields.Field("StartColor", &TrailRenderer::startColor_)
      .Field("EndColor", &TrailRenderer::endColor_)
      .Field("Time", &TrailRenderer::time_)
      .Field("StartWidth", &TrailRenderer::startWidth_)
      .Field("EndWidth", &TrailRenderer::endWidth_);
}

Bounds TrailRenderer::LocalBounds() const { return Bounds::FromCenterSize(glm::vec3(0), glm::vec3(startWidth_)); }

}  // namespace platform
