#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cassert>

#include "platform/geometry/BoundsTree.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/MoveLog.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kTouchesAll = btBroadphaseProxy::AllFilter;
constexpr int kTouchesMoving = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;

// How much nearer than a step's travel a static collider must be to a moving body to join the Bullet world: more
// than Bullet's own contact threshold, so that every pair Bullet would look at is there.
constexpr float kNearSlack = 0.1f;

Node& NodeOf(const btCollisionObject& object) { return static_cast<Component*>(object.getUserPointer())->GetNode(); }

Bounds BoxOf(const btCollisionObject& object) {
  btVector3 min, max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  return {ToGlm(min), ToGlm(max)};
}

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
  BoundsTree statics;  // every placed static collider, in the Bullet world or not
};

PhysicsWorld::PhysicsWorld(MoveLog& moves) : moves_(moves), bullet_(std::make_unique<Bullet>()) {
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
  Look(collider);
  if (auto* body = collider.GetNode().GetComponent<RigidBody>(); body && body->slot_ >= 0) Link(*body, collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  Withdraw(collider);
  if (collider.body_) Unlink(*collider.body_, collider);
  if (collider.dirtySlot_ >= 0) dirty_[collider.dirtySlot_] = nullptr;
  collider.dirtySlot_ = -1;
  RemoveFromSlots(colliders_, collider);
}

void PhysicsWorld::Look(Collider& collider) {
  if (collider.dirtySlot_ >= 0) return;
  collider.dirtySlot_ = static_cast<int>(dirty_.size());
  dirty_.push_back(&collider);
}

void PhysicsWorld::Add(RigidBody& body) {
  body.slot_ = static_cast<int>(bodies_.size());
  bodies_.push_back(&body);
  body.body_->setUserIndex(NextId());
  Node& node = body.GetNode();
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    auto* collider = node.ComponentAt(i).As<Collider>();
    if (collider && collider->slot_ >= 0 && !collider->body_) Link(body, *collider);
  }
}

void PhysicsWorld::Remove(RigidBody& body) {
  if (body.inWorld_) TakeOut(body);
  body.DropShapes();
  for (Collider* collider : body.colliders_) {
    collider->body_ = nullptr;  // static again from the next step
    Look(*collider);
  }
  body.colliders_.clear();
  RemoveFromSlots(bodies_, body);
}

void PhysicsWorld::Link(RigidBody& body, Collider& collider) {
  Withdraw(collider);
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
  TakeMoves();
  for (std::size_t i = 0; i < dirty_.size(); ++i) {
    if (Collider* collider = dirty_[i]) {
      collider->dirtySlot_ = -1;
      Sync(*collider);
    }
  }
  dirty_.clear();
  for (RigidBody* body : bodies_) Sync(*body);
  BringNear(seconds);
  bullet_->world.stepSimulation(seconds, 0);  // no substeps: exactly one step of `seconds`
  for (RigidBody* body : bodies_) WriteBack(*body);
  DispatchCollisions();
}

void PhysicsWorld::TakeMoves() {
  moves_.Take(MoveLog::kPhysics, [this](Node& moved) {
    moved.Visit([this](Node& node) {
      for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        auto* collider = node.ComponentAt(i).As<Collider>();
        if (collider && collider->slot_ >= 0) Look(*collider);
      }
    });
  });
}

void PhysicsWorld::Sync(Collider& collider) {
  const Node& node = collider.GetNode();
  if (collider.body_ || !collider.Enabled() || !node.ActiveInHierarchy()) {
    Withdraw(collider);
    return;
  }
  const Pose pose = Pose::Of(node);
  const bool stale = collider.ShapeIsStale(pose.scale);
  if (collider.placed_ && pose == collider.pose_ && !stale) return;
  if (stale) {
    // The broadphase keeps what it learnt of the old shape, so a new one goes in afresh.
    PutAway(collider);
    collider.RebuildShape(pose.scale);
  }
  collider.object_->setWorldTransform(pose.At(ToGlm(collider.Center())));
  const glm::vec3 motion = pose.position - collider.pose_.position;
  collider.pose_ = pose;
  const Bounds box = BoxOf(*collider.object_);
  if (collider.placed_) {
    bullet_->statics.Update(collider.placed_, box, stale ? glm::vec3(0) : motion);
  } else {
    collider.placed_ = bullet_->statics.Insert(box, &collider);
  }
  if (collider.inWorld_) bullet_->world.updateSingleAabb(collider.object_.get());
}

void PhysicsWorld::PutAway(Collider& collider) {
  if (!collider.inWorld_) return;
  TakeOut(collider);
  std::erase(near_, &collider);
}

void PhysicsWorld::Withdraw(Collider& collider) {
  PutAway(collider);
  if (collider.placed_) bullet_->statics.Remove(collider.placed_);
  collider.placed_ = nullptr;
}

void PhysicsWorld::BringNear(float seconds) {
  ++step_;
  bullet_->statics.Rebalance();
  const float fall = ToBullet(gravity_).length() * seconds * seconds;
  reached_.clear();
  for (const RigidBody* body : bodies_) {
    // Kinematic bodies, and bodies without a shape, touch no static collider.
    if (!body->inWorld_ || body->isKinematic_ || body->shape_->getNumChildShapes() == 0) continue;
    const Bounds box = BoxOf(*body->body_);
    // Whichever way the body turns and however it moves in the step, it stays in this box.
    const float reach =
        glm::length(box.Extents()) + body->body_->getLinearVelocity().length() * seconds + fall + kNearSlack;
    bullet_->statics.Query(Bounds::FromCenterSize(box.Center(), glm::vec3(2 * reach)), reached_);
  }
  for (void* reached : reached_) {
    auto& collider = *static_cast<Collider*>(reached);
    collider.nearStep_ = step_;
    if (collider.inWorld_) continue;
    TakeIn(collider);
    near_.push_back(&collider);
  }
  std::erase_if(near_, [this](Collider* collider) {
    if (collider->nearStep_ == step_) return false;
    TakeOut(*collider);
    return true;
  });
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
