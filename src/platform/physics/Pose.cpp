#include "platform/physics/Pose.h"

#include "platform/physics/BulletMath.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

Pose LocalPose(const Node& node) { return {ToGlm(node.LocalPosition()), node.LocalRotation(), ToGlm(node.LocalScale())}; }

}  // namespace

Pose Pose::Of(const Node& node) {
  Pose pose = LocalPose(node);
  for (const Node* parent = node.Parent(); parent; parent = parent->Parent()) {
    const Pose up = LocalPose(*parent);
    pose.position = up.Apply(pose.position);
    pose.rotation = up.rotation * pose.rotation;
    pose.scale = up.scale * pose.scale;
  }
  return pose;
}

btTransform Pose::At(glm::vec3 local) const { return btTransform(ToBullet(rotation), ToBullet(Apply(local))); }

}  // namespace platform
