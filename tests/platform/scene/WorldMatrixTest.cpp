// The world matrix each node keeps, and its inverse: whatever moves, above it or on it, the kept matrices are what
// the chain of local transforms gives at that moment.
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "support/EngineFixture.h"

using platform::Node;
using platform::Vec3;

namespace {

/// Root - A - B - C, and Root - D.
struct Chain {
  testing_support::EngineFixture fixture{std::filesystem::path(HOPWAY_TEST_DATA) / "platform/scene/fixtures"};
  platform::Scene& scene = fixture.EmptyScene();
  Node& a = scene.Root().AddChild("A");
  Node& b = a.AddChild("B");
  Node& c = b.AddChild("C");
  Node& d = scene.Root().AddChild("D");
};

glm::mat4 FromTheLocals(const Node& node) {
  return node.Parent() ? FromTheLocals(*node.Parent()) * node.LocalMatrix() : node.LocalMatrix();
}

TEST(WorldMatrixTest, TheKeptMatricesFollowEveryMoveAboveAndOnTheNode) {
  struct Case {
    const char* what;
    std::function<void(Chain&)> move;
  };
  const Case cases[] = {
      {"the top moves",
       [](Chain& t) {
         t.a.SetLocalPosition({3, 0, 1});
       }},
      {"the middle turns",
       [](Chain& t) {
         t.b.SetLocalEulerAngles({0, 90, 0});
       }},
      {"the middle grows",
       [](Chain& t) {
         t.b.SetLocalScale({2, 2, 2});
       }},
      {"the node is placed in the world",
       [](Chain& t) {
         t.c.SetPosition({-4, 5, 6});
       }},
      {"the node goes under another parent", [](Chain& t) { t.c.SetParent(t.d); }},
      {"the new parent moves",
       [](Chain& t) {
         t.c.SetParent(t.d);
         (void)t.c.WorldMatrix();
         t.d.SetLocalRotation(glm::angleAxis(1.0f, glm::vec3(0, 0, 1)));
       }},
      // The middle read between two moves of the top: the node below it must still hear of the second.
      {"the top moves twice, the middle read between",
       [](Chain& t) {
         t.a.SetLocalPosition({1, 0, 0});
         (void)t.b.WorldMatrix();
         t.a.SetLocalPosition({0, 7, 0});
       }},
      // Placing a node goes through its parent's kept inverse, which the move above must have made stale.
      {"the top turns, then the node is placed in the world",
       [](Chain& t) {
         t.a.SetLocalEulerAngles({0, 0, 90});
         t.c.SetPosition({-4, 5, 6});
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Chain chain;
    chain.a.SetLocalPosition({0, 1, 0});
    chain.b.SetLocalPosition({0, 0, 5});
    chain.c.SetLocalPosition({1, 0, 0});
    chain.d.SetLocalPosition({10, 0, 0});
    // Kept before the move.
    (void)chain.b.InverseWorldMatrix();
    (void)chain.c.InverseWorldMatrix();
    const std::uint64_t version = chain.c.WorldMatrixVersion();
    EXPECT_EQ(chain.c.WorldMatrixVersion(), version) << "read again without a move";
    each.move(chain);
    const glm::mat4 expected = FromTheLocals(chain.c);
    EXPECT_EQ(chain.c.WorldMatrix(), expected);
    EXPECT_EQ(chain.c.InverseWorldMatrix(), glm::inverse(expected));
    EXPECT_NE(chain.c.WorldMatrixVersion(), version);
    EXPECT_EQ(chain.c.Position(), Vec3(expected[3].x, expected[3].y, expected[3].z));
  }
  // Placed where it was asked to be, through the parent's inverse as it is after the move, not as it was kept.
  Chain placed;
  placed.b.SetLocalPosition({0, 0, 5});
  (void)placed.b.InverseWorldMatrix();
  placed.a.SetLocalEulerAngles({0, 0, 90});
  placed.c.SetPosition({-4, 5, 6});
  EXPECT_EQ(placed.c.Position(), Vec3(-4, 5, 6));
}

}  // namespace
