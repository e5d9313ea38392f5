#pragma once

#include <glm/mat4x4.hpp>

#include "platform/render/Bounds.h"

namespace platform {

/// The six planes that bound what a camera sees, each facing inward.
class Frustum {
 public:
  /// The frustum of a view-projection matrix whose clip depth runs from -w to w (OpenGL's convention).
  static Frustum FromViewProjection(const glm::mat4& viewProjection);

  enum class Overlap { kOutside, kPartly, kInside };

  /// Where the box lies: wholly outside, partly inside or wholly inside. Boxes just outside a corner may count as partly
  /// inside, never the reverse; a box counts as wholly inside only when it is.
  Overlap Classify(const Bounds& bounds) const;
  /// The box is at least partly inside, as Classify counts it.
  bool Intersects(const Bounds& bounds) const { return Classify(bounds) != Overlap::kOutside; }

 private:
  // Four planes side by side in one register: the compilers turn arithmetic on these into packed instructions (and
  // into plain ones where the target has none).
  using Lanes = float __attribute__((vector_size(16)));
  static constexpr int kLanes = 4;
  static constexpr int kGroups = 2;

  // The six planes by component, in two groups of four, padded with planes that everything is inside of: x, y, z of
  // the unit normal pointing inside, the distance, and the normal's absolute values (how far a box reaches along it).
  struct Planes {
    Lanes x, y, z, w, reachX, reachY, reachZ;
  };
  Planes groups_[kGroups];
};

}  // namespace platform
