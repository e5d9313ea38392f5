// The rules written on the component hooks and the scene's look-ups, one direct test each; the moments' order in a
// frame, tasks and destroys are in SceneTest.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Probe.h"
#include "platform/scene/LoadError.h"
#include "support/EngineFixture.h"

using platform::Component;
using platform::Node;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Probe;

namespace {

// Gives each test an empty scene, registers Probe so that the template files can name it, and
// reads what happened from the journal the probes write.
class ComponentRulesTest : public testing::Test {
 protected:
  ComponentRulesTest() : fixture(std::filesystem::path(HOPWAY_TEST_DATA) / "platform/scene/fixtures") {
    fixture.GetRegistry().Add<Probe>("Probe");
    // The journal is static and outlives each test, so entries of an earlier test would show up in
    // this one.
    Probe::Journal().clear();
  }

  // The label is set after the component is added, so on an active node the creation hook has
  // already noted "probe.create" under the default label. Later moments carry the given label.
  Probe& AddProbe(Node& node, const std::string& label) {
    Probe& probe = node.AddComponent<Probe>();
    probe.Label = label;
    return probe;
  }
  // Clears the journal first, so the copy it returns holds this frame's moments alone; whatever
  // was noted between two frames is dropped.
  std::vector<std::string> Frame() {
    journal.clear();
    fixture.Frame(scene, platform::Scene::kPhysicsStep);  // one physics step a frame
    return journal;
  }

