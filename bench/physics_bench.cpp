#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/settings/MemorySettingsStore.h"

// One physics step of a level's worth of static 5 x 1 x 5 platforms, laid in the game's zig-zag, with one ball
// hopping on the first of them.
namespace {

using platform::Node;
using platform::Vec3;

/// Sends the ball back up each time it lands, as the hero's jump does.
class Hop : public platform::Component {
 public:
  void OnCollisionBegin(Node&) override { GetNode().GetComponent<platform::RigidBody>()->SetVelocity({0, 32, 0}); }
};

class PlatformLine {
 public:
  explicit PlatformLine(int count) {
    scene_.Physics().SetGravity({0, -160, 0});
    Node& level = scene_.Root().AddChild("Level");
    for (int i = 0; i < count; ++i) {
      Node& platform = level.AddChild("Platform");
      platform.SetLocalPosition({i % 2 == 0 ? -2.5f : 2.5f, 0, 5.0f * static_cast<float>(i)});
      platform.AddComponent<platform::BoxCollider>().SetSize({5, 1, 5});
      platforms_.push_back(&platform);
    }
    Node& ball = scene_.Root().AddChild("Ball");
    ball.SetPosition({-2.5f, 1, 0});
    ball.AddComponent<platform::RigidBody>().SetFreezeRotation(true);
    ball.AddComponent<platform::SphereCollider>();
    ball.AddComponent<Hop>();
  }

  /// Nudges every platform up or down by a hundredth, as platforms dropping in or falling do.
  void MovePlatforms() {
    lift_ = 0.01f - lift_;
    for (Node* platform : platforms_) {
      Vec3 position = platform->LocalPosition();
      position.y = lift_;
      platform->SetLocalPosition(position);
    }
  }

  void Step() { scene_.Physics().Step(platform::Scene::kPhysicsStep); }

 private:
  platform::ComponentRegistry registry_;
  platform::MemorySettingsStore store_;
  platform::Engine engine_{registry_, {}, store_, 1};
  platform::Scene scene_{engine_, "Bench"};
  std::vector<Node*> platforms_;
  float lift_ = 0;
};

void PhysicsStep(benchmark::State& state) {
  PlatformLine line(static_cast<int>(state.range(0)));
  const bool moving = state.range(1) != 0;
  for (int i = 0; i < 100; ++i) line.Step();  // settle the broadphase
  for (auto _ : state) {
    if (moving) line.MovePlatforms();
    line.Step();
  }
}
BENCHMARK(PhysicsStep)->ArgNames({"platforms", "moving"})->ArgsProduct({{200, 1000}, {0, 1}});

}  // namespace
