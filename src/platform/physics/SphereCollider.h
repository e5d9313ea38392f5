#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// A ball. An uneven node scale takes its largest axis.
class SphereCollider : public Collider {
 public:
  static void Describe(Fields<SphereCollider>& fields);

  /// The radius in the node's space, before the node's scale.
  float Radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace platform
