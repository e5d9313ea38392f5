/*
 * Checks how a rigid body and its node drive each other: the simulation moves the node of a
 * dynamic body, writing a node's position moves its body, and a kinematic body follows its node.
 * The tests change something between runs of steps, such as gravity, mode, components or scale,
 * and compare the position with DropAfter or with a resting height, which is the ground's top plus
 * half the height of the shape on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/PhysicsWorld.h"

using platform::Node;
using platform::RigidBody;
using platform::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RigidBodyTest : public testing_support::PhysicsScene {};

struct FallCase {
  const char* name;
  bool withCollider;
  bool useGravity;
};

class FallTest : public RigidBodyTest, public testing::WithParamInterface<FallCase> {};

TEST_P(FallTest, BodyFallsTheIntegratedDistanceInOneBulletStepPerPhysicsStep) {
  const FallCase& c = GetParam();
  Node& node = scene.Root().AddChild("Body");
  node.SetPosition({3, 100, -2});
  if (c.withCollider) node.AddComponent<platform::SphereCollider>();
  RigidBody& body = node.AddComponent<RigidBody>();
  body.SetUseGravity(c.useGravity);

  Steps(25);

  // 25 steps drop 160 × 0.02² × (25 × 26 / 2) = 20.8, where the continuous formula gives 20, so
  // the tolerance of 0.001 tells one step of 0.02 s per frame from finer or coarser stepping.
  const float drop = c.useGravity ? DropAfter(25) : 0;
  EXPECT_NEAR(node.Position().y, 100 - drop, 1e-3f);
  EXPECT_FLOAT_EQ(node.Position().x, 3);
  EXPECT_FLOAT_EQ(node.Position().z, -2);
  EXPECT_NEAR(body.Velocity().y, c.useGravity ? -kGravity * 25 * kStep : 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Bodies, FallTest,
                         testing::Values(FallCase{"WithCollider", true, true}, FallCase{"WithoutCollider", false, true},
                                         FallCase{"WithoutGravity", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidBodyTest, WorldGravityChangesReachBodiesAlreadyFalling) {
  Node& ball = Ball("Ball", {0, 50, 0});
  Steps(1);
  scene.Physics().SetGravity({0, 0, 0});
  // One step of the old gravity has left -3.2 along y; zero gravity must keep that speed, neither
  // adding to it nor clearing it.
  const Vec3 velocity = Body(ball).Velocity();
  Steps(5);
  EXPECT_EQ(Body(ball).Velocity(), velocity);
}

TEST_F(RigidBodyTest, VelocityCarriesTheBodyAndWritingThePositionMovesIt) {
  Node& ball = Ball("Ball", {0, 0, 0});
  RigidBody& body = Body(ball);
  body.SetUseGravity(false);
  body.SetVelocity({10, 0, 5});
  Steps(10);
  // 10 steps are 0.2 s, so a speed of (10, 0, 5) carries it (2, 0, 1). After the move below, one
  // more step adds (0.2, 0, 0.1) to the position written.
  EXPECT_EQ(ball.Position(), (Vec3{2, 0, 1}));

  ball.SetPosition({-20, 3, 0});
  Steps(1);
  EXPECT_EQ(ball.Position(), (Vec3{-19.8f, 3, 0.1f}));
  EXPECT_EQ(body.Velocity(), (Vec3{10, 0, 5}));
}

TEST_F(RigidBodyTest, KinematicBodyStaysWithItsNodeAndCarriesItsMoves) {
  Node& platform = Box("Moving", {0, 0, 0});
  RigidBody& body = platform.AddComponent<RigidBody>();
  // Set before the first step, since a dynamic body would start to fall.
  body.SetIsKinematic(true);
  Steps(5);
  EXPECT_EQ(platform.Position(), (Vec3{0, 0, 0}));

  // Moved by the game one unit a step, it goes at 50 units/s, and a ball dropped where it now is lands on it.
  for (int i = 1; i <= 20; ++i) {
    platform.SetPosition({static_cast<float>(i), 0, 0});
    Steps(1);
  }
  EXPECT_EQ(body.Velocity(), (Vec3{50, 0, 0}));
  Node& ball = Ball("Ball", {20, 3, 0});
  Steps(40);
  EXPECT_EQ(body.Velocity(), (Vec3{0, 0, 0}));
  EXPECT_EQ(platform.Position(), (Vec3{20, 0, 0}));
  EXPECT_THAT(Log(ball).Others(), ElementsAre("Moving"));
  EXPECT_NEAR(ball.Position().y, 1, 0.02f);
}

TEST_F(RigidBodyTest, KinematicBodyMadeDynamicFallsFromWhereItsNodeIs) {
  Node& ball = Ball("Ball", {0, 10, 0});
  RigidBody& body = Body(ball);
  body.SetIsKinematic(true);
  Steps(5);
  ball.SetPosition({4, 20, 0});
  Steps(5);
  EXPECT_EQ(ball.Position(), (Vec3{4, 20, 0}));

  body.SetIsKinematic(false);
  // The node was moved 10 up while kinematic; zero speed makes the fall start from rest, as
  // DropAfter assumes: 20 - 3.52 = 16.48.
  body.SetVelocity({0, 0, 0});
  Steps(10);
  EXPECT_NEAR(ball.Position().y, 20 - DropAfter(10), 1e-3f);
  EXPECT_FLOAT_EQ(ball.Position().x, 4);
}

TEST_F(RigidBodyTest, BodyAddedAtRunTimeStartsFallingWithItsCollider) {
  Node& platform = Box("Platform", {0, 10, 0});
  Steps(5);
  EXPECT_EQ(platform.Position(), (Vec3{0, 10, 0}));

  RigidBody& body = platform.AddComponent<RigidBody>();
  body.SetFreezeRotation(true);
  Steps(10);
  EXPECT_NEAR(platform.Position().y, 10 - DropAfter(10), 1e-3f);

  // The collider went with the body: it lands on what is below.
  Box("Ground", {0, -20, 0}, {50, 1, 50});
  // From 10 to -19 is a drop of 29, which takes 30 steps from rest (0.032 × 30 × 31 = 29.76); 50
  // have run by the end.
  Steps(40);
  EXPECT_THAT(Log(platform).Others(), ElementsAre("Ground"));
  EXPECT_NEAR(platform.Position().y, -19, 0.02f);
}

TEST_F(RigidBodyTest, RemovingTheBodyLeavesAStaticColliderWhereTheNodeStopped) {
  Node& platform = Box("Platform", {0, 10, 0});
  RigidBody& body = platform.AddComponent<RigidBody>();
  Steps(10);
  scene.Destroy(body);
  Steps(1);  // the body goes at the end of this frame
  ASSERT_EQ(platform.GetComponent<RigidBody>(), nullptr);
  const Vec3 stopped = platform.Position();
  Steps(10);
  EXPECT_EQ(platform.Position(), stopped);

  Node& ball = Ball("Ball", stopped + Vec3{0, 3, 0});
  Steps(30);
  EXPECT_THAT(Log(ball).Others(), ElementsAre("Platform"));
  EXPECT_NEAR(ball.Position().y, stopped.y + 1, 0.02f);
}

TEST_F(RigidBodyTest, FrozenRotationKeepsABodyUprightWhenItLandsOnAnEdge) {
  for (const bool freeze : {false, true}) {
    SCOPED_TRACE(freeze ? "frozen" : "free");
    // The second round stands 100 further along z, clear of the first ground and crate, which are
    // still in the scene.
    Node& ground = Box("Ground", {0, 0, freeze ? 100.0f : 0.0f});
    // Its centre past the edge, and let down gently enough not to be pushed off sideways.
    Node& crate = Box("Crate", ground.Position() + Vec3{2.9f, 1.1f, 0}, {2, 1, 2});
    // The crate reaches from x = 1.9 to 3.9 and the ground ends at 2.5, so its centre overhangs by
    // 0.4 and only a locked rotation keeps it from tipping.
    crate.AddComponent<RigidBody>().SetFreezeRotation(freeze);
    Steps(40);
    const float turned = glm::angle(crate.LocalRotation());
    if (freeze) {
      EXPECT_FLOAT_EQ(turned, 0);
    } else {
      EXPECT_GT(turned, 0.1f);
    }
  }
}

TEST_F(RigidBodyTest, BodyShapeFollowsItsNodeScaleAndItsColliderSize) {
  Box("Ground", {0, 0, 0}, {50, 1, 50});
  Node& ball = Ball("Ball", {0, 1, 0});
  Steps(10);
  // The radius becomes 1, so the ball starts 0.5 deep in the ground and has to be pushed up to 0.5
  // + 1 = 1.5.
  ball.SetLocalScale({2, 2, 2});
  Steps(40);
  EXPECT_NEAR(ball.Position().y, 1.5f, 0.02f);

  // The node's scale still applies: 0.25 × 2 = 0.5, which gives the first resting height again.
  ball.GetComponent<platform::SphereCollider>()->SetRadius(0.25f);
  Steps(40);
  EXPECT_NEAR(ball.Position().y, 1, 0.02f);
}

TEST_F(RigidBodyTest, BodyOnAnInactiveNodeWaitsAndGoesOnWhenActiveAgain) {
  Node& ball = Ball("Ball", {0, 50, 0});
  Steps(5);
  ball.SetActive(false);
  const Vec3 held = ball.Position();
  Steps(10);
  EXPECT_EQ(ball.Position(), held);

  ball.SetActive(true);
  Steps(1);
  EXPECT_LT(ball.Position().y, held.y);
}

TEST_F(RigidBodyTest, DestroyingNodesWithBodiesAndCollidersInAnyOrderLeavesTheWorldWorking) {
  Node& ball = Ball("Ball", {0, 5, 0});
  Node& platform = Box("Platform", {0, 0, 0});
  Node& other = scene.Root().AddChild("Other");
  other.AddComponent<platform::BoxCollider>();
  other.AddComponent<RigidBody>();
  Steps(20);
  // Takes the collider from under a living body that has landed on the platform; the body itself
  // goes two steps later.
  scene.Destroy(*ball.GetComponent<platform::SphereCollider>());
  scene.Destroy(other);
  Steps(2);
  scene.Destroy(ball);
  scene.Destroy(platform);
  Steps(2);

  Node& next = Ball("Next", {0, 5, 0});
  Steps(20);
  // With nothing left in its way the ball drops 13.44 in 20 steps, to -8.44; a leftover platform
  // would hold it at 1.
  EXPECT_THAT(Log(next).Others(), IsEmpty());
  EXPECT_LT(next.Position().y, 0);
}

}  // namespace
