/*
 * Drives scenes and the engine frame by frame and checks what becomes of nodes, components, tasks
 * and whole scenes on the way. Probe components write their moments into one static journal, which
 * a test clears just before the stretch it wants to compare. Destroying something, or replacing a
 * running scene, is only completed at the end of a frame, so a frame is run between such a request
 * and the check of its result. A frame given no length lasts 1/60 s, shorter than the physics step
 * of 0.02 s, so the first such frame of a scene has no physics step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/scene/LoadError.h"
#include "support/EngineFixture.h"

using platform::Handle;
using platform::Node;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Probe;

namespace {

// Offers an empty scene beside the fixture's engine; tests that load scenes by name work on the
// engine's current scene instead.
class SceneTest : public testing::Test {
 protected:
  SceneTest() : fixture(std::filesystem::path(HOPWAY_TEST_DATA) / "platform/scene/fixtures") {
    fixture.GetRegistry().Add<Probe>("Probe");
    // The journal is shared by all tests of the process, so it has to start empty here.
    Probe::Journal().clear();
  }

  testing_support::EngineFixture fixture;
  // Comes from the fixture, so the fixture has to be declared, and thereby built, before it.
  platform::Scene& scene = fixture.EmptyScene();
  std::vector<std::string>& journal = Probe::Journal();
};

TEST_F(SceneTest, InstantiatingCreatesActiveComponentsInTreeOrderBeforeAnyFirstFrame) {
  Node& pair = fixture.Instantiate("templates/Pair");
  // A node comes before its children and a child's whole branch before the next sibling: Inner
  // lies below First, so it is created ahead of Second.
  EXPECT_THAT(journal, ElementsAre("root.create", "first.create", "inner.create", "second.create"));

  journal.clear();
  fixture.Frame(scene);
  // Each moment goes through all the components before the next moment begins. No physics entry
  // appears, as 1/60 s does not fill a step of 0.02 s.
  EXPECT_THAT(journal, ElementsAre("root.start", "first.start", "inner.start", "second.start",      //
                                   "root.update", "first.update", "inner.update", "second.update",  //
                                   "root.late", "first.late", "inner.late", "second.late"));

  journal.clear();
  // Sleeper is missing from the lists above because its node is inactive. Its creation hook runs
  // inside SetActive, without waiting for a frame.
  pair.Child("Sleeper")->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("sleeper.create"));
}

TEST_F(SceneTest, ReferencesAndValuesAreSetBeforeCreation) {
  Node& pair = fixture.Instantiate("templates/Pair");
  const auto& first = *pair.Child("First")->GetComponent<Probe>();
  const auto& root = *pair.GetComponent<Probe>();
  const auto* second = pair.Child("Second")->GetComponent<Probe>();
  // Target names a node and Partner a component, so both kinds of reference are covered; the
  // number and speed are plain values from the same template.
  EXPECT_EQ(first.Target.Get(), pair.Child("Second"));
  EXPECT_EQ(root.Partner.Get(), second);
  EXPECT_EQ(second->Number, 7);
  EXPECT_FLOAT_EQ(second->Speed, 2.5f);
}

TEST_F(SceneTest, NestedTemplatesTakeOverridesAndMatchPathsWithoutCase) {
  Node& row = fixture.Instantiate("templates/Row");
  ASSERT_EQ(row.ChildCount(), 2u);
  Node& right = *row.Child("Right");
  // The place comes from the row, which puts its right-hand pair at x = 2.5.
  EXPECT_EQ(right.Position(), (platform::Vec3{2.5f, 0, 5}));
  // References inside a nested template are paths from that template's own root.
  EXPECT_EQ(right.Child("First")->GetComponent<Probe>()->Target.Get(), right.Child("Second"));
}

TEST_F(SceneTest, TheEngineCountsEveryTemplateInstantiatedButNotTheTemplatesAFileNamesAsChildren) {
  platform::Engine& engine = fixture.GetEngine();
  fixture.Instantiate("templates/Row");  // holds two pairs, built with it
  EXPECT_EQ(engine.InstantiatedTemplates(), 1u);
  platform::Scene other(engine, "Other");
  other.Build(*engine.GetResources().LoadTemplate("templates/Row"));  // a scene is built, not instantiated
  EXPECT_EQ(engine.InstantiatedTemplates(), 1u);
  // Counts as the second although it goes into another scene: the tally belongs to the engine. The
  // pair on the next line is the third.
  other.Instantiate(*engine.GetResources().LoadTemplate("templates/Pair"), other.Root());
  fixture.Instantiate("templates/Pair");
  EXPECT_EQ(engine.InstantiatedTemplates(), 3u);
  // A template refused while it is being instantiated does not count, so the tally stays at 3.
  EXPECT_THROW(fixture.Instantiate("templates/Dangling"), platform::LoadError);
  EXPECT_EQ(engine.InstantiatedTemplates(), 3u);
}

TEST_F(SceneTest, ChangingALoadedTemplateShowsInLaterInstances) {
  auto pair = fixture.GetEngine().GetResources().LoadTemplate("templates/Pair");
  // Refers into the loaded template itself, so what is set here is what the next Instantiate
  // reads. The index 1 is the child named Second.
  auto& second = pair->Root().children[1].components[0];
  // Set answers with an empty text when it took the value and with a complaint otherwise, as for
  // the word "many" given to a whole number below.
  ASSERT_EQ(second.Set("Number", 42), "");
  Node& made = scene.Instantiate(*pair, scene.Root());
  EXPECT_EQ(made.Child("Second")->GetComponent<Probe>()->Number, 42);
  EXPECT_NE(second.Set("Number", "many"), "");
}

TEST_F(SceneTest, FrameRunsTheMomentsInOrder) {
  // Starts its task from the first update rather than from the start hook, to show where in the
  // frame a new task's first step falls.
  struct Ordered : Probe {
    void OnUpdate() override {
      Probe::OnUpdate();
      // Without this flag every update would start one more endless task, and the second frame
      // would note "task" more than once.
      if (!started) {
        started = true;
        StartTask(Step());
      }
    }
    platform::Task Step() {
      for (;;) {
        journal().push_back("task");
        co_await platform::NextFrame();
      }
    }
    static std::vector<std::string>& journal() { return Journal(); }
    bool started = false;
  };
  scene.Root().AddChild("A").AddComponent<Ordered>().Label = "a";
  // A frame as long as one physics step, so that each frame has exactly one "a.physics".
  fixture.Frame(scene, 0.02f);
  fixture.Frame(scene, 0.02f);
  // The task's first step runs at once inside the update; later steps run after all updates.
  EXPECT_THAT(journal, ElementsAre("probe.create", "a.start", "a.physics", "a.update", "task", "a.late",  //
                                   "a.physics", "a.update", "task", "a.late"));
}

TEST_F(SceneTest, PhysicsStepsFollowScaledTime) {
  auto& probe = scene.Root().AddChild("A").AddComponent<Probe>();
  // A frame of no length gets the start hook over with and adds no time to what the physics steps
  // are counted from.
  fixture.Frame(scene, 0);  // start
  const auto steps = [&] { return std::count(journal.begin(), journal.end(), "probe.physics"); };
  journal.clear();
  for (int i = 0; i < 60; ++i) fixture.Frame(scene);
  // 60 frames of 1/60 s make 1 s, and 1 s holds 50 steps of 0.02 s.
  EXPECT_EQ(steps(), 50);
  journal.clear();
  fixture.GetEngine().SetTimeScale(0);
  for (int i = 0; i < 60; ++i) fixture.Frame(scene);
  EXPECT_EQ(steps(), 0);
  (void)probe;
}

// Tasks ---------------------------------------------------------------------------------------------------------

class Waiter : public platform::Component {
 public:
  std::vector<std::string> steps;
  // A coroutine that writes to its own component after the wait, so it must not be resumed once
  // that component is gone.
  platform::Task WaitThenNote(double seconds) {
    steps.push_back("begin");
    co_await platform::Wait{seconds};
    steps.push_back("end");
  }
};

TEST_F(SceneTest, TaskRunsItsFirstStepAtOnceAndWaitsScaledTime) {
  auto& waiter = scene.Root().AddChild("W").AddComponent<Waiter>();
  const auto task = waiter.StartTask(waiter.WaitThenNote(0.5));
  EXPECT_THAT(waiter.steps, ElementsAre("begin"));
  // Set after the task began its wait, so the wait has to follow the scale of each frame and not a
  // deadline fixed at the start.
  fixture.GetEngine().SetTimeScale(0.5f);
  for (int i = 0; i < 59; ++i) fixture.Frame(scene);  // 0.49 s of game time
  EXPECT_THAT(waiter.steps, ElementsAre("begin"));
  EXPECT_TRUE(task.IsRunning());
  // At half speed a frame adds 1/120 s, so the 60th reaches 0.5 s and the 61st leaves room for
  // rounding.
  fixture.Frame(scene);
  fixture.Frame(scene);
  EXPECT_THAT(waiter.steps, ElementsAre("begin", "end"));
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(SceneTest, NothingWaitsOutAtTimeScaleZero) {
  auto& waiter = scene.Root().AddChild("W").AddComponent<Waiter>();
  waiter.StartTask(waiter.WaitThenNote(0.01));
  fixture.GetEngine().SetTimeScale(0);
  for (int i = 0; i < 600; ++i) fixture.Frame(scene);
  EXPECT_THAT(waiter.steps, ElementsAre("begin"));
  fixture.GetEngine().SetTimeScale(1);
  // One frame at full speed adds about 0.017 s, more than the 0.01 s asked for, whereas the 600
  // frames before added nothing.
  fixture.Frame(scene);
  EXPECT_THAT(waiter.steps, ElementsAre("begin", "end"));
}

TEST_F(SceneTest, TaskDiesWithItsOwnerOnDeactivationAndWhenStopped) {
  struct Case {
    const char* name;
    std::function<void(Node&, platform::TaskHandle&)> end;
  };
  // Two of the ways leave the waiter's own node alone or merely switch it off, so the task must
  // end though its component lives on.
  const Case cases[] = {
      {"owner destroyed", [&](Node& node, platform::TaskHandle&) { scene.Destroy(node); }},
      {"node deactivated", [](Node& node, platform::TaskHandle&) { node.SetActive(false); }},
      {"parent deactivated", [](Node& node, platform::TaskHandle&) { node.Parent()->SetActive(false); }},
      {"stopped", [](Node&, platform::TaskHandle& task) { task.Stop(); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Node& parent = scene.Root().AddChild("Parent");
    Node& node = parent.AddChild("W");
    auto& waiter = node.AddComponent<Waiter>();
    auto task = waiter.StartTask(waiter.WaitThenNote(0.1));
    // Taken before the case runs, since the plain reference to the node dangles once it is
    // destroyed.
    const Handle<Node> nodeHandle(&node);
    each.end(node, task);
    // Needed for the destroyed owner, whose removal waits for the end of the frame.
    fixture.Frame(scene);
    EXPECT_FALSE(task.IsRunning());
    // Everything is switched on again to show that an ended task does not pick up where it
    // stopped.
    parent.SetActive(true);
    if (nodeHandle) nodeHandle->SetActive(true);  // gone in the "owner destroyed" case
    // 20 frames are about 0.33 s, well past the wait of 0.1 s, so a task still alive would have
    // noted "end" by now.
    for (int i = 0; i < 20; ++i) fixture.Frame(scene);
    if (Node* alive = parent.Child("W")) {
      EXPECT_THAT(alive->GetComponent<Waiter>()->steps, ElementsAre("begin"));
    }
    EXPECT_EQ(scene.Tasks().Count(), 0u);
    scene.Destroy(parent);
    fixture.Frame(scene);
  }
}

// Destroy -------------------------------------------------------------------------------------------------------

TEST_F(SceneTest, DestroyIsDeferredCascadingAndIdempotent) {
  Node& pair = fixture.Instantiate("templates/Pair");
  const Handle<Node> pairHandle(&pair);
  const Handle<Node> inner(pair.Find("First/Inner"));
  const Handle<Probe> innerProbe(inner->GetComponent<Probe>());
  // Lets all probes start first, so that the frame after the destroy holds no start entries.
  fixture.Frame(scene);
  journal.clear();

  scene.Destroy(*pair.Child("First"));
  scene.Destroy(*pair.Child("First"));
  // Between the request and the end of the frame the node can still be reached, but it already
  // says it is destroyed, and so does a child of the node named in the request.
  EXPECT_TRUE(inner.Exists());
  EXPECT_TRUE(inner->IsDestroyed());
  EXPECT_THAT(journal, IsEmpty());

  fixture.Frame(scene);
  EXPECT_FALSE(inner.Exists());
  EXPECT_FALSE(innerProbe.Exists());
  EXPECT_TRUE(pairHandle.Exists());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "inner.destroyed"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "first.destroyed"), 1);
  // Nothing that was destroyed is called again.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "inner.update"), 1);
  // The sibling outside the destroyed branch goes on as before.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "second.update"), 1);
}

TEST_F(SceneTest, DelayedDestroyWaitsScaledTime) {
  Node& node = scene.Root().AddChild("Later");
  const Handle<Node> handle(&node);
  scene.Destroy(node, 0.5);
  // 29 frames come to about 0.48 s, just short of the delay; the two after the check carry it past
  // 0.5 s.
  for (int i = 0; i < 29; ++i) fixture.Frame(scene);
  EXPECT_TRUE(handle.Exists());
  fixture.Frame(scene);
  fixture.Frame(scene);
  EXPECT_FALSE(handle.Exists());
}

TEST_F(SceneTest, DestroyingOneComponentLeavesItsNode) {
  Node& node = scene.Root().AddChild("Node");
  auto& probe = node.AddComponent<Probe>();
  const Handle<Probe> handle(&probe);
  scene.Destroy(probe);
  fixture.Frame(scene);
  EXPECT_FALSE(handle.Exists());
  EXPECT_EQ(node.ComponentCount(), 0u);
}

// Bad input -----------------------------------------------------------------------------------------------------

TEST_F(SceneTest, BrokenFilesAreRefusedWithTheFileNodeAndField) {
  struct Case {
    const char* path;
    std::vector<std::string> mentions;
  };
  // Each message must hold every text listed beside its path, so that whoever edits the file can
  // find the place.
  const Case cases[] = {
      {"templates/BrokenJson", {"BrokenJson.json", "not valid JSON"}},
      {"templates/BrokenSyntaxInAChild",
       {"BrokenSyntaxInAChild.json", "node \"Lane/Second: component Probe\"", "not valid JSON"}},
      {"templates/NumberBeyondADouble",
       {"NumberBeyondADouble.json", "node \"Overflow/Hero: component Probe\": field \"Speed\"", "1e400"}},
      {"templates/PositionBeyondAFloat", {"PositionBeyondAFloat.json", "FarAway/Hero", "position"}},
      {"templates/UnknownType", {"UnknownType.json", "Unknown/Hero", "Jetpack"}},
      {"templates/UnknownField", {"UnknownField.json", "Unknown", "Hero", "Colour"}},
      {"templates/WrongType", {"WrongType.json", "WrongType/Hero", "Number", "whole number"}},
      {"templates/Dangling", {"Dangling.json", "Dangling/Hero", "Target", "Nowhere/Else"}},
      {"templates/Loop", {"Loop.json", "contains itself"}},
      {"templates/Missing", {"templates/Missing"}},
      {"templates/MissingChild", {"MissingChild.json", "node \"Lane\"", "templates/Nowhere"}},
      {"../secrets", {"leaves the data folder"}},
      {"/etc/passwd", {"leaves the data folder"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.path);
    try {
      fixture.Instantiate(each.path);
      ADD_FAILURE() << "loaded";
    } catch (const platform::LoadError& error) {
      for (const std::string& mention : each.mentions) EXPECT_THAT(error.what(), testing::HasSubstr(mention));
    }
  }
  // Checked after all the cases: no refused file left a node in the scene or ran a creation hook.
  EXPECT_EQ(scene.Root().ChildCount(), 0u);
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(SceneTest, BulkLoadIsInNaturalNameOrder) {
  std::vector<std::string> names;
  for (const auto& loaded : fixture.GetEngine().GetResources().LoadAll("Blocks")) names.push_back(loaded->Root().name);
  // Numbers inside names compare by value: plain text order would put Block_10 ahead of Block_2.
  EXPECT_THAT(names, ElementsAre("Block_1", "Block_2", "Block_3", "Block_10", "Block_33"));
}

TEST_F(SceneTest, EngineLoadsAndReloadsScenesAtTheEndOfTheFrame) {
  platform::Engine& engine = fixture.GetEngine();
  engine.LoadScene("counting");
  // The first scene is in place as soon as LoadScene returns; only replacing it waits for a frame.
  const Handle<Node> first(&engine.CurrentScene().Root());
  engine.Frame(1.0f / 60);
  engine.ReloadScene();
  EXPECT_TRUE(first.Exists());
  journal.clear();
  engine.Frame(1.0f / 60);
  EXPECT_FALSE(first.Exists());
  // The old scene lives through the whole frame before it is destroyed and the new one created.
  // The two frames add up to about 0.033 s, hence one physics step.
  EXPECT_THAT(journal, ElementsAre("scene.physics", "scene.update", "scene.late", "scene.destroyed", "scene.create"));
}

TEST_F(SceneTest, EngineLoadsASceneByNameInPlaceOfTheCurrentOneAndTheSameNameStartsItAfresh) {
  platform::Engine& engine = fixture.GetEngine();
  engine.LoadScene("counting");
  engine.Frame(1.0f / 60);
  struct Case {
    const char* name;
    const char* ending;  // the label of the scene it replaces
  };
  // The second round asks for the name that is already current, which must still end that scene
  // and build a new one.
  for (const Case& each : {Case{"second", "scene"}, Case{"second", "second"}}) {
    const std::string name = each.name;
    SCOPED_TRACE(name + " after " + each.ending);
    const Handle<Node> before(&engine.CurrentScene().Root());
    engine.LoadScene(name);
    journal.clear();
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(before.Exists());
    EXPECT_EQ(engine.CurrentScene().Name(), name);
    EXPECT_EQ(engine.CurrentScene().FrameCount(), 0u);  // a new scene, not the old one going on
    const std::string ended = std::string(each.ending) + ".destroyed";
    // Only the two entries common to both rounds are required: the ending scene has run a frame in
    // the first round but has its first frame, start included, in the second.
    EXPECT_THAT(journal, testing::IsSupersetOf({ended, std::string("second.create")}));
  }
}

TEST_F(SceneTest, EngineRefusesAMissingOrBrokenSceneAtTheCallAndTheCurrentOneGoesOn) {
  platform::Engine& engine = fixture.GetEngine();
  engine.LoadScene("counting");
  const Handle<Node> current(&engine.CurrentScene().Root());
  for (const char* name : {"Nowhere", "Broken"}) {
    SCOPED_TRACE(name);
    try {
      engine.LoadScene(name);
      ADD_FAILURE() << "loaded";
    } catch (const platform::LoadError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(name));
    }
    // Shows that the refused call left no change pending that the end of this frame would carry
    // out.
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(current.Exists());
    EXPECT_EQ(engine.CurrentScene().Name(), "counting");
  }
}

}  // namespace
