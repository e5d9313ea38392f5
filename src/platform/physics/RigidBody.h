#pragma once

#include <memory>
#include <vector>

#include "platform/Vec3.h"
#include "platform/physics/Pose.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

class btCompoundShape;
class btRigidBody;

namespace platform {

class Collider;

/// Moves its node by physics: the enabled colliders on the node become the body's shape, and after each physics step
/// the node takes the body's position (and rotation, unless frozen). A kinematic body instead follows its node and
/// pushes dynamic bodies out of its way. Writing the node's position moves the body before the next step. The body
/// can be added and removed at run time; once it is gone, its node's colliders are static again. A body without an
/// enabled collider still moves, touching nothing.
class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;
  RigidBody(const RigidBody&) = delete;

  static void Describe(Fields<RigidBody>& fields);

  /// Linear velocity in units per second. A kinematic body's is the one its node's moves give it.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  /// A kinematic body is moved only by its node and is not pushed by contacts.
  bool IsKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool isKinematic);
  /// Whether the world's gravity pulls the body.
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  /// A body with frozen rotation keeps its node's rotation whatever hits it.
  bool FreezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freezeRotation);
  float Mass() const { return mass_; }
  void SetMass(float mass);

  /// Joins the scene's physics world.
  void OnCreate() override;

 private:
  friend class PhysicsWorld;

  /// Makes the body's shape from its node's enabled colliders at the node's world `scale` and applies the settings.
  /// Only while the body is out of the Bullet world.
  void Rebuild(glm::vec3 scale);
  /// The body must be rebuilt before it next goes into the world: its settings or its colliders changed.
  bool NeedsRebuild(glm::vec3 scale) const;
  /// Empties the body's shape at once, for a collider that is going away. Only while out of the Bullet world.
  void DropShapes();

  bool isKinematic_ = false;
  bool useGravity_ = true;
  bool freezeRotation_ = false;
  float mass_ = 1;

  std::unique_ptr<btCompoundShape> shape_;
  std::unique_ptr<btRigidBody> body_;
  // Kept by the physics world.
  std::vector<Collider*> colliders_;  // the created colliders on the node, in creation order
  glm::vec3 shapeScale_{1};
  Pose pose_;                   // the node's pose the body was last placed at or wrote
  std::uint64_t syncedAt_ = 0;  // the transform stamp when pose_ was taken
  int slot_ = -1;
  bool inWorld_ = false;
  bool settingsChanged_ = true;
};

}  // namespace platform
