/*
 * Advances its node's local z by speed times the scene's frame time, leaving x and y alone.
 */
#include "lane/Dolly.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace lane {

void Dolly::OnUpdate() {
  platform::Node& node = GetNode();
  platform::Vec3 position = node.LocalPosition();
  position.z += speed_ * GetScene().DeltaTime();
  node.SetLocalPosition(position);
}

}  // namespace lane
