#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using platform::Handle;
using platform::Node;

/// An interface a component implements, reached through a handle of the interface's type.
struct Greeter {
  virtual ~Greeter() = default;
  virtual int Greet() const = 0;
};

struct Greeting : platform::Component, Greeter {
  int Greet() const override { return 1; }
};

class HandleTest : public testing::Test {
 protected:
  /// Destroys `node` as the game does, at the end of a frame.
  void DestroyNow(Node& node) {
    scene.Destroy(node);
    fixture.Frame(scene);
  }

  /// Takes a handle with `make` to a fresh node with a greeting and destroys the node: the handle must read null at
  /// once, and stay null once the next objects take the freed slots again.
  template <class T>
  void ExpectNullOnceGone(Handle<T> (*make)(Node& node)) {
    Node& node = scene.Root().AddChild("Doomed");
    node.AddComponent<Greeting>();
    const Handle<T> handle = make(node);
    ASSERT_TRUE(handle.Exists());
    const platform::ObjectId id = handle.Id();

    DestroyNow(node);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_FALSE(handle.Exists());
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle == Handle<T>());

    Node& next = scene.Root().AddChild("Next");
    next.AddComponent<Greeting>();
    const Handle<T> fresh = make(next);
    EXPECT_EQ(fresh.Id().index, id.index);  // the slot was taken again
    EXPECT_TRUE(fresh.Exists());
    EXPECT_EQ(handle.Get(), nullptr);
    DestroyNow(next);
  }

  testing_support::EngineFixture fixture;
  platform::Scene& scene = fixture.EmptyScene();
};

TEST_F(HandleTest, AHandleReadsNullOnceItsTargetIsGoneAndStaysNullWhenTheSlotIsTakenAgain) {
  {
    SCOPED_TRACE("node");
    ExpectNullOnceGone<Node>([](Node& node) { return Handle<Node>(&node); });
  }
  {
    SCOPED_TRACE("component");
    ExpectNullOnceGone<Greeting>([](Node& node) { return Handle<Greeting>(node.GetComponent<Greeting>()); });
  }
  {
    SCOPED_TRACE("interface");
    ExpectNullOnceGone<Greeter>([](Node& node) { return platform::HandleTo<Greeter>(node.GetComponent<Greeting>()); });
  }
}

TEST_F(HandleTest, AStaleHandleDereferencedIsReportedAndEndsTheProgramInEveryBuild) {
  Node& node = scene.Root().AddChild("Doomed");
  const Handle<Node> stale(&node);
  const Handle<Greeting> unset;
  DestroyNow(node);
  EXPECT_DEATH((void)stale->Name(), "a handle was used after its target was destroyed");
  EXPECT_DEATH((void)(*unset).Greet(), "before it was set");
}

}  // namespace
