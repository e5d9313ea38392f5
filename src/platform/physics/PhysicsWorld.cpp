#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cassert>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kTouchesAll = btBroadphaseProxy::AllFilter;
constexpr int kTouchesMoving = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;

Node& NodeOf(const btCollisionObject& object) { return static_cast<Component*>(object.getUserPointer())->GetNode(); }

}  // namespace

template <class T>
void PhysicsWorld::RemoveFromSlots(std::vector<T*>& list, T& item) {
  T* last = list.back();
  list[item.slot_] = last;
  last->slot_ = item.slot_;
  list.pop_back();
  item.slot_ = -1;
}

struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {
  bullet_->world.setGravity(ToBullet(gravity_));
  // Static colliders sleep; the world updates their bounds itself when their nodes move.
  bullet_->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
  assert(colliders_.empty() && bodies_.empty() && "colliders and bodies leave the physics world before it goes");
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
  gravity_ = gravity;
  bullet_->world.setGravity(ToBullet(gravity));
}

void PhysicsWorld::Add(Collider& collider) {
  collider.slot_ = static_cast<int>(colliders_.size());
  colliders_.push_back(&collider);
  collider.object_->setUserIndex(NextId());
  if (auto* body = collider.GetNode().GetComponent<RigidBody>(); body && body->slot_ >= 0) Link(*body, collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  if (collider.inWorld_) TakeOut(collider);
  if (collider.body_) Unlink(*collider.body_, collider);
  RemoveFromSlots(colliders_, collider);
}

void PhysicsWorld::Add(RigidBody& body) {
  body.slot_ = static_cast<int>(bodies_.size());
  bodies_.push_back(&body);
  body.body_->setUserIndex(NextId());
  Node& node = body.GetNode();
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    auto* collider = dynamic_cast<Collider*>(&node.ComponentAt(i));
    if (collider && collider->slot_ >= 0 && !collider->body_) Link(body, *collider);
  }
}

void PhysicsWorld::Remove(RigidBody& body) {
  if (body.inWorld_) TakeOut(body);
  body.DropShapes();
  for (Collider* collider : body.colliders_) collider->body_ = nullptr;  // static again from the next step
  body.colliders_.clear();
  RemoveFromSlots(bodies_, body);
}

void PhysicsWorld::Link(RigidBody& body, Collider& collider) {
  if (collider.inWorld_) TakeOut(collider);
  collider.body_ = &body;
  body.colliders_.push_back(&collider);
}

void PhysicsWorld::Unlink(RigidBody& body, Collider& collider) {
  if (collider.inBody_) {
    // The body's shape holds the collider's, which is about to go.
    if (body.inWorld_) TakeOut(body);
    body.DropShapes();
  }
  std::erase(body.colliders_, &collider);
  collider.body_ = nullptr;
}

void PhysicsWorld::Step(float seconds) {
  for (Collider* collider : colliders_) Sync(*collider);
  for (RigidBody* body : bodies_) Sync(*body);
  bullet_->world.stepSimulation(seconds, 0);  // no substeps: exactly one step of `seconds`
  for (RigidBody* body : bodies_) WriteBack(*body);
  DispatchCollisions();
}

void PhysicsWorld::Sync(Collider& collider) {
  const Node& node = collider.GetNode();
  if (collider.body_ || !collider.Enabled() || !node.ActiveInHierarchy()) {
    if (collider.inWorld_) TakeOut(collider);
    return;
  }
  // Most colliders stand still: a look at the stamps up the tree tells, without working out where the node is.
  if (collider.inWorld_ && !collider.shapeChanged_ && !Pose::MovedSince(node, collider.syncedAt_)) return;
  collider.syncedAt_ = Node::LatestTransformStamp();
  const Pose pose = Pose::Of(node);
  const bool stale = collider.ShapeIsStale(pose.scale);
  if (collider.inWorld_ && pose == collider.pose_ && !stale) return;
  if (stale) {
    // The broadphase keeps what it learnt of the old shape, so a new one goes in afresh.
    if (collider.inWorld_) TakeOut(collider);
    collider.RebuildShape(pose.scale);
  }
  collider.object_->setWorldTransform(pose.At(ToGlm(collider.Center())));
  collider.pose_ = pose;
  if (collider.inWorld_) {
    bullet_->world.updateSingleAabb(collider.object_.get());
  } else {
    TakeIn(collider);
  }
}

