// A component type says what it cannot do without; a scene or template that lacks it is refused as it is made,
// naming the file, the node and what is missing, before any of its components is created.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Probe.h"
#include "platform/scene/LoadError.h"
#include "platform/scene/Template.h"
#include "support/EngineFixture.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::Probe;

/// What Needy needs somewhere in the scene, and below its own node.
class Anchor : public platform::Component {};
class Lens : public platform::Component {};

class Needy : public Probe {
 public:
  static void Needs(platform::ComponentNeeds& needs) { needs.InScene<Anchor>("Anchor").Below<Lens>("Lens"); }
};

class ComponentNeedsTest : public testing::Test {
 protected:
  ComponentNeedsTest() {
    fixture.GetRegistry().Add<Probe>("Probe");
    fixture.GetRegistry().Add<Needy>("Needy");
    fixture.GetRegistry().Add<Anchor>("Anchor");
    fixture.GetRegistry().Add<Lens>("Lens");
    Probe::Journal().clear();
  }

  std::shared_ptr<platform::Template> Parse(const std::string& text) {
    return platform::ParseTemplateText("scenes/Needs", "Needs.json", text, fixture.GetRegistry(),
                                       [](const std::string&) -> std::shared_ptr<platform::Template> { return {}; });
  }

  /// What building the scene says: empty when it is built.
  std::string Build(const std::string& text) {
    platform::Scene scene(fixture.GetEngine(), "Needs");
    try {
      scene.Build(*Parse(text));
      return {};
    } catch (const platform::LoadError& error) {
      return error.what();
    }
  }

  testing_support::EngineFixture fixture;
};

TEST_F(ComponentNeedsTest, ASceneThatLacksWhatAComponentNeedsIsRefusedBeforeAnythingIsCreated) {
  const std::string needy = R"({"name": "User", "components": [{"type": "Needy"}], "children": [)";
  const struct {
    const char* name;
    std::string scene;
    const char* said;  // empty: built
  } cases[] = {
      {"everything there",
       R"({"name": "S", "children": [{"name": "A", "components": [{"type": "Anchor"}]}, )" + needy +
           R"({"name": "L", "components": [{"type": "Lens"}]}]}]})",
       ""},
      {"the lens below on an inactive node",
       R"({"name": "S", "components": [{"type": "Anchor"}], "children": [)" + needy +
           R"({"name": "L", "active": false, "components": [{"type": "Lens"}]}]}]})",
       ""},
      {"no anchor", R"({"name": "S", "children": [)" + needy + R"({"name": "L", "components": [{"type": "Lens"}]}]}]})",
       R"(Needs.json: node "S/User": component Needy needs an active Anchor in the scene)"},
      {"the anchor on an inactive node",
       R"({"name": "S", "children": [{"name": "A", "active": false, "components": [{"type": "Anchor"}]}, )" + needy +
           R"({"name": "L", "components": [{"type": "Lens"}]}]}]})",
       "needs an active Anchor in the scene"},
      {"the lens beside, not below",
       R"({"name": "S", "components": [{"type": "Anchor"}, {"type": "Lens"}], "children": [)" + needy + "]}]}",
       R"(node "S/User": component Needy needs a Lens on its node or below it)"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    Probe::Journal().clear();
    const std::string said = Build(each.scene);
    if (*each.said == '\0') {
      EXPECT_EQ(said, "");
      EXPECT_THAT(Probe::Journal(), testing::ElementsAre("probe.create", "probe.destroyed"));  // as the scene goes
    } else {
      EXPECT_THAT(said, HasSubstr(each.said));
      EXPECT_THAT(Probe::Journal(), IsEmpty());
    }
  }
}

// A template instantiated into a scene that lacks what it needs is refused the same way, and leaves nothing behind.
TEST_F(ComponentNeedsTest, ATemplateInstantiatedIntoASceneThatLacksItsNeedsLeavesNothing) {
  platform::Scene& scene = fixture.EmptyScene();
  const auto piece = Parse(R"({"name": "Piece", "components": [{"type": "Needy"}, {"type": "Lens"}]})");
  try {
    scene.Instantiate(*piece, scene.Root());
    ADD_FAILURE() << "instantiated";
  } catch (const platform::LoadError& error) {
    EXPECT_THAT(error.what(), HasSubstr("Needs.json: node \"Test/Piece\": component Needy needs an active Anchor"));
  }
  EXPECT_EQ(scene.Root().ChildCount(), 0u);
  EXPECT_THAT(Probe::Journal(), IsEmpty());

  scene.Root().AddComponent<Anchor>();
  scene.Instantiate(*piece, scene.Root());
  EXPECT_THAT(Probe::Journal(), testing::ElementsAre("probe.create"));
}

}  // namespace