  testing_support::EngineFixture fixture;
  // Taken from the fixture, so it has to be declared after it.
  platform::Scene& scene = fixture.EmptyScene();
  std::vector<std::string>& journal = Probe::Journal();
};

/// Notes each frame its task is resumed in.
struct Ticking : Probe {
  int ticks = 0;
  // The base call keeps the "start" entry in the journal. The task is started here, once, and
  // waking the component does not start it again.
  void OnStart() override {
    Probe::OnStart();
    StartTask(Tick());
  }
  // Waits before it counts, so the step that runs at once inside StartTask adds nothing. The loop
  // has no end of its own: the task goes on until the scene drops it.
  platform::Task Tick() {
    for (;;) {
      co_await platform::NextFrame();
      ++ticks;
    }
  }
};

TEST_F(ComponentRulesTest, ADisabledOrInactiveComponentGetsNoFrameOrPhysicsCallsAndOnlyADisabledOnesTaskGoesOn) {
  struct Case {
    const char* name;
    std::function<void(Component&)> silence;
    std::function<void(Component&)> wake;
    bool taskGoesOn;
  };
  const Case cases[] = {
      {"disabled", [](Component& c) { c.SetEnabled(false); }, [](Component& c) { c.SetEnabled(true); }, true},
      {"node inactive", [](Component& c) { c.GetNode().SetActive(false); },
       [](Component& c) { c.GetNode().SetActive(true); }, false},
      {"parent inactive", [](Component& c) { c.GetNode().Parent()->SetActive(false); },
       [](Component& c) { c.GetNode().Parent()->SetActive(true); }, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Node& parent = scene.Root().AddChild("Parent");
    Ticking& ticking = parent.AddChild("Child").AddComponent<Ticking>();
    ticking.Label = "t";
    // Takes the "t.start" entry out of the way, so that the next frame shows the steady three
    // moments.
    Frame();
    EXPECT_THAT(Frame(), ElementsAre("t.physics", "t.update", "t.late"));
    const int ticks = ticking.ticks;

    each.silence(ticking);
    for (int i = 0; i < 3; ++i) EXPECT_THAT(Frame(), IsEmpty());
    // One resume a frame: a disabled component's task counts 3 more over the three silent frames,
    // while one on an inactive node stays at the count it had.
    EXPECT_EQ(ticking.ticks, each.taskGoesOn ? ticks + 3 : ticks);

    each.wake(ticking);
    // No "t.start" among the three: a component that is woken takes up its frame calls without a
    // second first frame.
    EXPECT_THAT(Frame(), ElementsAre("t.physics", "t.update", "t.late"));
    // The removal happens in the frame that follows, which leaves the root clear for the next
    // case.
    scene.Destroy(parent);
    Frame();
  }
}

TEST_F(ComponentRulesTest, EveryReferenceFieldIsResolvedWhenTheCreationHookRunsThoughItsTargetMayNotBeCreatedYet) {
  Node& pair = fixture.Instantiate("templates/Pair");
  const Probe& root = *pair.GetComponent<Probe>();
  const Probe& first = *pair.Child("First")->GetComponent<Probe>();
  // The probe copied this pointer inside its creation hook, so the check covers what the handle
  // gave at that moment, not what it gives now.
  EXPECT_EQ(first.targetAtCreate, pair.Child("Second"));
  // The root is created first, before the probe its field points at.
  EXPECT_EQ(root.partnerAtCreate, pair.Child("Second")->GetComponent<Probe>());
  EXPECT_THAT(journal, testing::ElementsAre("root.create", "first.create", "inner.create", "second.create"));
}

TEST_F(ComponentRulesTest, FirstFrameCallsComeInCreationOrderAndEveryFrameHooksInTheOrderOfTheirStart) {
  Node& first = scene.Root().AddChild("First");
  Node& second = scene.Root().AddChild("Second");
  AddProbe(second, "b");  // created before the probe of the node ahead of it in the tree
  AddProbe(first, "a");
  EXPECT_THAT(Frame(),
              ElementsAre("b.start", "a.start", "b.physics", "a.physics", "b.update", "a.update", "b.late", "a.late"));
  AddProbe(first, "c");  // on the first node, but started last
  EXPECT_THAT(Frame(), ElementsAre("c.start", "b.physics", "a.physics", "c.physics", "b.update", "a.update", "c.update",
                                   "b.late", "a.late", "c.late"));
}

TEST_F(ComponentRulesTest, TheDestroyHookComesOnceWithTheNodeOrAloneAndNeverForAComponentNeverCreated) {
  struct Case {
    const char* name;
    bool nodeActive;
    std::function<void(Probe&)> destroy;
    int destroyCalls;
    bool nodeStays;
  };
  // Each case tells how many "p.destroyed" entries the next frame must bring and whether the node
  // outlives it.
  const Case cases[] = {
      {"with its node", true, [this](Probe& p) { scene.Destroy(p.GetNode()); }, 1, false},
      {"alone", true, [this](Probe& p) { scene.Destroy(p); }, 1, true},
      {"again and again", true,
       [this](Probe& p) {
         // The component is asked for first, then its node twice, all before a frame runs; the
         // three requests still end in one call of the hook.
         scene.Destroy(p);
         scene.Destroy(p.GetNode());
         scene.Destroy(p.GetNode());
       },
       1, false},
      {"never created", false, [this](Probe& p) { scene.Destroy(p.GetNode()); }, 0, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Node& node = scene.Root().AddChild("Node");
    // Must come before the probe is added: on a node already inactive the creation hook does not
    // run, which is what "never created" stands for.
    node.SetActive(each.nodeActive);
    Probe& probe = AddProbe(node, "p");
    Frame();
    each.destroy(probe);
    const std::vector<std::string> heard = Frame();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "p.destroyed"), each.destroyCalls);
    ASSERT_EQ(scene.Root().ChildCount(), each.nodeStays ? 1u : 0u);
    // The node left over by "alone" has to go, since the next case counts the root's children from
    // none.
    if (each.nodeStays) scene.Destroy(node);
    Frame();
  }
}

TEST_F(ComponentRulesTest, TheSceneFindsTheFirstComponentInTreeOrderAndOnInactiveNodesOnlyWhenAsked) {
  Node& sleeping = scene.Root().AddChild("Sleeping");
  AddProbe(sleeping, "asleep");
  // The sleeping node stands first in the tree, so a search that did not skip it would answer
  // "asleep".
  sleeping.SetActive(false);
  Node& branch = scene.Root().AddChild("Branch");
  AddProbe(branch.AddChild("Leaf"), "leaf");  // below the branch, so ahead of the branch's next sibling
  AddProbe(scene.Root().AddChild("Next"), "next");
  EXPECT_EQ(scene.FindComponent<Probe>()->Label, "leaf");
  EXPECT_EQ(scene.FindComponent<Probe>(true)->Label, "asleep");
  EXPECT_EQ(scene.FindComponent<Ticking>(), nullptr);                     // a probe is no ticking probe
  EXPECT_EQ(scene.FindComponent<Component>()->GetNode().Name(), "Leaf");  // a base finds its subclass
}

TEST_F(ComponentRulesTest, ASceneFileThatCannotBeBuiltLeavesTheSceneEmpty) {
  platform::Scene other(fixture.GetEngine(), "Other");
  // Loading succeeds, as the reference that leads nowhere is only noticed when the scene is built
  // and its paths are looked up.
  const auto dangling = fixture.GetEngine().GetResources().LoadTemplate("templates/Dangling");
  EXPECT_THROW(other.Build(*dangling), platform::LoadError);
  EXPECT_EQ(other.Root().ChildCount(), 0u);
  EXPECT_EQ(other.Root().ComponentCount(), 0u);
  EXPECT_THAT(journal, IsEmpty());
}

}  // namespace
