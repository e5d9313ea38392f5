#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

class btTransform;

namespace platform {

class Node;

/// Where a node stands in the world as the physics world sees it: position, rotation and scale. Compared exactly,
/// so that any write to a transform on the way up to the root counts as a move.
struct Pose {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};

  /// Composes the local transforms from `node` up to the root. Scales multiply axis by axis, which is exact unless
  /// a rotated node sits under an unevenly scaled parent (a shear, which no collider can take).
  static Pose Of(const Node& node);
  /// Whether a transform from `node` up to the root changed after Node::LatestTransformStamp() gave `stamp`.
  static bool MovedSince(const Node& node, std::uint64_t stamp);

  /// The world point of `local`, a point in the node's space.
  glm::vec3 Apply(glm::vec3 local) const { return position + rotation * (scale * local); }
  /// The Bullet transform that puts the node's point `local` where this pose puts it, turned as the node is.
  btTransform At(glm::vec3 local) const;

  friend bool operator==(const Pose&, const Pose&) = default;
};

}  // namespace platform
