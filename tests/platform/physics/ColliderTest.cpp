/*
 * Checks where box colliders sit in the physics world and that they follow changes to their nodes,
 * sizes and switches. The tests drop a ball of radius 0.5, run a number of steps, then look at its
 * height and at the names logged as its contacts. A ball that rests shows that the collider is
 * there, and one that falls on shows that it is not. The contact logs list touches in order, so
 * they also show touches that should not have happened.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "PhysicsScene.h"

using platform::BoxCollider;
using platform::Node;
using platform::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ColliderTest : public testing_support::PhysicsScene {};

// Stands for a ball that never comes to rest. NaN is unequal even to itself, so it has to be
// tested with std::isnan and not with ==.
constexpr float kFallsThrough = std::numeric_limits<float>::quiet_NaN();

// One box and one ball dropped on it. The size and centre belong to the collider, the scale and
// angles to its node, and the parent's scale applies on top of these.
struct PlacementCase {
  const char* name;
  Vec3 size;
  Vec3 center;
  Vec3 scale;
  Vec3 degrees;
  Vec3 parentScale;
  float ballX;
  float restHeight;  // of the ball's centre, radius 0.5
};

class PlacementTest : public ColliderTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, BoxSitsWhereItsNodeSizeCentreAndScalePutIt) {
  const PlacementCase& c = GetParam();
  Node& block = scene.Root().AddChild("Block");
  block.SetLocalScale(c.parentScale);
  Node& box = Box("Box", {0, 0, 0}, c.size, &block);
  box.GetComponent<BoxCollider>()->SetCenter(c.center);
  box.SetLocalScale(c.scale);
  box.SetLocalEulerAngles(c.degrees);
  // Dropped from just above, so that it comes down slower than a thin box is thick.
  Node& ball = Ball("Ball", {c.ballX, std::isnan(c.restHeight) ? 3 : c.restHeight + 2, 0});

  Steps(60);

  // A ball that misses starts at height 3 and must get below -5 without a contact; one that lands
  // must rest at the given height after touching the box once.
  if (std::isnan(c.restHeight)) {
    EXPECT_LT(ball.Position().y, -5);
    EXPECT_THAT(Log(ball).Others(), IsEmpty());
  } else {
    EXPECT_NEAR(ball.Position().y, c.restHeight, 0.02f);
    EXPECT_THAT(Log(ball).Others(), ElementsAre("Box"));
  }
}

// The rest height is the centre's height plus half the box's height plus the ball's radius.
// Platform gives 0 + 0.5 + 0.5 = 1. ScaledCentre scales both the centre and the size by 3, so 3 +
// 1.5 + 0.5 = 5. ParentScale gives 1 + 0.5 = 1.5. Turned lays the 5-unit side flat, so a ball at
// 2.4 still lands within 2.5. PastTheEdge has its ball's near side at 3.1 - 0.5 = 2.6, just
// outside 2.5.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PlacementTest,
    testing::Values(PlacementCase{"Platform", {5, 1, 5}, {}, {1, 1, 1}, {}, {1, 1, 1}, 2.4f, 1},
                    PlacementCase{"PastTheEdge", {5, 1, 5}, {}, {1, 1, 1}, {}, {1, 1, 1}, 3.1f, kFallsThrough},
                    PlacementCase{"Centre", {5, 1, 5}, {0, 2, 0}, {1, 1, 1}, {}, {1, 1, 1}, 0, 3},
                    PlacementCase{"NodeScale", {5, 1, 5}, {}, {2, 1, 2}, {}, {1, 1, 1}, 4.9f, 1},
                    PlacementCase{"ScaledCentre", {5, 1, 5}, {0, 1, 0}, {1, 3, 1}, {}, {1, 1, 1}, 0, 5},
                    PlacementCase{"ParentScale", {5, 1, 5}, {}, {1, 1, 1}, {}, {2, 2, 2}, 4.9f, 1.5f},
                    PlacementCase{"Turned", {1, 5, 1}, {}, {1, 1, 1}, {0, 0, 90}, {1, 1, 1}, 2.4f, 1},
                    PlacementCase{"Thin", {5, 0.02f, 5}, {}, {1, 1, 1}, {}, {1, 1, 1}, 0, 0.51f}),
    [](const auto& info) { return std::string(info.param.name); });

struct MoveCase {
  const char* name;
  std::function<void(Node& platform)> move;
};

class StaticMoveTest : public ColliderTest, public testing::WithParamInterface<MoveCase> {};

// The ball comes down at x = 20, while the platform first reaches only to 2.5. It can land only if
// the collider itself has followed the change.
TEST_P(StaticMoveTest, StaticColliderFollowsItsNodeAndItsSize) {
  Node& block = scene.Root().AddChild("Block");
  Node& platform = Box("Platform", {0, 0, 0}, {5, 1, 5}, &block);
  Node& ball = Ball("Ball", {20, 4, 0});
  // Runs a step with the platform in its first place, so the change is made to a collider already
  // in use.
  Steps(1);
  GetParam().move(platform);
  Steps(40);
  EXPECT_THAT(Log(ball).Others(), ElementsAre("Platform"));
  EXPECT_NEAR(ball.Position().y, 1, 0.02f);
  EXPECT_NEAR(ball.Position().x, 20, 0.02f);
}

// The first three moves carry the platform to x = 20. The last two leave it at the origin and
// widen it to 50, so it reaches 25 to each side. Its top stays at 0.5 in all five, which is why
// one rest height fits them.
INSTANTIATE_TEST_SUITE_P(Moves, StaticMoveTest,
                         testing::Values(MoveCase{"Node",
                                                  [](Node& platform) {
                                                    platform.SetPosition({20, 0, 0});
                                                  }},
                                         MoveCase{"Parent",
                                                  [](Node& platform) {
                                                    platform.Parent()->SetPosition({20, 0, 0});
                                                  }},
                                         MoveCase{"NewParent",
                                                  [](Node& platform) {
                                                    Node& there = platform.GetScene().Root().AddChild("There");
                                                    platform.SetParent(there);
                                                    there.SetPosition({20, 0, 0});
                                                  }},
                                         MoveCase{"Rescaled",
                                                  [](Node& platform) {
                                                    platform.SetLocalScale({10, 1, 1});
                                                  }},
                                         MoveCase{"Resized",
                                                  [](Node& platform) {
                                                    platform.GetComponent<BoxCollider>()->SetSize({50, 1, 5});
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bullet stops simulating a body that has rested for a while, so a sleeping ball would hang in the
// air unless moving the platform wakes it.
TEST_F(ColliderTest, BallRestingLongOnAPlatformFallsWhenThePlatformMovesAway) {
  Node& platform = Box("Platform", {0, 0, 0});
  Node& ball = Ball("Ball", {0, 1, 0});
  Steps(200);  // longer than Bullet takes to put a resting body to sleep
  EXPECT_NEAR(ball.Position().y, 1, 0.02f);
  platform.SetPosition({0, -50, 0});
  Steps(10);
  EXPECT_LT(ball.Position().y, 0);
}

// The same function turns the collider off and on again, so each way of switching is tested in
// both directions.
struct SwitchCase {
  const char* name;
  std::function<void(Node& platform, bool on)> turn;
};

class SwitchTest : public ColliderTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, ColliderSwitchedOffTouchesNothingAndTouchesAgainWhenBackOn) {
  Node& block = scene.Root().AddChild("Block");
  Node& platform = Box("Platform", {0, 0, 0}, {5, 1, 5}, &block);
  Steps(1);
  GetParam().turn(platform, false);
  Node& first = Ball("First", {0, 3, 0});
  Steps(30);
  // Below -1 the whole ball is under the platform's underside at -0.5, so switching the platform
  // back on cannot bring the two into contact.
  EXPECT_LT(first.Position().y, -1);
  EXPECT_THAT(Log(first).Others(), IsEmpty());
  EXPECT_THAT(Log(platform).Others(), IsEmpty());

  GetParam().turn(platform, true);
  Node& second = Ball("Second", {0, 3, 0});
  Steps(30);
  EXPECT_THAT(Log(second).Others(), ElementsAre("Platform"));
  // The platform's log holds both balls' touches, so a single "Second" also proves that the first
  // ball was never registered.
  EXPECT_THAT(Log(platform).Others(), ElementsAre("Second"));
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchTest,
    testing::Values(SwitchCase{"DisabledCollider",
                               [](Node& platform, bool on) { platform.GetComponent<BoxCollider>()->SetEnabled(on); }},
                    SwitchCase{"InactiveNode", [](Node& platform, bool on) { platform.SetActive(on); }},
                    SwitchCase{"InactiveParent", [](Node& platform, bool on) { platform.Parent()->SetActive(on); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderTest, DestroyedColliderTouchesNothing) {
  Node& platform = Box("Platform", {0, 0, 0});
  Steps(1);
  // Destroys the component alone; the node stays in the scene without a collider.
  scene.Destroy(*platform.GetComponent<BoxCollider>());
  Node& ball = Ball("Ball", {0, 3, 0});
  Steps(30);
  EXPECT_LT(ball.Position().y, -1);
  EXPECT_THAT(Log(ball).Others(), IsEmpty());
}

// The platform's log must end with the ball, although it passes the ground at -10 on its way below
// -12. The ball has kept its own collider, so it loses its support and lands on the ground.
TEST_F(ColliderTest, BodyWhoseColliderIsDisabledFallsThroughWhatItStoodOn) {
  // A falling pooled platform: its collider goes off and a body takes it down through anything below.
  Box("Ground", {0, -10, 0});
  Node& platform = Box("Platform", {0, 0, 0});
  Node& ball = Ball("Ball", {0, 1, 0});
  Steps(10);
  platform.GetComponent<BoxCollider>()->SetEnabled(false);
  platform.AddComponent<platform::RigidBody>().SetFreezeRotation(true);
  Steps(30);
  EXPECT_LT(platform.Position().y, -12);
  EXPECT_THAT(Log(platform).Others(), ElementsAre("Ball"));
  EXPECT_THAT(Log(ball).Others(), ElementsAre("Platform", "Ground"));
}

TEST_F(ColliderTest, ColliderOfARunningBodyCanBeSwitchedOffAndOn) {
  Box("Ground", {0, 0, 0}, {50, 1, 50});
  Node& ball = Ball("Ball", {0, 1, 0});
  Steps(5);
  ball.GetComponent<platform::SphereCollider>()->SetEnabled(false);
  Steps(10);
  // The ground's underside is at -0.5, so a ball below -2 has gone right through it.
  EXPECT_LT(ball.Position().y, -2);

  ball.SetPosition({0, 3, 0});
  ball.GetComponent<platform::SphereCollider>()->SetEnabled(true);
  Steps(30);
  EXPECT_NEAR(ball.Position().y, 1, 0.02f);
  // One contact from before the switch and one after it: the ball has to land anew once its
  // collider is back.
  EXPECT_THAT(Log(ball).Others(), ElementsAre("Ground", "Ground"));
}

}  // namespace
