/*
 * Tests the history of points behind a moving node's trail. Each test moves the node, then samples
 * at a time it chooses itself, so no real clock is involved. The order matters: a sample reads the
 * position set just before it.
 */
#include <gtest/gtest.h>

#include "platform/render/TrailRenderer.h"
#include "platform/render/gl/TrailHistory.h"
#include "support/EngineFixture.h"

namespace {

class TrailHistoryTest : public testing::Test {
 protected:
  testing_support::EngineFixture fixture;
  platform::Scene& scene = fixture.EmptyScene();
  platform::Node& hero = scene.Root().AddChild("Hero");
  platform::TrailRenderer& trail = hero.AddComponent<platform::TrailRenderer>();  // points last 0.5 s
  platform::gl::TrailHistory history;
};

TEST_F(TrailHistoryTest, KeepsAPointPerStretchOfMovementForTheTrailsTimeAndTheHeadOnTheNode) {
  for (int frame = 0; frame <= 60; ++frame) {
    hero.SetPosition({0, 0, frame * 0.5f});  // 30 units a second
    history.Sample(trail, frame / 60.0);
  }
  const auto& points = history.Sample(trail, 1.0);  // a second sample of one frame changes nothing
  EXPECT_FLOAT_EQ(points.back().position.z, 30);
  // At time 1.0 the points from 0.5 on remain: frames 30 to 60, which is 31, give or take one at
  // the edge.
  EXPECT_NEAR(points.size(), 31u, 1u);  // half a second of frames
  EXPECT_GE(points.front().time, 0.5 - 1.0 / 60 - 1e-9);
}

TEST_F(TrailHistoryTest, StandingStillShrinksToOnePointAndSmallMovesDoNotPileUp) {
  for (int frame = 0; frame < 60; ++frame) {
    hero.SetPosition({0, 0, frame * 0.001f});
    history.Sample(trail, frame / 60.0);
  }
  // Sampled over a second after the last move, so the 0.5 s lifetime has passed for every earlier
  // point and only the head remains.
  EXPECT_EQ(history.Sample(trail, 2.0).size(), 1u);
}

TEST_F(TrailHistoryTest, ClockGoingBackAfterAReloadStartsAfresh) {
  hero.SetPosition({0, 0, 0});
  history.Sample(trail, 5.0);
  hero.SetPosition({0, 0, 4});
  history.Sample(trail, 5.1);
  // At time 0 the points from 5.0 and 5.1 lie in the future and would never count as too old, so
  // they must be dropped.
  EXPECT_EQ(history.Sample(trail, 0.0).size(), 1u);
}

}  // namespace
