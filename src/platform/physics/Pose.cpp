/*
 * Composes a node's world pose by walking its parents up to the root, and walks the same way over
 * the transform stamps to tell whether a pose taken earlier may be out of date.
 */
#include "platform/physics/Pose.h"

#include <LinearMath/btTransform.h>

#include "platform/physics/BulletMath.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

Pose LocalPose(const Node& node) {
  return {ToGlm(node.LocalPosition()), node.LocalRotation(), ToGlm(node.LocalScale())};
}

}  // namespace

Pose Pose::Of(const Node& node) {
  Pose pose = LocalPose(node);
  for (const Node* parent = node.Parent(); parent; parent = parent->Parent()) {
    const Pose up = LocalPose(*parent);
    if (up == Pose{}) continue;  // containers at the origin are common, and the scene's root is one
    // Goes through the parent's scale, rotation and position: x = 1 under a parent at x = 5 with
    // scale 2 lands at 5 + 2 * 1 = 7.
    pose.position = up.Apply(pose.position);
    pose.rotation = up.rotation * pose.rotation;
    pose.scale = up.scale * pose.scale;
  }
  return pose;
}

bool Pose::MovedSince(const Node& node, std::uint64_t stamp) {
  for (const Node* each = &node; each; each = each->Parent()) {
    if (each->TransformStamp() > stamp) return true;
  }
  return false;
}

btTransform Pose::At(glm::vec3 local) const { return btTransform(ToBullet(rotation), ToBullet(Apply(local))); }

}  // namespace platform
