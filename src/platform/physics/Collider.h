#pragma once

#include <memory>

#include "platform/Vec3.h"
#include "platform/physics/Pose.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

class btCollisionObject;
class btCollisionShape;
struct btDbvtNode;

namespace platform {

class RigidBody;

/// Base of the shapes a node collides with. On a node without a rigid body it is a static collider that follows its
/// node; on a node with one, the body carries it. A disabled collider (the component's enabled flag), or one on a
/// node inactive in the scene, touches nothing. The node's scale scales the shape.
class Collider : public Component {
 public:
  using Kinds = KindList<Collider>;
  ~Collider() override;
  Collider(const Collider&) = delete;

  /// The shape's centre in the node's space, before the node's scale.
  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center);

  /// Joins the scene's physics world. A subclass that creates more must call this first.
  void OnCreate() override;

 protected:
  Collider();

  /// The shape at the node's world `scale`, centred on the origin.
  virtual std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const = 0;
  /// Subclasses call this when the size of their shape changes; it is rebuilt before the next physics step.
  void ShapeChanged();

  /// Declares the fields every collider has.
  template <class T>
  static void DescribeCollider(Fields<T>& fields) {
    fields.template Field<Vec3>("Center", &Collider::center_);
  }

 private:
  friend class PhysicsWorld;
  friend class RigidBody;

  /// Whether the shape must be made again: it was changed, or the node's world scale is new.
  bool ShapeIsStale(glm::vec3 scale) const;
  void EnabledChanged() override;
  /// Tells the physics world to look at this collider before the next step.
  void Touched();
  /// Makes the shape for the node's world `scale`. Only while no Bullet world or body holds the old one.
  void RebuildShape(glm::vec3 scale);

  Vec3 center_;
  std::unique_ptr<btCollisionShape> shape_;
  glm::vec3 shapeScale_{1};
  bool shapeChanged_ = true;

  // Kept by the physics world.
  std::unique_ptr<btCollisionObject> object_;  // the static collider, in the world while no body carries it
  RigidBody* body_ = nullptr;                  // the body that carries the shape, if any
  Pose pose_;                                  // the node's pose the object was last placed at
  btDbvtNode* placed_ = nullptr;               // its box among the world's static colliders, while it is one
  std::uint64_t nearStep_ = 0;                 // the last step a moving body came near it
  int slot_ = -1;                              // place in the world's list of colliders; -1 before creation
  int dirtySlot_ = -1;                         // place in the world's list of colliders to look at, if listed
  bool inWorld_ = false;                       // in the Bullet world, as a moving body is near
  bool inBody_ = false;                        // one of the shapes of its body's compound
};

}  // namespace platform
