/*
 * Checks when a collision is reported and to whom: once per touch, to both nodes, and again only
 * after they have parted. Static boxes and dynamic balls are advanced in whole physics steps and
 * judged by the names and frames in their logs. A box top lies 0.5 above its centre and a ball has
 * radius 0.5, so a ball resting on a box at height 0 has y = 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using platform::Node;
using platform::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing_support::CollisionLog;

namespace {

class CollisionBeginTest : public testing_support::PhysicsScene {};

TEST_F(CollisionBeginTest, HeroJumpLandsOnTheNextPlatformAndBothHearItOnce) {
  Node& start = Box("Start", {0, 0, 0});
  Node& next = Box("Next", {5, 0, 5});
  Node& hero = Ball("Hero", {0, 1, 0});
  Steps(5);
  ASSERT_THAT(Log(hero).Others(), ElementsAre("Start"));
  ASSERT_THAT(Log(start).Others(), ElementsAre("Hero"));
  // Only the hero's log is emptied; the start's keeps its entry, so finding exactly one "Hero"
  // there later shows that take-off began no second touch.
  Log(hero).entries.clear();
  const std::uint64_t launched = scene.FrameCount();

  // Each step takes 160 × 0.02 = 3.2 off the upward speed before moving, so the height gained
  // after n steps is 0.64n - 0.032n(n + 1), which is 0 again at n = 19. By then x and z have grown
  // by 12.85 × 0.02 × 19 = 4.88, within the next platform's 2.5 to 7.5.
  Body(hero).SetVelocity({12.85f, 32, 12.85f});
  Steps(60);

  ASSERT_THAT(Log(hero).Others(), ElementsAre("Next"));
  EXPECT_THAT(Log(next).Others(), ElementsAre("Hero"));
  EXPECT_THAT(Log(start).Others(), ElementsAre("Hero"));
  // Back at its launch height after 19 steps; the next step starts touching.
  EXPECT_EQ(Log(hero).entries[0].frame - launched, 20u);
  EXPECT_EQ(Log(next).entries[0].frame, Log(hero).entries[0].frame);
  EXPECT_NEAR(hero.Position().y, 1, 0.02f);
}

TEST_F(CollisionBeginTest, TouchBeginsAgainOnlyAfterAStepApart) {
  Node& platform = Box("Platform", {0, 0, 0});
  Node& ball = Ball("Ball", {0, 1, 0});
  Steps(100);
  EXPECT_THAT(Log(ball).Others(), ElementsAre("Platform"));

  Body(ball).SetVelocity({0, 20, 0});
  Steps(100);
  EXPECT_THAT(Log(ball).Others(), ElementsAre("Platform", "Platform"));
  EXPECT_THAT(Log(platform).Others(), ElementsAre("Ball", "Ball"));
}

TEST_F(CollisionBeginTest, PassingCloseWithoutTouchingIsNoCollision) {
  Node& platform = Box("Platform", {0, 0, 0});
  Node& ball = Ball("Ball", {3.05f, 3, 0});  // 0.05 clear of the platform's side
  Steps(30);
  // At y = -1 the ball's top is level with the platform's underside at -0.5, so anything lower has
  // passed it completely.
  EXPECT_LT(ball.Position().y, -1);
  EXPECT_THAT(Log(ball).Others(), IsEmpty());
  EXPECT_THAT(Log(platform).Others(), IsEmpty());
}

TEST_F(CollisionBeginTest, DynamicBodiesHearEachOther) {
  Node& lower = Ball("Lower", {0, 0, 0});
  Body(lower).SetUseGravity(false);
  Node& upper = Ball("Upper", {0, 3, 0});
  Steps(30);
  EXPECT_THAT(Log(lower).Others(), ElementsAre("Upper"));
  EXPECT_THAT(Log(upper).Others(), ElementsAre("Lower"));
}

/// Does what a landing handler may do: switch its node off and have the other node destroyed.
class Vanish : public platform::Component {
 public:
  void OnCollisionBegin(Node& other) override {
    GetNode().SetActive(false);
    GetScene().Destroy(other);
  }
};

/// Writes "<node> hears <other>" on a journal that outlives it.
class Hear : public platform::Component {
 public:
  explicit Hear(std::vector<std::string>& journal) : journal_(journal) {}
  void OnCollisionBegin(Node& other) override { journal_.push_back(GetNode().Name() + " hears " + other.Name()); }

 private:
  std::vector<std::string>& journal_;
};

TEST_F(CollisionBeginTest, EveryComponentOfBothNodesHearsItWhateverTheCallbacksDo) {
  std::vector<std::string> journal;
  const auto make = [&](const char* name, Vec3 position, auto addShape) {
    Node& node = scene.Root().AddChild(name);
    node.SetPosition(position);
    addShape(node);
    // The platform's components are told first, so its Vanish has already destroyed the ball when
    // the ball's turn comes, yet both Hears on each node must still write.
    node.AddComponent<Vanish>();
    node.AddComponent<Hear>(journal);
    node.AddComponent<Hear>(journal);
  };
  make("Platform", {0, 0, 0}, [](Node& node) { node.AddComponent<platform::BoxCollider>().SetSize({5, 1, 5}); });
  make("Ball", {0, 3, 0}, [](Node& node) {
    node.AddComponent<platform::SphereCollider>();
    node.AddComponent<platform::RigidBody>();
  });
  // Starts 3 above the ball and falls equally fast, so it is still on its way down when the ball
  // lands after a drop of 2 and the pair disappears.
  Node& bystander = Ball("Bystander", {0, 6, 0});

  Steps(15);

  EXPECT_THAT(journal,
              ElementsAre("Platform hears Ball", "Platform hears Ball", "Ball hears Platform", "Ball hears Platform"));
  // Both were destroyed at the end of that frame, and the ball still falling meets neither.
  EXPECT_EQ(scene.Root().Child("Platform"), nullptr);
  EXPECT_EQ(scene.Root().Child("Ball"), nullptr);
  Steps(30);
  EXPECT_THAT(Log(bystander).Others(), IsEmpty());
  EXPECT_LT(bystander.Position().y, -1);
}

}  // namespace
