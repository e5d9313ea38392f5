// The tree stamp: a change of shape anywhere below a node shows on it; a change elsewhere, or of a transform, does
// not.
#include <gtest/gtest.h>

#include <functional>

#include "Probe.h"
#include "support/EngineFixture.h"

using platform::Node;
using testing_support::Probe;

namespace {

/// Root - Left - Leaf (with a probe), Root - Right - Other.
struct Tree {
  // The frame comes last, so a case starts from a tree that has already been through one frame
  // since it was built.
  Tree() {
    left.AddChild("Leaf").AddComponent<Probe>();
    right.AddChild("Other");
    fixture.Frame(scene, 0);
  }
  Node& Leaf() { return *left.Child("Leaf"); }
  Node& Other() { return *right.Child("Other"); }
  void Frame() { fixture.Frame(scene, 0); }

  // The order of these members matters: the scene comes from the fixture and both branches from
  // the scene, and all four must be there before the constructor's body uses them.
  testing_support::EngineFixture fixture{std::filesystem::path(HOPWAY_TEST_DATA) / "platform/scene/fixtures"};
  platform::Scene& scene = fixture.EmptyScene();
  Node& left = scene.Root().AddChild("Left");
  Node& right = scene.Root().AddChild("Right");
};

TEST(TreeStampTest, AChangeOfShapeStampsTheNodesAboveItAndNoOther) {
  struct Case {
    const char* name;
    std::function<void(Tree&)> change;
    bool stampsLeft;
    bool stampsRoot;
  };
  const Case cases[] = {
      {"a child added", [](Tree& t) { t.Leaf().AddChild("New"); }, true, true},
      {"a node deactivated", [](Tree& t) { t.Leaf().SetActive(false); }, true, true},
      {"a component added", [](Tree& t) { t.Leaf().AddComponent<Probe>(); }, true, true},
      {"a component destroyed",
       [](Tree& t) {
         // A frame follows the destroy, so the stamps are read after any part of it that the
         // engine leaves for the next frame.
         t.scene.Destroy(t.Leaf().ComponentAt(0));
         t.Frame();
       },
       true, true},
      {"a node destroyed",
       [](Tree& t) {
         t.scene.Destroy(t.Leaf());
         t.Frame();
       },
       true, true},
      {"a node moved out", [](Tree& t) { t.Leaf().SetParent(t.right); }, true, true},
      {"a node moved in", [](Tree& t) { t.Other().SetParent(t.Leaf()); }, true, true},
      {"a change in the other branch", [](Tree& t) { t.Other().SetActive(false); }, false, true},
      {"a transform changed",
       [](Tree& t) {
         t.Leaf().SetLocalPosition({1, 2, 3});
       },
       false, false},
      {"an activation that changes nothing", [](Tree& t) { t.Leaf().SetActive(true); }, false, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Tree tree;
    // The latest stamp given to any node so far is the line between old and new. If it is 12, a
    // node at 9 or 12 was not touched by the change, and one at 13 was.
    const std::uint64_t before = Node::LatestTreeStamp();
    ASSERT_LE(tree.scene.Root().TreeStamp(), before);
    each.change(tree);
    // Comparing with the expected flag checks both ways: a stamp that should not have moved fails
    // the case just as a missing one does.
    EXPECT_EQ(tree.left.TreeStamp() > before, each.stampsLeft);
    EXPECT_EQ(tree.scene.Root().TreeStamp() > before, each.stampsRoot);
  }
}

}  // namespace
