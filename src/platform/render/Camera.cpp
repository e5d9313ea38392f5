#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/Visibility.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneHost.h"

namespace platform {

Camera::~Camera() {
  if (registered_) GetScene().GetVisibility().Remove(*this);
}

void Camera::Describe(Fields<Camera>& fields) {
  fields.Field("FieldOfView", &Camera::fieldOfView_)
      .Field("NearClip", &Camera::nearClip_)
      .Field("FarClip", &Camera::farClip_)
      .Field("BackgroundColor", &Camera::backgroundColor_);
}

void Camera::OnCreate() {
  GetScene().GetVisibility().Add(*this);
  registered_ = true;
}

float Camera::Aspect() const {
  const PixelSize screen = Host().ScreenSize();
  return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

glm::mat4 Camera::ViewMatrix() const {
  const Vec3 position = GetNode().Position();
  // The inverse of the node's placement without its scale, so that a scaled rig does not distort the view.
  return glm::mat4_cast(glm::conjugate(GetNode().Rotation())) *
         glm::translate(glm::mat4(1), -glm::vec3(position.x, position.y, position.z));
}

glm::mat4 Camera::ProjectionMatrix() const {
  // Left-handed: camera space has +z ahead, as the world has +z forward.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView_), Aspect(), nearClip_, farClip_);
}

}  // namespace platform
