#pragma once

#include <glm/mat4x4.hpp>

#include "platform/Color.h"
#include "platform/geometry/Frustum.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {

/// A perspective camera. It looks along its node's +z with +y up, and takes its aspect from the engine's screen
/// size. Only an enabled camera on an active node sees anything.
class Camera : public Component {
 public:
  Camera() = default;
  Camera(const Camera&) = delete;  // the visibility pass keeps the address
  ~Camera() override;

  static void Describe(Fields<Camera>& fields);

  /// Vertical field of view in degrees.
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float NearClip() const { return nearClip_; }
  void SetNearClip(float distance) { nearClip_ = distance; }
  float FarClip() const { return farClip_; }
  void SetFarClip(float distance) { farClip_ = distance; }
  /// What the screen is cleared to before the scene is drawn.
  Color BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }

  /// Screen width over height.
  float Aspect() const;
  /// World to camera space: +x right, +y up, +z ahead.
  glm::mat4 ViewMatrix() const;
  /// Camera space to OpenGL clip space (depth from -1 at the near plane to 1 at the far plane).
  glm::mat4 ProjectionMatrix() const;
  glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
  Frustum ViewFrustum() const { return Frustum::FromViewProjection(ViewProjection()); }

  /// Joins the scene's visibility pass.
  void OnCreate() override;

 private:
  float fieldOfView_ = 60;
  float nearClip_ = 0.3f;
  float farClip_ = 1000;
  Color backgroundColor_{0, 0, 0, 1};
  bool registered_ = false;
};

}  // namespace platform
