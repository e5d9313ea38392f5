/*
 * Checks when a renderer's node is told that it has come into view or left it, and what each
 * camera's view lists after a frame. Tests place boxes around a camera at the origin, run one
 * frame at a time and compare the callbacks journalled during that frame with the expected ones,
 * in order. Moving, disabling or creating something tells nobody by itself: the change is noticed
 * by the visibility pass of a later frame. Destruction takes effect at the end of a frame, so the
 * pass of that frame still sees what was destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Visibility.h"
#include "support/EngineFixture.h"

using platform::Camera;
using platform::MeshRenderer;
using platform::Node;
using platform::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes "<label>.visible" and "<label>.invisible" into a journal when its node comes into view or leaves it.
class Watcher : public platform::Component {
 public:
  // Watchers share the caller's journal by reference, so their entries interleave in the order the
  // callbacks ran. The journal has to stay alive for as long as callbacks can reach the watcher.
  Watcher(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  void OnBecameVisible() override { journal_.push_back(label_ + ".visible"); }
  void OnBecameInvisible() override { journal_.push_back(label_ + ".invisible"); }

 private:
  std::vector<std::string>& journal_;
  std::string label_;
};

// The members build on one another in declaration order: the scene comes from the fixture, the rig
// from the scene and the camera from the rig. Reordering them would use a reference before it is
// bound.
class VisibilityTest : public testing::Test {
 protected:
  testing_support::EngineFixture fixture;
  platform::Scene& scene = fixture.EmptyScene();
  Node& rig = scene.Root().AddChild("Rig");  // at the origin, facing +z
  Camera& camera = rig.AddComponent<Camera>();
  std::vector<std::string> journal;

  /// A unit box at `position` with a watcher called `label`.
  Node& AddBox(const std::string& label, Vec3 position, Node* parent = nullptr) {
    // Without a parent the box hangs directly under the scene's root, where its local position is
    // also its place in the world. Under a parent the position is relative to that parent.
    Node& node = (parent ? *parent : scene.Root()).AddChild(label);
    node.SetLocalPosition(position);
    node.AddComponent<MeshRenderer>();
    node.AddComponent<Watcher>(journal, label);
    return node;
  }

  // Clears the journal first, so the result holds only what this frame's callbacks wrote. An empty
  // result means that nothing changed, not that nothing is in view.
  std::vector<std::string> Frame() {
    journal.clear();
    fixture.Frame(scene);
    return journal;
  }
};

constexpr Vec3 kAhead{0, 0, 10};
constexpr Vec3 kBehind{0, 0, -10};

TEST_F(VisibilityTest, EnteringAndLeavingTheViewAreEachToldOnce) {
  Node& box = AddBox("box", kAhead);
  auto& renderer = *box.GetComponent<MeshRenderer>();
  // The box already stands ahead of the camera, but no pass has tested it yet, so it does not
  // count as visible.
  EXPECT_FALSE(renderer.IsVisible());
  EXPECT_THAT(Frame(), ElementsAre("box.visible"));
  EXPECT_TRUE(renderer.IsVisible());
  EXPECT_THAT(Frame(), IsEmpty());

  box.SetLocalPosition(kBehind);
  EXPECT_THAT(Frame(), ElementsAre("box.invisible"));
  EXPECT_FALSE(renderer.IsVisible());
  EXPECT_THAT(Frame(), IsEmpty());

  box.SetLocalPosition(kAhead);
  EXPECT_THAT(Frame(), ElementsAre("box.visible"));
}

TEST_F(VisibilityTest, ARendererNeverSeenIsNeverToldItLeft) {
  Node& box = AddBox("box", kBehind);
  EXPECT_THAT(Frame(), IsEmpty());
  // Disabling the renderer, the node and then the camera are ways of leaving the view, but the box
  // was never in it, so there is no departure to tell.
  box.GetComponent<MeshRenderer>()->SetEnabled(false);
  EXPECT_THAT(Frame(), IsEmpty());
  box.SetActive(false);
  camera.SetEnabled(false);
  EXPECT_THAT(Frame(), IsEmpty());
}

// One way of taking a box out of view and its exact inverse. `show` has to undo `hide` completely,
// because the rig is shared by the cases that follow.
struct HidingCase {
  const char* name;
  std::function<void(Node& box, Node& rig)> hide;
  std::function<void(Node& box, Node& rig)> show;
};

TEST_F(VisibilityTest, ARendererThatCannotBeSeenLeavesTheViewAndComesBackWhenItCan) {
  const HidingCase cases[] = {
      {"renderer disabled", [](Node& box, Node&) { box.GetComponent<MeshRenderer>()->SetEnabled(false); },
       [](Node& box, Node&) { box.GetComponent<MeshRenderer>()->SetEnabled(true); }},
      {"node deactivated", [](Node& box, Node&) { box.SetActive(false); },
       [](Node& box, Node&) { box.SetActive(true); }},
      {"parent deactivated", [](Node& box, Node&) { box.Parent()->SetActive(false); },
       [](Node& box, Node&) { box.Parent()->SetActive(true); }},
      {"camera disabled", [](Node&, Node& rig) { rig.GetComponent<Camera>()->SetEnabled(false); },
       [](Node&, Node& rig) { rig.GetComponent<Camera>()->SetEnabled(true); }},
      {"camera node deactivated", [](Node&, Node& rig) { rig.SetActive(false); },
       [](Node&, Node& rig) { rig.SetActive(true); }},
  };
  for (const HidingCase& each : cases) {
    SCOPED_TRACE(each.name);
    // A fresh holder per case gives the "parent deactivated" case a parent other than the scene's
    // root, and lets one call destroy the box along with it.
    Node& holder = scene.Root().AddChild("Holder");
    Node& box = AddBox("box", kAhead, &holder);
    EXPECT_THAT(Frame(), ElementsAre("box.visible"));
    each.hide(box, rig);
    EXPECT_THAT(Frame(), ElementsAre("box.invisible"));
    EXPECT_THAT(Frame(), IsEmpty());
    each.show(box, rig);
    EXPECT_THAT(Frame(), ElementsAre("box.visible"));
    scene.Destroy(holder);
    EXPECT_THAT(Frame(), IsEmpty());  // a renderer destroyed while seen is gone, not told
  }
}

TEST_F(VisibilityTest, ADestroyedCameraSeesNothingMore) {
  AddBox("box", kAhead);
  EXPECT_THAT(Frame(), ElementsAre("box.visible"));
  scene.Destroy(rig);
  // The rig is still there for this frame's pass and goes at the frame's end, so this result is
  // ignored. The next pass is the first without the camera and tells the box that it left. `rig`
  // and `camera` must not be used after this.
  Frame();
  EXPECT_THAT(Frame(), ElementsAre("box.invisible"));
}

TEST_F(VisibilityTest, ARendererStaysInViewWhileAnyCameraSeesIt) {
  Node& side = scene.Root().AddChild("Side");
  // From here a box at x 100, z 10 is as far ahead of the second camera as kAhead is of the first.
  side.SetLocalPosition({100, 0, 0});
  auto& sideCamera = side.AddComponent<Camera>();
  Node& box = AddBox("box", kAhead);
  EXPECT_THAT(Frame(), ElementsAre("box.visible"));

  box.SetLocalPosition({100, 0, 10});  // out of the first camera's view and into the second's in one frame
  // Visibility is one state over the cameras together: one lost the box and the other gained it
  // within the same pass, so neither callback is due.
  EXPECT_THAT(Frame(), IsEmpty());
  sideCamera.SetEnabled(false);
  EXPECT_THAT(Frame(), ElementsAre("box.invisible"));
  box.SetLocalPosition(kAhead);
  EXPECT_THAT(Frame(), ElementsAre("box.visible"));
}

TEST_F(VisibilityTest, EveryEnabledComponentOfTheRenderersNodeIsTold) {
  Node& box = AddBox("first", kAhead);
  box.AddComponent<Watcher>(journal, "second");
  box.AddComponent<Watcher>(journal, "disabled").SetEnabled(false);
  // The child's place in the world follows its parent: with the parent at z 10, 20 and -10 it
  // stands at -20, -10 and -40, behind the camera each time. A "child" entry would mean that it
  // was told of its parent's renderer.
  AddBox("child", {0, 0, -30}, &box);  // out of view all along: the parent's renderer is not its own
  EXPECT_THAT(Frame(), ElementsAre("first.visible", "second.visible"));
  box.SetLocalPosition({0, 0, 20});
  EXPECT_THAT(Frame(), IsEmpty());
  box.SetLocalPosition(kBehind);
  EXPECT_THAT(Frame(), ElementsAre("first.invisible", "second.invisible"));
}

TEST_F(VisibilityTest, EachRendererOfANodeIsToldOnItsOwn) {
  Node& box = AddBox("box", kAhead);
  box.AddComponent<platform::SpriteRenderer>();
  // The node's one watcher is called once per renderer that came into view, hence twice here.
  // Disabling the sprite then brings a single "invisible", although the mesh on the same node is
  // still in view.
  EXPECT_THAT(Frame(), ElementsAre("box.visible", "box.visible"));
  box.GetComponent<platform::SpriteRenderer>()->SetEnabled(false);
  EXPECT_THAT(Frame(), ElementsAre("box.invisible"));
}

/// Lays a row of boxes in view the first time it is seen, as a world builder does when the camera reaches it.
class Spawner : public platform::Component {
 public:
  explicit Spawner(std::function<void()> spawn) : spawn_(std::move(spawn)) {}
  // The function is taken out before it runs, so it can run only once. A second call would find it
  // empty and throw std::bad_function_call.
  void OnBecameVisible() override { std::exchange(spawn_, nullptr)(); }

 private:
  std::function<void()> spawn_;
};

TEST_F(VisibilityTest, RenderersMadeDuringTheCallbacksAreTestedFromTheNextFrame) {
  Node& box = AddBox("box", kAhead);
  box.AddComponent<Spawner>([&] {
    // These join while the pass is still calling back, so the pass must cope with its set of
    // renderers growing under it. They stand at z 20 to 119, in view from the start, yet this
    // frame reports only the first box.
    for (int i = 0; i < 100; ++i) AddBox("new", {0, 0, 20.0f + i});
  });
  EXPECT_THAT(Frame(), ElementsAre("box.visible"));
  const std::vector<std::string> next = Frame();
  EXPECT_EQ(next.size(), 100u);
  EXPECT_EQ(std::count(next.begin(), next.end(), "new.visible"), 100);
}

TEST_F(VisibilityTest, DestroyedRenderersLeaveTheOthersTracked) {
  Node& a = AddBox("a", kAhead);
  Node& b = AddBox("b", kAhead);
  Node& c = AddBox("c", kAhead);
  Node& d = AddBox("d", kAhead);
  EXPECT_THAT(Frame(), ElementsAre("a.visible", "b.visible", "c.visible", "d.visible"));
  scene.Destroy(a);
  // a goes at the end of this frame, so the gap it leaves is first met by the pass of the next
  // one.
  EXPECT_THAT(Frame(), IsEmpty());
  scene.Destroy(c);  // gone at the end of a frame whose pass first closes a's gap, moving c up
  EXPECT_THAT(Frame(), IsEmpty());
  b.SetLocalPosition(kBehind);
  d.SetLocalPosition(kBehind);
  // b and d have kept their own visible state through both removals. State mixed up with a
  // neighbour's would lose an entry here or add a wrong one.
  EXPECT_THAT(Frame(), ElementsAre("b.invisible", "d.invisible"));
}

// A renderer may take over the place among the pass's renderers of one that was in view: it is still told in the
// order it joined.
TEST_F(VisibilityTest, ARendererInThePlaceOfOneThatWasInViewIsToldInJoiningOrder) {
  Node& a = AddBox("a", kAhead);
  Node& b = AddBox("b", kAhead);
  EXPECT_THAT(Frame(), ElementsAre("a.visible", "b.visible"));
  scene.Destroy(a);
  EXPECT_THAT(Frame(), IsEmpty());
  AddBox("c", kAhead);
  // b leaves and c enters in the same pass. b joined first, so its entry comes first even if c now
  // occupies the place that a had before b.
  b.SetLocalPosition(kBehind);
  EXPECT_THAT(Frame(), ElementsAre("b.invisible", "c.visible"));
}

TEST_F(VisibilityTest, ARendererOnANodeNotYetActiveJoinsWhenItsNodeDoes) {
  Node& holder = scene.Root().AddChild("Holder");
  holder.SetActive(false);
  AddBox("box", kAhead, &holder);
  EXPECT_THAT(Frame(), IsEmpty());
  holder.SetActive(true);
  EXPECT_THAT(Frame(), ElementsAre("box.visible"));
}

}  // namespace

struct ReachCase {
  const char* name;
  std::function<void(Node& box, Node& holder)> bringIntoView;
};

// Joins the scene and journal of VisibilityTest to a parameter, so the one test below runs once
// for each way of reaching the view.
class ReachTest : public VisibilityTest, public testing::WithParamInterface<ReachCase> {};

// A box far from the view, among many that stay far, reaches it in each way a renderer's world box can change.
TEST_P(ReachTest, ARendererFarFromTheViewIsSeenInTheFrameItComesIntoViewAndToldWhenItGoesFarAgain) {
  Node& holder = scene.Root().AddChild("Holder");
  // The crowd stands at z -1000 to -2990, behind the camera, and must stay silent throughout: an
  // entry from one of these would break the exact matches below.
  for (int i = 0; i < 200; ++i) AddBox("far" + std::to_string(i), {0, 0, -1000.0f - 10.0f * i});
  Node& box = AddBox("box", {0, 0, -500}, &holder);
  EXPECT_THAT(Frame(), IsEmpty());
  EXPECT_THAT(Frame(), IsEmpty());

  GetParam().bringIntoView(box, holder);
  EXPECT_THAT(Frame(), ElementsAre("box.visible"));
  // This is ahead of the camera, so the box leaves by distance and not by falling behind. Even at
  // a length of 1020 its near end is still at z 4490.
  box.SetPosition({0, 0, 5000});
  EXPECT_THAT(Frame(), ElementsAre("box.invisible"));
}

INSTANTIATE_TEST_SUITE_P(Ways, ReachTest,
                         testing::Values(ReachCase{"Moved", [](Node& box, Node&) { box.SetLocalPosition(kAhead); }},
                                         ReachCase{"ParentMoved",
                                                   [](Node&, Node& holder) {
                                                     // The box keeps its local z of -500, so it ends up
                                                     // at 510 - 500 = 10, the same place as kAhead.
                                                     holder.SetLocalPosition({0, 0, 510});
                                                   }},
                                         ReachCase{"Grown",
                                                   [](Node& box, Node&) {
                                                     // The centre stays at z -500 and half of 1020 is
                                                     // 510, so the box spans -1010 to 10 and its far end
                                                     // reaches into view.
                                                     box.GetComponent<MeshRenderer>()->SetSize({1, 1, 1020});
                                                   }},
                                         ReachCase{"Scaled",
                                                   [](Node& box, Node&) {
                                                     // Scaling the unit box by 1020 gives the same span
                                                     // as growing it, but through the node and without
                                                     // touching the renderer.
                                                     box.SetLocalScale({1, 1, 1020});
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Moves another node when its own node comes into view.
class Mover : public platform::Component {
 public:
  Mover(Node& target, Vec3 to) : target_(&target), to_(to) {}
  void OnBecameVisible() override { target_->SetLocalPosition(to_); }

 private:
  platform::Handle<Node> target_;
  Vec3 to_;
};

TEST_F(VisibilityTest, ARendererThatACallbackMovesIntoViewIsSeenInTheSamePassWhenItJoinedLater) {
  Node& first = AddBox("first", kAhead);
  Node& later = AddBox("later", {0, 0, -500});
  // The callback of `first` runs before the pass tests `later`, so `later` is tested at its new
  // place. The x of 1 sets it beside `first`, not inside it.
  first.AddComponent<Mover>(later, Vec3{1, 0, 10});
  EXPECT_THAT(Frame(), ElementsAre("first.visible", "later.visible"));
}

namespace {

/// The labels of the renderers each camera of the last pass saw, camera by camera.
std::vector<std::vector<std::string>> Seen(platform::Scene& scene) {
  std::vector<std::vector<std::string>> seen;
  for (const auto& view : scene.GetVisibility().Views()) {
    // A camera that saw nothing still gets an empty list, so the positions here match those in
    // Views().
    seen.emplace_back();
    for (const platform::Renderer* renderer : view.renderers) seen.back().push_back(renderer->GetNode().Name());
  }
  return seen;
}

using Views = std::vector<std::vector<std::string>>;

// What gets drawn: each live camera with the renderers in its own view, in the order they joined.
TEST_F(VisibilityTest, EachCameraKeepsWhatItSawUntilTheNextPass) {
  Node& back = scene.Root().AddChild("Back");
  back.SetLocalEulerAngles({0, 180, 0});
  auto& backCamera = back.AddComponent<Camera>();
  AddBox("ahead", kAhead);
  AddBox("behind", kBehind);
  // The box surrounds the origin, where both cameras stand facing opposite ways, so part of it
  // lies in each view.
  Node& both = AddBox("both", {0, 0, 0});
  Node& later = AddBox("later", {0, 0, 30});
  Frame();
  EXPECT_EQ(Seen(scene), (Views{{"ahead", "both", "later"}, {"behind", "both"}}));
  EXPECT_EQ(scene.GetVisibility().Views()[1].camera, &backCamera);

  scene.Destroy(both);
  Frame();  // seen by the pass, then destroyed at the end of the frame: gone from the views, which outlive it
  EXPECT_EQ(Seen(scene), (Views{{"ahead", "later"}, {"behind"}}));
  later.SetLocalPosition(kBehind);
  backCamera.SetEnabled(false);
  Frame();
  // A disabled camera drops out of the list altogether instead of leaving an empty view, and
  // `later`, now behind the first camera, is in no view at all.
  EXPECT_EQ(Seen(scene), (Views{{"ahead"}}));
}

}  // namespace
