// The rules of the engine's frame driver: how much time a frame counts, the fixed steps it runs, where drawing comes,
// and the services' hold of the game. The moments' order is in scene/SceneTest.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Probe.h"
#include "support/EngineFixture.h"

using platform::Engine;
using platform::Node;
using platform::Scene;
using platform::SceneHost;
using testing::ElementsAre;
using testing_support::EngineFixture;
using testing_support::Probe;

namespace {

constexpr float kGravity = 160;

/// Notes its fixed steps, the collisions it hears and the views it enters, in a journal of its own.
struct Notes : platform::Component {
  std::vector<std::string>* journal = nullptr;
  int steps = 0;
  void OnPhysicsStep() override {
    ++steps;
    journal->push_back("step");
  }
  void OnCollisionBegin(Node& other) override { journal->push_back("touch " + other.Name()); }
  void OnBecameVisible() override { journal->push_back("visible"); }
};

/// A service of the application's that holds the game while told to, and counts the frames it hears.
struct Holder : platform::EngineService {
  bool holding = false;
  int frames = 0;
  bool OnFrameStart(SceneHost&, float) override {
    ++frames;
    return holding;
  }
};

class EngineFrameTest : public testing::Test {
 protected:
  EngineFrameTest() { Probe::Journal().clear(); }

  /// A node of `stage` with a component that notes into `journal`.
  Notes& AddNotes(Scene& stage, const std::string& name) {
    Notes& notes = stage.Root().AddChild(name).AddComponent<Notes>();
    notes.journal = &journal;
    return notes;
  }

  EngineFixture fixture;
  Engine& engine = fixture.GetEngine();
  std::vector<std::string> journal;
};

TEST_F(EngineFrameTest, AFrameRunsAsManyFixedStepsOfAFiftiethAsItsScaledTimeHoldsAndAStallCountsAsATenth) {
  struct Case {
    const char* name;
    std::vector<float> frames;  // real seconds
    float timeScale;
    int steps;
    double gameSeconds;
  };
  const Case cases[] = {
      {"a frame of 1/25 s runs two", {1.0f / 25}, 1, 2, 0.04},
      {"three of 1/60 s run two and keep the rest", {1.0f / 60, 1.0f / 60, 1.0f / 60}, 1, 2, 0.05},
      {"a stall of a second counts as 0.1 s", {1}, 1, 5, 0.1},
      {"the stall is cut before the time scale", {1}, 2, 10, 0.2},
      {"half the time scale, half the steps", {0.1f}, 0.5f, 2, 0.05},
      {"none at time scale 0", {0.1f}, 0, 0, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Scene stage(engine, "Stage");
    stage.Physics().SetGravity({0, -kGravity, 0});
    Notes& notes = AddNotes(stage, "Ball");
    platform::RigidBody& body = notes.GetNode().AddComponent<platform::RigidBody>();
    engine.Frame(stage, 0, EngineFixture::kHandDriven);  // starts the components; no time passes
    engine.SetTimeScale(each.timeScale);
    for (const float seconds : each.frames) engine.Frame(stage, seconds, EngineFixture::kHandDriven);
    engine.SetTimeScale(1);

    EXPECT_EQ(notes.steps, each.steps);
    EXPECT_NEAR(stage.Time(), each.gameSeconds, 1e-6);
    // Each step is 0.02 s of the world's time: the fall gains gravity times 0.02 s of speed a step.
    EXPECT_NEAR(body.Velocity().y, -kGravity * Scene::kPhysicsStep * static_cast<float>(each.steps), 1e-3f);
  }
}

TEST_F(EngineFrameTest, AFixedStepRunsThePhysicsStepHooksThenTheWorldThenTheCollisionsOfThatStep) {
  Scene stage(engine, "Stage");
  Node& floor = stage.Root().AddChild("Floor");
  floor.AddComponent<platform::BoxCollider>().SetSize({5, 1, 5});
  Notes& ball = AddNotes(stage, "Ball");
  ball.GetNode().SetPosition({0, 1, 0});  // resting on the floor's top
  ball.GetNode().AddComponent<platform::SphereCollider>();
  ball.GetNode().AddComponent<platform::RigidBody>().SetVelocity({0, 0, 5});
  engine.Frame(stage, 0, EngineFixture::kHandDriven);  // starts the components; no step yet
  ASSERT_TRUE(journal.empty());

  engine.FixedStep(stage);
  EXPECT_THAT(journal, ElementsAre("step", "touch Floor"));
  EXPECT_GT(ball.GetNode().Position().z, 0.09f);  // about 0.02 s of its speed, less the floor's friction
  EXPECT_EQ(stage.FrameCount(), 1u);              // a fixed step is no frame
}

TEST_F(EngineFrameTest, DrawingComesAfterTheVisibilityCallbacksAndBeforeTheDeferredDestroys) {
  Scene& stage = fixture.EmptyScene();
  stage.Root().AddChild("Camera").AddComponent<platform::Camera>();  // at the origin, facing +z
  Notes& box = AddNotes(stage, "Box");
  box.GetNode().SetLocalPosition({0, 0, 10});
  box.GetNode().AddComponent<platform::MeshRenderer>();
  Probe& probe = stage.Root().AddChild("Probe").AddComponent<Probe>();
  Node& doomed = stage.Root().AddChild("Doomed");
  const platform::Handle<Node> doomedHandle(&doomed);
  engine.SetDraw([&](Scene& drawn) {
    EXPECT_EQ(&drawn, &stage);
    journal.push_back(doomedHandle ? "draw, doomed still there" : "draw, doomed gone");
  });
  stage.Destroy(doomed);
  fixture.Frame(stage, Scene::kPhysicsStep);
  engine.SetDraw(nullptr);

  EXPECT_THAT(journal, ElementsAre("step", "visible", "draw, doomed still there"));
  EXPECT_THAT(Probe::Journal(),
              ElementsAre("probe.create", "probe.start", "probe.physics", "probe.update", "probe.late"));
  EXPECT_FALSE(doomedHandle.Exists());
  (void)probe;
}

TEST_F(EngineFrameTest, AServiceThatHoldsTheGameStopsEveryMomentAndClockButNotTheDrawingOrTheOtherServices) {
  Holder& first = engine.AddService(std::make_unique<Holder>());
  Holder& second = engine.AddService(std::make_unique<Holder>());
  Scene& stage = fixture.EmptyScene();
  stage.Root().AddChild("Probe").AddComponent<Probe>();
  Notes& notes = AddNotes(stage, "Notes");
  int draws = 0;
  engine.SetDraw([&](Scene&) { ++draws; });
  engine.Frame(stage, 1.0f / 50);  // every part of the frame, the services too
  ASSERT_EQ(notes.steps, 1);

  first.holding = true;
  Probe::Journal().clear();
  const double time = stage.Time();
  for (int i = 0; i < 3; ++i) engine.Frame(stage, 1.0f / 50);
  EXPECT_THAT(Probe::Journal(), testing::IsEmpty());
  EXPECT_EQ(notes.steps, 1);
  EXPECT_EQ(stage.Time(), time);
  EXPECT_EQ(stage.FrameCount(), 1u);
  EXPECT_EQ(draws, 4);
  EXPECT_EQ(second.frames, 4);  // every service hears every frame, also one that another holds

  first.holding = false;
  engine.Frame(stage, 1.0f / 50);
  EXPECT_THAT(Probe::Journal(), ElementsAre("probe.physics", "probe.update", "probe.late"));
  EXPECT_EQ(first.frames, 5);
  engine.SetDraw(nullptr);
}

}  // namespace
