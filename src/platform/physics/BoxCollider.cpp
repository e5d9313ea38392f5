#include "platform/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>

#include "platform/physics/BulletMath.h"

namespace platform {

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
  DescribeCollider(fields);
  fields.Field("Size", &BoxCollider::size_);
}

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(glm::vec3 scale) const {
  const glm::vec3 halfExtents = glm::abs(ToGlm(size_)) * scale * 0.5f;
  auto box = std::make_unique<btBoxShape>(ToBullet(halfExtents));
  // Bullet keeps the margin inside the half extents; a box thinner than two margins needs a thinner one.
  const float thinnest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
  if (thinnest < box->getMargin()) box->setMargin(thinnest);
  return box;
}

}  // namespace platform
