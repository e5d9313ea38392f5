/*
 * Checks that a static collider with no moving body near it takes part as soon as the two come
 * together. MeetTest runs one scene for each way of meeting: a step with ball and platform 500
 * apart, the change, then enough steps to fall and settle. The last test takes a platform away
 * from the ball it holds and brings it back.
 */
#include <gmock/gmock.h>

#include <functional>

#include "PhysicsScene.h"

using platform::BoxCollider;
using platform::Node;
using testing::ElementsAre;

namespace {

class StaticReachTest : public testing_support::PhysicsScene {};

struct ReachCase {
  const char* name;
  std::function<void(Node& ball, Node& platform)> meet;
};

class MeetTest : public StaticReachTest, public testing::WithParamInterface<ReachCase> {};

// Static colliders far from every moving body wait outside the simulation; each way of bringing one under a
// falling ball must still catch it.
TEST_P(MeetTest, AStaticColliderFarFromTheBallCatchesItOnceTheyMeet) {
  for (int i = 0; i < 100; ++i) Box("Far" + std::to_string(i), {0, 0, 1000.0f + 10.0f * i});
  Node& platform = Box("Platform", {0, 0, 500});
  Node& ball = Ball("Ball", {0, 3, 0});
  // Lets the world see the platform far away before meet() changes anything; otherwise the two
  // would be together from the first step.
  Steps(1);
  GetParam().meet(ball, platform);
  Steps(60);
  EXPECT_NEAR(ball.Position().y, 1, 0.05f);
  EXPECT_THAT(Log(ball).Others(), ElementsAre("Platform"));
  EXPECT_THAT(Log(platform).Others(), ElementsAre("Ball"));
}

INSTANTIATE_TEST_SUITE_P(Ways, MeetTest,
                         testing::Values(ReachCase{"BallMoved",
                                                   [](Node& ball, Node&) {
                                                     ball.SetPosition({0, 3, 500});
                                                   }},
                                         ReachCase{"PlatformMoved",
                                                   [](Node&, Node& platform) {
                                                     platform.SetPosition({0, 0, 0});
                                                   }},
                                         ReachCase{"PlatformGrown",
                                                   [](Node&, Node& platform) {
                                                     // The depth grows about the centre at z = 500 to
                                                     // span -2.5 to 1002.5, under the ball at z = 0. It
                                                     // also runs into "Far0", yet the platform's log must
                                                     // name the ball alone.
                                                     platform.GetComponent<BoxCollider>()->SetSize({5, 1, 1005});
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StaticReachTest, APlatformThatWentFarAndCameBackUnderTheBallIsTouchedAgain) {
  Node& platform = Box("Platform", {0, 0, 0});
  Node& ball = Ball("Ball", {0, 1, 0});
  Steps(5);
  platform.SetPosition({0, 0, 500});
  Steps(1);
  // The ball had no support for a step and began to fall, so it is put back at rest 0.2 above its
  // resting height, clear of the platform, and has to begin a new touch.
  ball.SetPosition({0, 1.2f, 0});
  Body(ball).SetVelocity({});
  platform.SetPosition({0, 0, 0});
  Steps(30);
  EXPECT_NEAR(ball.Position().y, 1, 0.05f);
  EXPECT_THAT(Log(ball).Others(), ElementsAre("Platform", "Platform"));
}

}  // namespace
