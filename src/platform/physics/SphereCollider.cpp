/*
 * Turns a radius and the node's scale into a Bullet sphere.
 */
#include "platform/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace platform {

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
  DescribeCollider(fields);
  fields.Field("Radius", &SphereCollider::radius_);
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(glm::vec3 scale) const {
  // A radius of 0.5 at scale (1, 3, 2) gives 1.5; a radius of -0.5 gives the same.
  return std::make_unique<btSphereShape>(std::abs(radius_) * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace platform
