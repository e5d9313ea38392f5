/*
 * Checks the launch velocity that MathUtils::GetJumpVelocity gives a body against worked figures
 * for a 60 degree arc. The fixture sets gravity to 160 downwards, and each case places one shared
 * body before asking for its velocity. The tests cover the aim, the flight itself, the rounding of
 * the start position and a change of gravity.
 */
#include <gtest/gtest.h>

#include "actors/MathUtils.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"

namespace {

using platform::Vec3;

/// Five significant digits: the worked figures are given to that precision.
void ExpectVelocity(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 5e-4f);
  EXPECT_NEAR(actual.y, expected.y, 5e-4f);
  EXPECT_NEAR(actual.z, expected.z, 5e-4f);
}

class MathUtilsTest : public testing::Test {
 protected:
  MathUtilsTest() { scene.Physics().SetGravity({0, -160, 0}); }

  Vec3 VelocityFrom(Vec3 position, int direction) {
    body.SetPosition(position);
    return MathUtils::GetJumpVelocity(body, direction);
  }

  // Members are built in this order, and the scene and body come out of the fixture, so it has to
  // stay first.
  testing_support::EngineFixture fixture;
  platform::Scene& scene = fixture.EmptyScene();
  platform::Node& body = scene.Root().AddChild("Body");
};

TEST_F(MathUtilsTest, AimsAtTheNextPlatformCentreOnA60DegreeArc) {
  struct Case {
    const char* name;
    Vec3 position;
    int direction;
    Vec3 velocity;
  };
  const Case cases[] = {
      {"right from a platform centre", {0, 1, 0}, 1, {12.77886f, 31.30170f, 12.77886f}},
      {"left mirrors x only", {0, 1, 0}, -1, {-12.77886f, 31.30170f, 12.77886f}},
      {"straight ahead", {0, 0, 0}, 0, {0, 26.32148f, 15.19671f}},
      {"off the grid, aiming at (5, 1, 25)", {10.3f, 1, 20.2f}, -1, {-13.47012f, 31.47707f, 12.19936f}},
      {"the height does not matter", {0, -37.5f, 0}, 1, {12.77886f, 31.30170f, 12.77886f}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    ExpectVelocity(VelocityFrom(each.position, each.direction), each.velocity);
  }
}

TEST_F(MathUtilsTest, TheArcReturnsToLaunchHeightOverTheTarget) {
  const Vec3 velocity = VelocityFrom({0, 1, 0}, 1);
  const float flightTime = 2 * velocity.y / 160;
  EXPECT_NEAR(flightTime, 0.39127f, 5e-5f);
  EXPECT_NEAR(velocity.x * flightTime, 5, 1e-3f);
  EXPECT_NEAR(velocity.z * flightTime, 5, 1e-3f);
  // Peak height is distance * tan 60° / 4 = 7.0711 * 1.7321 / 4.
  EXPECT_NEAR(velocity.y * velocity.y / (2 * 160), 3.062f, 1e-3f);
}

TEST_F(MathUtilsTest, HalfStepsRoundToTheEvenNeighbour) {
  // From x = 2.5 the target is 2 + 5 = 7; from 3.5 it is 4 + 5 = 9. Same z, so the side speed says which.
  const Vec3 fromTwoAndAHalf = VelocityFrom({2.5f, 0, 0}, 1);
  const Vec3 fromThreeAndAHalf = VelocityFrom({3.5f, 0, 0}, 1);
  // Both level speeds share one flight time, so their ratio is that of the distances: 0.9 here,
  // but 1.1 if 2.5 rounded up to 3.
  EXPECT_NEAR(fromTwoAndAHalf.x / fromTwoAndAHalf.z, (7 - 2.5f) / 5, 1e-5f);
  EXPECT_NEAR(fromThreeAndAHalf.x / fromThreeAndAHalf.z, (9 - 3.5f) / 5, 1e-5f);
  const Vec3 fromMinusTwoAndAHalf = VelocityFrom({-2.5f, 0, 0}, -1);
  EXPECT_NEAR(fromMinusTwoAndAHalf.x / fromMinusTwoAndAHalf.z, (-7 + 2.5f) / 5, 1e-5f);
}

TEST_F(MathUtilsTest, FollowsTheScenesGravity) {
  scene.Physics().SetGravity({0, -40, 0});
  // A quarter of the gravity needs half the launch speed for the same arc.
  ExpectVelocity(VelocityFrom({0, 1, 0}, 1), {12.77886f / 2, 31.30170f / 2, 12.77886f / 2});
}

}  // namespace