void PhysicsWorld::Sync(RigidBody& body) {
  const Node& node = body.GetNode();
  if (!node.ActiveInHierarchy()) {
    if (body.inWorld_) TakeOut(body);
    return;
  }
  const bool moved = !body.inWorld_ || Pose::MovedSince(node, body.syncedAt_);
  body.syncedAt_ = Node::LatestTransformStamp();
  const Pose pose = moved ? Pose::Of(node) : body.pose_;
  if (body.NeedsRebuild(pose.scale)) {
    if (body.inWorld_) TakeOut(body);
    body.Rebuild(pose.scale);
  }
  if (body.inWorld_ && pose == body.pose_) return;
  Place(body, pose);
  if (!body.inWorld_) TakeIn(body);
}

void PhysicsWorld::Place(RigidBody& body, const Pose& pose) {
  const btTransform transform = pose.At(glm::vec3(0));
  body.body_->setWorldTransform(transform);
  // A kinematic body in the world keeps where it was, from which Bullet works out its velocity; anything else jumps.
  if (!body.isKinematic_ || !body.inWorld_) body.body_->setInterpolationWorldTransform(transform);
  body.pose_ = pose;
}

void PhysicsWorld::WriteBack(RigidBody& body) {
  if (!body.inWorld_ || body.isKinematic_) return;
  const btTransform& transform = body.body_->getWorldTransform();
  Node& node = body.GetNode();
  node.SetPosition(ToVec3(transform.getOrigin()));
  if (!body.freezeRotation_) {
    const glm::quat rotation = ToGlm(transform.getRotation());
    node.SetLocalRotation(node.Parent() ? glm::inverse(node.Parent()->Rotation()) * rotation : rotation);
  }
  // What the node now says, so that the next step sees no move by the game.
  body.pose_ = Pose::Of(node);
  body.syncedAt_ = Node::LatestTransformStamp();
}

void PhysicsWorld::TakeIn(Collider& collider) {
  bullet_->world.addCollisionObject(collider.object_.get(), kStaticGroup, kTouchesMoving);
  collider.inWorld_ = true;
}

void PhysicsWorld::TakeOut(Collider& collider) {
  bullet_->world.removeCollisionObject(collider.object_.get());
  collider.inWorld_ = false;
}

void PhysicsWorld::TakeIn(RigidBody& body) {
  if (body.shape_->getNumChildShapes() == 0) {
    bullet_->world.addRigidBody(body.body_.get(), kDynamicGroup, 0);  // moves, touching nothing
  } else if (body.isKinematic_) {
    bullet_->world.addRigidBody(body.body_.get(), kStaticGroup, kTouchesMoving);
  } else {
    bullet_->world.addRigidBody(body.body_.get(), kDynamicGroup, kTouchesAll);
  }
  body.inWorld_ = true;
}

void PhysicsWorld::TakeOut(RigidBody& body) {
  bullet_->world.removeRigidBody(body.body_.get());
  body.inWorld_ = false;
}

void PhysicsWorld::DispatchCollisions() {
  begun_.clear();
  for (const auto& [a, b] : contacts_.Update(bullet_->dispatcher)) begun_.emplace_back(&NodeOf(*a), &NodeOf(*b));
  // From here on, callbacks may deactivate nodes or schedule them for destruction, so nodes go by handle.
  const auto notify = [](const Handle<Node>& node, const Handle<Node>& other) {
    if (!node || !other) return;
    const std::size_t count = node->ComponentCount();  // components added by a callback are not told
    for (std::size_t i = 0; i < count; ++i) node->ComponentAt(i).OnCollisionBegin(*other);
  };
  for (const auto& [a, b] : begun_) {
    notify(a, b);
    notify(b, a);
  }
}

}  // namespace platform
