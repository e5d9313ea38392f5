#include "ui/Star.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

void Star::OnCreate() { axis = {0, 0, 1}; }

void Star::OnUpdate() {
  platform::Node& node = GetNode();
  const float degrees = GetScene().DeltaTime() * speed;
  // Turning in the node's own frame: the step multiplies on the right of its rotation.
  const glm::quat step = glm::angleAxis(glm::radians(degrees), glm::vec3(axis.x, axis.y, axis.z));
  node.SetLocalRotation(node.LocalRotation() * step);
}
