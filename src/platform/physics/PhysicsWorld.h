#pragma once

#include <memory>
#include <vector>

#include "platform/Vec3.h"
#include "platform/physics/ContactTracker.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneSystem.h"

namespace platform {

class Collider;
class MoveLog;
class Node;
class RigidBody;
struct Pose;

/// The rigid-body world of one scene: one Bullet world holding the colliders and bodies of the nodes active in the
/// scene. Colliders and bodies join when they are created and leave when they are destroyed; everything else (a
/// node moved, deactivated or rescaled, a collider disabled, a body made kinematic) is taken up at the next step.
/// A step looks only at the static colliders that changed, as the scene's move log tells, and Bullet holds only
/// the static colliders a moving body may reach in the step: the others wait in a tree of their own.
class PhysicsWorld final : public SceneSystem {
 public:
  explicit PhysicsWorld(MoveLog& moves);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Acceleration of every body that uses gravity, in units per second squared.
  Vec3 Gravity() const { return gravity_; }
  void SetGravity(Vec3 gravity);

  /// One fixed step: bodies and static colliders take their nodes' transforms, Bullet advances exactly `seconds` in
  /// one step, dynamic bodies move their nodes, and then, for every pair of objects that touches now and did not in
  /// the step before, every component of both nodes hears OnCollisionBegin with the other node. Those callbacks may
  /// change anything the game may change in a frame; the world takes it up at the next step.
  void Step(float seconds);

  // Used by colliders and bodies as they are created and destroyed.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  /// Has the collider looked at before the next step: its shape or its enabled flag changed.
  void Look(Collider& collider);

 private:
  struct Bullet;

  void TakeMoves();
  void Sync(Collider& collider);
  /// Puts into the Bullet world the static colliders that a moving body may reach in a step of `seconds`, and takes
  /// out those that no body is near any more.
  void BringNear(float seconds);
  /// Takes the collider out of the Bullet world until a body comes near again.
  void PutAway(Collider& collider);
  /// Takes the collider out of the Bullet world and out of the static colliders' tree.
  void Withdraw(Collider& collider);
  void Sync(RigidBody& body);
  void Place(RigidBody& body, const Pose& pose);
  void WriteBack(RigidBody& body);
  void TakeIn(Collider& collider);
  void TakeOut(Collider& collider);
  void TakeIn(RigidBody& body);
  void TakeOut(RigidBody& body);
  void Link(RigidBody& body, Collider& collider);
  void Unlink(RigidBody& body, Collider& collider);
  void DispatchCollisions();
  /// Removes `item` from a list whose members remember their place in it, in constant time.
  template <class T>
  static void RemoveFromSlots(std::vector<T*>& list, T& item);
  int NextId() { return nextId_++; }

  MoveLog& moves_;
  std::unique_ptr<Bullet> bullet_;
  Vec3 gravity_{0, -9.81f, 0};
  std::vector<Collider*> colliders_;
  std::vector<RigidBody*> bodies_;
  std::vector<Collider*> dirty_;  // static colliders to look at before the next step; a removed one leaves a hole
  std::vector<Collider*> near_;   // the static colliders in the Bullet world
  std::vector<void*> reached_;    // kept to reuse its storage
  std::uint64_t step_ = 0;
  ContactTracker contacts_;
  std::vector<std::pair<Handle<Node>, Handle<Node>>> begun_;  // kept to reuse its storage
  int nextId_ = 1;
};

}  // namespace platform
