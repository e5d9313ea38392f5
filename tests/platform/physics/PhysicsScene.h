#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace testing_support {

/// Writes the name of every node it collides with, and the frame it happened in, on its own list.
class CollisionLog : public platform::Component {
 public:
  struct Entry {
    std::string other;
    std::uint64_t frame;
  };
  std::vector<Entry> entries;

  void OnCollisionBegin(platform::Node& other) override { entries.push_back({other.Name(), GetScene().FrameCount()}); }

  std::vector<std::string> Others() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries) names.push_back(entry.other);
    return names;
  }
};

/// A hand-made scene under the game's gravity whose frames are one physics step (0.02 s) long.
class PhysicsScene : public testing::Test {
 protected:
  static constexpr float kGravity = 160;
  static constexpr float kStep = platform::Scene::kPhysicsStep;

  PhysicsScene() { scene.Physics().SetGravity({0, -kGravity, 0}); }

  /// A static platform, 5 x 1 x 5 unless told otherwise, with a collision log.
  platform::Node& Box(const std::string& name, platform::Vec3 position, platform::Vec3 size = {5, 1, 5},
                      platform::Node* parent = nullptr) {
    platform::Node& node = (parent ? *parent : scene.Root()).AddChild(name);
    node.SetPosition(position);
    node.AddComponent<platform::BoxCollider>().SetSize(size);
    node.AddComponent<CollisionLog>();
    return node;
  }

  /// A dynamic ball of radius 0.5 that does not turn, with a collision log. The body comes before the collider, as
  /// the order must not matter.
  platform::Node& Ball(const std::string& name, platform::Vec3 position) {
    platform::Node& node = scene.Root().AddChild(name);
    node.SetPosition(position);
    node.AddComponent<platform::RigidBody>().SetFreezeRotation(true);
    node.AddComponent<platform::SphereCollider>();
    node.AddComponent<CollisionLog>();
    return node;
  }

  static platform::RigidBody& Body(platform::Node& node) { return *node.GetComponent<platform::RigidBody>(); }
  static CollisionLog& Log(platform::Node& node) { return *node.GetComponent<CollisionLog>(); }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) fixture.Frame(scene, kStep);
  }

  /// The drop after `steps` steps from rest: Bullet's integrator adds the velocity before it moves.
  static float DropAfter(int steps, float gravity = kGravity) {
    return gravity * kStep * kStep * static_cast<float>(steps * (steps + 1)) / 2;
  }

  EngineFixture fixture;
  platform::Scene& scene = fixture.EmptyScene();
};

}  // namespace testing_support
