// Look-ups of components by class: a base finds its subclasses by the kinds they declare or inherit, an interface
// finds its implementations, and the first match in the node's order wins.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "support/EngineFixture.h"

using platform::Component;
using platform::KindList;
using platform::Node;
using testing::ElementsAre;

namespace {

struct Shape : Component {
  using Kinds = KindList<Shape>;
  std::string label;
};
struct Box : Shape {
  using Kinds = KindList<Box, Shape>;
};
struct Crate : Box {};  // declares nothing: found as a box and a shape through its base's list
struct Ball : Shape {};
struct Lamp : Component {};

/// An interface beside the component base, at another address than the component part.
class Greeter {
 public:
  virtual ~Greeter() = default;
  virtual std::string Greet() const = 0;
};
struct Doorman : Component, Greeter {
  std::string Greet() const override { return "welcome"; }
};

class ComponentLookupTest : public testing::Test {
 protected:
  ComponentLookupTest() : fixture(std::filesystem::path(HOPWAY_TEST_DATA) / "platform/scene/fixtures") {}

  template <class T>
  T& Add(Node& node, const std::string& label) {
    T& added = node.AddComponent<T>();
    added.label = label;
    return added;
  }
  /// The label of what GetComponent<T> finds on a node holding only a component of class C, or "none".
  template <class T, class C>
  std::string FoundOnLone() {
    Node& node = scene.Root().AddChild("Lone");
    Add<C>(node, "lone");
    const T* found = node.GetComponent<T>();
    return found ? found->label : "none";
  }

  testing_support::EngineFixture fixture;
  platform::Scene& scene = fixture.EmptyScene();
};

TEST_F(ComponentLookupTest, AClassFindsItselfAndItsSubclassesAndNothingElse) {
  struct Case {
    const char* name;
    std::string found;
    const char* expected;
  };
  const Case cases[] = {
      {"a shape by shape", FoundOnLone<Shape, Shape>(), "lone"},
      {"a box by shape", FoundOnLone<Shape, Box>(), "lone"},
      {"a crate by shape, through two bases", FoundOnLone<Shape, Crate>(), "lone"},
      {"a crate by box", FoundOnLone<Box, Crate>(), "lone"},
      {"a crate by its own class", FoundOnLone<Crate, Crate>(), "lone"},
      {"a ball by shape", FoundOnLone<Shape, Ball>(), "lone"},
      {"a ball is no box", FoundOnLone<Box, Ball>(), "none"},
      {"a box is no crate", FoundOnLone<Crate, Box>(), "none"},
      {"a shape is no box", FoundOnLone<Box, Shape>(), "none"},
  };
  for (const Case& each : cases) EXPECT_EQ(each.found, each.expected) << each.name;
}

TEST_F(ComponentLookupTest, TheFirstMatchInTheNodesOrderWinsAndTheTreeWalkCollectsEveryMatch) {
  Node& node = scene.Root().AddChild("Shelf");
  node.AddComponent<Lamp>();
  Add<Ball>(node, "ball");
  Add<Crate>(node, "crate");
  Add<Box>(scene.Root().AddChild("Below").AddChild("Deeper"), "box");

  EXPECT_EQ(node.GetComponent<Shape>()->label, "ball");
  EXPECT_EQ(node.GetComponent<Box>()->label, "crate");
  EXPECT_EQ(scene.FindComponent<Box>()->label, "crate");
  std::vector<Shape*> shapes;
  scene.Root().GetComponentsInChildren(shapes);
  std::vector<std::string> labels;
  for (const Shape* shape : shapes) labels.push_back(shape->label);
  EXPECT_THAT(labels, ElementsAre("ball", "crate", "box"));
  EXPECT_EQ(node.GetComponent<Component>(), &node.ComponentAt(0));  // the base of all finds the first
}

TEST_F(ComponentLookupTest, AnInterfaceFindsTheComponentThatImplementsIt) {
  Node& node = scene.Root().AddChild("Door");
  node.AddComponent<Lamp>();
  Doorman& doorman = node.AddComponent<Doorman>();
  Greeter* greeter = node.GetComponent<Greeter>();
  ASSERT_EQ(greeter, static_cast<Greeter*>(&doorman));  // the interface's part, not the component's address
  EXPECT_EQ(greeter->Greet(), "welcome");
  EXPECT_EQ(scene.Root().AddChild("Empty").GetComponent<Greeter>(), nullptr);
}

TEST_F(ComponentLookupTest, AComponentMadeByTheRegistryIsFoundByItsBases) {
  platform::ComponentRegistry registry;
  registry.Add<Crate>("Crate");
  const platform::ComponentType* type = registry.Find("Crate");
  Node& node = scene.Root().AddChild("Loaded");
  node.Attach(type->create(), type->traits);
  ASSERT_NE(node.GetComponent<Shape>(), nullptr);
  EXPECT_EQ(node.GetComponent<Shape>(), node.GetComponent<Crate>());
  EXPECT_EQ(node.GetComponent<Ball>(), nullptr);
}

}  // namespace
