// Canvases are laid out again only when something that sizes their nodes changed: each kind of change must still
// reach the nodes whose size it changes, in tree order, canvas by canvas.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

using platform::RectTransform;
using testing_support::UiJournal;

namespace {

/// When its node changes size, shrinks the overlay's stretch band, which comes earlier in the tree.
struct ShrinksTheStretch : platform::Component {
  // Runs while sizes are being reported, after the stretch band's turn has passed, so the band's
  // own report waits for the next frame. Only the band's height changes, from 200 units less than
  // its parent to 300 less; the node inside it follows the width alone and is not told.
  void OnRectSizeChanged() override {
    GetScene().Root().Find("Overlay/Stretch")->GetComponent<RectTransform>()->SetSizeDelta({-100, -300});
  }
};

/// The layout scene after its first frame.
struct LayoutScene : testing_support::UiFixture {
  LayoutScene() { Load("Layout"); }

  RectTransform& Layout(std::string_view path) { return *Find(path).GetComponent<RectTransform>(); }
};

TEST(LayoutOnChangeTest, EachKindOfChangeTellsTheNodesItResizesInOrder) {
  using Fixture = LayoutScene;
  struct Case {
    const char* name;
    std::function<void(Fixture&)> change;
    // Compared as a whole, so order and repeats count as well as which nodes are told.
    std::vector<std::string> told;  // over the two frames after the change
  };
  const Case cases[] = {
      {"nothing", [](Fixture&) {}, {}},
      {"only moved",
       [](Fixture& t) {
         t.Layout("Overlay/Stretch").SetAnchoredPosition({40, 40});
       },
       {}},
      {"the screen: the camera-space canvas first, then the overlay in tree order",
       [](Fixture& t) { t.GetEngine().SetScreenSize(960, 540); },
       {"plain.size", "overlay.size", "stretch.size"}},
      {"an anchor",
       [](Fixture& t) {
         // Halving the anchored span narrows the band, and the node inside, 20 units narrower than
         // the band, narrows with it.
         t.Layout("Overlay/Stretch").SetAnchorMax({0.5f, 1});
       },
       {"stretch.size", "inner.size"}},
      {"the scaler turned off",
       [](Fixture& t) { t.Find("Overlay").GetComponent<platform::CanvasScaler>()->SetEnabled(false); },
       {"overlay.size", "stretch.size", "inner.size"}},
      {"the screen while the canvas was off",
       [](Fixture& t) {
         auto* canvas = t.Find("Overlay").GetComponent<platform::Canvas>();
         canvas->SetEnabled(false);
         t.GetEngine().SetScreenSize(1080, 960);
         // This frame passes with the canvas off. Clearing the journal after it drops what other
         // canvases reported, so only what turning the canvas on brings is compared.
         t.Frame();
         UiJournal().clear();
         canvas->SetEnabled(true);
       },
       {"overlay.size", "stretch.size"}},
      {"the parent's rect transform destroyed: the parent takes the canvas's rectangle",
       [](Fixture& t) { t.GetEngine().CurrentScene().Destroy(t.Layout("Overlay/Stretch")); },
       {"inner.size"}},
      {"a canvas above that came and went: the one below is laid out for itself again",
       [](Fixture& t) {
         platform::Node& root = t.GetEngine().CurrentScene().Root();
         root.AddComponent<platform::CanvasScaler>();
         auto& outer = root.AddComponent<platform::Canvas>();
         // The outer canvas needs a frame to lay out the nodes below it; otherwise its removal
         // would leave no sizes to change back.
         t.Frame();
         UiJournal().clear();
         t.GetEngine().CurrentScene().Destroy(outer);
       },
       {"stretch.size", "inner.size"}},
      {"moved to a wider parent",
       [](Fixture& t) { t.Find("Overlay/Stretch/Inner").SetParent(t.Find("Overlay")); },
       {"inner.size"}},
      {"a report that resizes an earlier node, told in the next frame",
       [](Fixture& t) {
         t.Find("Overlay/Fixed").AddComponent<ShrinksTheStretch>();
         // From 300 x 80 to 300 x 90: a change in height alone sets off the report. The component
         // is added first so that it hears it.
         t.Layout("Overlay/Fixed").SetSizeDelta({300, 90});
       },
       {"fixed.size", "stretch.size"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    LayoutScene fresh;
    // The journal is one static shared by all fixtures, so it must hold nothing from loading when
    // the change is made.
    UiJournal().clear();
    each.change(fresh);
    fresh.Frame();
    // A second frame catches sizes changed during the first one's reports, and shows that nothing
    // is told twice.
    fresh.Frame();
    EXPECT_EQ(UiJournal(), each.told);
  }
}

}  // namespace
