#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace platform {

Collider::Collider() : object_(std::make_unique<btCollisionObject>()) {
  object_->setUserPointer(static_cast<Component*>(this));
  // Static objects sleep, so that Bullet leaves their bounds alone unless the world moves them.
  object_->setActivationState(ISLAND_SLEEPING);
}

Collider::~Collider() {
  if (slot_ >= 0) GetScene().Physics().Remove(*this);
}

void Collider::OnCreate() { GetScene().Physics().Add(*this); }

void Collider::SetCenter(Vec3 center) {
  center_ = center;
  ShapeChanged();  // where the shape sits is placed with it
}

void Collider::ShapeChanged() {
  shapeChanged_ = true;
  Touched();
}

void Collider::EnabledChanged() { Touched(); }

void Collider::Touched() {
  if (slot_ >= 0) GetScene().Physics().Look(*this);
}

bool Collider::ShapeIsStale(glm::vec3 scale) const { return shapeChanged_ || !shape_ || scale != shapeScale_; }

void Collider::RebuildShape(glm::vec3 scale) {
  shape_ = MakeShape(glm::abs(scale));
  object_->setCollisionShape(shape_.get());
  shapeScale_ = scale;
  shapeChanged_ = false;
}

}  // namespace platform
