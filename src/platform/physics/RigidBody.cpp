/*
 * Couples a node to a Bullet rigid body whose shape is a compound of the node's collider shapes.
 * The setters for mass, gravity, kinematic and frozen rotation just record the value and raise
 * settingsChanged_; Rebuild later hands them to Bullet together with the shapes, and NeedsRebuild
 * tells when that is due. Velocity skips this path and goes straight to the Bullet body.
 */
#include "platform/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

// Bullet takes a body without mass for a static one.
constexpr float kLeastMass = 1e-6f;

}  // namespace

RigidBody::RigidBody() : shape_(std::make_unique<btCompoundShape>(false)) {
  body_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass_, nullptr, shape_.get()));
  // The pointer is stored as a Component*, so whoever reads it back must cast the void* to
  // Component*, not to RigidBody*.
  body_->setUserPointer(static_cast<Component*>(this));
  // Bullet does not wake a sleeping body when a static collider under it moves away, so bodies never sleep.
  body_->setActivationState(DISABLE_DEACTIVATION);
}

RigidBody::~RigidBody() {
  // The slot starts at -1, so a body whose OnCreate never ran has no world to leave.
  if (slot_ >= 0) GetScene().Physics().Remove(*this);
}

void RigidBody::Describe(Fields<RigidBody>& fields) {
  fields.Field("Mass", &RigidBody::mass_)
      .Field("IsKinematic", &RigidBody::isKinematic_)
      .Field("UseGravity", &RigidBody::useGravity_)
      .Field("FreezeRotation", &RigidBody::freezeRotation_);
}

void RigidBody::OnCreate() { GetScene().Physics().Add(*this); }

Vec3 RigidBody::Velocity() const { return ToVec3(body_->getLinearVelocity()); }

void RigidBody::SetVelocity(Vec3 velocity) { body_->setLinearVelocity(ToBullet(velocity)); }

void RigidBody::SetIsKinematic(bool isKinematic) {
  if (isKinematic == isKinematic_) return;
  isKinematic_ = isKinematic;
  settingsChanged_ = true;
}

void RigidBody::SetUseGravity(bool useGravity) {
  if (useGravity == useGravity_) return;
  useGravity_ = useGravity;
  settingsChanged_ = true;
}

void RigidBody::SetFreezeRotation(bool freezeRotation) {
  if (freezeRotation == freezeRotation_) return;
  freezeRotation_ = freezeRotation;
  settingsChanged_ = true;
}

void RigidBody::SetMass(float mass) {
  if (mass == mass_) return;
  mass_ = mass;
  settingsChanged_ = true;
}

bool RigidBody::NeedsRebuild(glm::vec3 scale) const {
  if (settingsChanged_ || scale != shapeScale_) return true;
  // A collider switched on or off since the last build counts; a disabled one that is already left
  // out does not, however stale its shape.
  return std::any_of(colliders_.begin(), colliders_.end(), [scale](const Collider* collider) {
    return collider->Enabled() != collider->inBody_ || (collider->inBody_ && collider->ShapeIsStale(scale));
  });
}

// Taking children from the end spares Bullet from moving others into the gap. The raised flag
// forces a rebuild even if settings and scale stay the same.
void RigidBody::DropShapes() {
  while (shape_->getNumChildShapes() > 0) shape_->removeChildShapeByIndex(shape_->getNumChildShapes() - 1);
  for (Collider* collider : colliders_) collider->inBody_ = false;
  settingsChanged_ = true;
}

void RigidBody::Rebuild(glm::vec3 scale) {
  DropShapes();
  for (Collider* collider : colliders_) {
    if (!collider->Enabled()) continue;
    if (collider->ShapeIsStale(scale)) collider->RebuildShape(scale);
    collider->inBody_ = true;
    // The child shape is already built at this scale, but its offset is not: a center of (0, 1, 0)
    // at scale 2 goes to (0, 2, 0).
    const btTransform placement(btQuaternion::getIdentity(), ToBullet(scale * ToGlm(collider->Center())));
    shape_->addChildShape(placement, collider->shape_.get());
  }
  shapeScale_ = scale;
  settingsChanged_ = false;

  if (isKinematic_) {
    body_->setMassProps(0, btVector3(0, 0, 0));
  } else {
    const float mass = std::max(mass_, kLeastMass);
    btVector3 inertia(0, 0, 0);
    // Inertia comes from the finished compound, so the children must be in place before this.
    shape_->calculateLocalInertia(mass, inertia);
    body_->setMassProps(mass, inertia);
  }
  // setMassProps marks a massless body static; a kinematic one is not.
  int flags =
      body_->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body_->setCollisionFlags(flags);
  body_->updateInertiaTensor();

  body_->setAngularFactor(freezeRotation_ ? 0 : 1);
  // A zero angular factor stops new spin from contacts but leaves the spin the body already has.
  if (freezeRotation_) body_->setAngularVelocity(btVector3(0, 0, 0));
  // Bullet gives world gravity to every body it adds unless told not to.
  if (useGravity_) {
    body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  } else {
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // The flag keeps the world from setting gravity on the body, but would leave in force what an
    // earlier stay in the world gave it.
    body_->setGravity(btVector3(0, 0, 0));
  }
}

}  // namespace platform
