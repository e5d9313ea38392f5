#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

using platform::CanvasScaler;
using platform::PixelRect;
using platform::PixelSize;
using platform::RectTransform;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing_support::UiJournal;

namespace {

struct ScreenCase {
  PixelSize screen;
  float weight;
  float scaleFactor;  // with the reference 1080 x 1920
};

// 1920 x 1080 is 16/9 of the reference's width and 9/16 of its height; halfway on the log scale gives 1.
const ScreenCase kScreens[] = {
    {{1080, 1920}, 0, 1},
    {{1080, 1920}, 1, 1},
    {{1920, 1080}, 0, 16.0f / 9},
    {{1920, 1080}, 1, 9.0f / 16},
    {{1920, 1080}, 0.5f, 1},
    {{1000, 1000}, 0, 1000.0f / 1080},
    {{1000, 1000}, 1, 1000.0f / 1920},
    {{1000, 1000}, 0.5f, 1000.0f / std::sqrt(1080.0f * 1920)},
    {{1000, 1000}, 2, 1000.0f / 1920},  // weights beyond 0…1 count as the nearer end
};

void ExpectRect(const PixelRect& actual, const PixelRect& expected, const char* node) {
  SCOPED_TRACE(node);
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

class LayoutTest : public testing::Test, public testing_support::UiFixture {
 protected:
  LayoutTest() { Load("Layout"); }

  RectTransform& Layout(std::string_view path) { return *Find(path).GetComponent<RectTransform>(); }
  CanvasScaler& Scaler() { return *Find("Overlay").GetComponent<CanvasScaler>(); }
};

TEST_F(LayoutTest, ScalerBlendsWidthAndHeightRatiosOnALogScale) {
  for (const ScreenCase& screen : kScreens) {
    SCOPED_TRACE(testing::Message() << screen.screen.width << "x" << screen.screen.height << " w" << screen.weight);
    Scaler().SetMatchWidthOrHeight(screen.weight);
    EXPECT_NEAR(Scaler().ScaleFactor(screen.screen), screen.scaleFactor, 1e-5f);
  }
  Scaler().SetReferenceResolution({0, 1920});
  EXPECT_FLOAT_EQ(Scaler().ScaleFactor({1080, 1920}), 1);
}

// Expanding keeps the whole reference on the screen, whichever way the screen is wider than its shape.
TEST_F(LayoutTest, AnExpandingScalerKeepsTheWholeReferenceOnTheScreen) {
  struct Case {
    platform::PixelSize screen;
    float scaleFactor;
  };
  const Case cases[] = {
      {{1080, 2340}, 1},
      {{540, 960}, 0.5f},
      {{819, 942}, 942.0f / 1920},
      {{1920, 1080}, 1080.0f / 1920},
  };
  Scaler().SetMatchMode(platform::ScreenMatchMode::kExpand);
  Scaler().SetMatchWidthOrHeight(0.5f);  // not read when expanding
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.screen.width << "x" << each.screen.height);
    EXPECT_NEAR(Scaler().ScaleFactor(each.screen), each.scaleFactor, 1e-6f);
  }
}

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceEachNodeInItsParent) {
  for (const ScreenCase& screen : kScreens) {
    SCOPED_TRACE(testing::Message() << screen.screen.width << "x" << screen.screen.height << " w" << screen.weight);
    GetEngine().SetScreenSize(screen.screen.width, screen.screen.height);
    Scaler().SetMatchWidthOrHeight(screen.weight);
    const float w = static_cast<float>(screen.screen.width);
    const float h = static_cast<float>(screen.screen.height);
    const float f = screen.scaleFactor;

    // A stretch 50 units in from the sides and 100 from the top and bottom, and a band across its middle.
    ExpectRect(Layout("Overlay/Stretch").ScreenRect(), {50 * f, 100 * f, w - 100 * f, h - 200 * f}, "Stretch");
    ExpectRect(Layout("Overlay/Stretch/Inner").ScreenRect(), {60 * f, h / 2 - 30 * f, w - 120 * f, 60 * f}, "Inner");
    // 300 x 80 whose bottom middle sits 100 units above the middle of the screen.
    ExpectRect(Layout("Overlay/Fixed").ScreenRect(), {w / 2 - 150 * f, h / 2 - 180 * f, 300 * f, 80 * f}, "Fixed");
    // 200 x 100 hanging 20 units left of and 30 below the top right corner.
    ExpectRect(Layout("Overlay/Corner").ScreenRect(), {w - 220 * f, 30 * f, 200 * f, 100 * f}, "Corner");
    // 100 x 100 from the middle up and right, scaled by (2, 0.5) about its pivot, with a child that fills it.
    ExpectRect(Layout("Overlay/Scaled").ScreenRect(), {w / 2, h / 2 - 50 * f, 200 * f, 50 * f}, "Scaled");
    ExpectRect(Layout("Overlay/Scaled/Fill").ScreenRect(), {w / 2, h / 2 - 50 * f, 200 * f, 50 * f}, "Fill");

    const platform::UiRect stretch = Layout("Overlay/Stretch").Rect();  // canvas units, around the pivot
    EXPECT_NEAR(stretch.width, w / f - 100, 0.01f);
    EXPECT_NEAR(stretch.height, h / f - 200, 0.01f);
    EXPECT_NEAR(stretch.x, -stretch.width / 2, 0.01f);
    EXPECT_NEAR(stretch.y, -stretch.height / 2, 0.01f);
    EXPECT_EQ(Layout("Overlay/Scaled").Rect(), (platform::UiRect{0, 0, 100, 100}));  // its own units, unscaled
  }
}

TEST_F(LayoutTest, ChangesShowInTheRectangleAtOnce) {
  GetEngine().SetScreenSize(1080, 1920);
  RectTransform& fixed = Layout("Overlay/Fixed");
  fixed.SetAnchoredPosition({-100, 0});
  fixed.SetSizeDelta({200, 40});
  fixed.SetPivot({0, 1});
  ExpectRect(fixed.ScreenRect(), {440, 960, 200, 40}, "Fixed");
  fixed.SetAnchorMin({0, 0});
  fixed.SetAnchorMax({1, 0});
  fixed.SetPivot({0, 0});  // a band along the bottom, 200 wider than the screen, from 100 left of it
  ExpectRect(fixed.ScreenRect(), {-100, 1880, 1280, 40}, "Fixed");
}

TEST_F(LayoutTest, FirstLayoutTellsNothing) {
  Frame();
  EXPECT_THAT(UiJournal(), IsEmpty());
}

TEST_F(LayoutTest, ScreenChangeTellsEveryNodeWhoseSizeChanged) {
  GetEngine().SetScreenSize(960, 540);
  EXPECT_THAT(UiJournal(), IsEmpty());  // told in the interface's step of the next frame
  Frame();
  // Matching the width, the canvas keeps its width in canvas units: the band across the stretch keeps its size,
  // as does the fixed-size node; the hidden one is not laid out.
  EXPECT_THAT(UiJournal(), UnorderedElementsAre("overlay.size", "stretch.size", "plain.size"));
  UiJournal().clear();
  Frame();
  EXPECT_THAT(UiJournal(), IsEmpty());

  // Matching the height instead changes the overlay canvas's width too; the plain canvas has no scaler.
  Scaler().SetMatchWidthOrHeight(1);
  Frame();
  EXPECT_THAT(UiJournal(), UnorderedElementsAre("overlay.size", "stretch.size", "inner.size"));
}

TEST_F(LayoutTest, LayoutFieldChangeTellsItsNodeAndThoseBelow) {
  Layout("Overlay/Stretch").SetSizeDelta({-100, -300});
  Layout("Overlay/Fixed").SetAnchoredPosition({50, 50});  // moved, not resized
  Frame();
  EXPECT_THAT(UiJournal(), ElementsAre("stretch.size"));  // the band inside keeps its height and width

  UiJournal().clear();
  Layout("Overlay/Stretch").SetSizeDelta({-200, -300});
  Frame();
  EXPECT_THAT(UiJournal(), ElementsAre("stretch.size", "inner.size"));
}

TEST_F(LayoutTest, NodeHiddenDuringAChangeIsToldWhenShownAgain) {
  platform::Node& hidden = Find("Overlay/Hidden");
  hidden.SetActive(true);
  Frame();  // its first layout
  hidden.SetActive(false);
  GetEngine().SetScreenSize(960, 540);
  Frame();
  EXPECT_THAT(UiJournal(), testing::Not(testing::Contains("hidden.size")));

  UiJournal().clear();
  hidden.SetActive(true);
  Frame();
  EXPECT_THAT(UiJournal(), ElementsAre("hidden.size"));
}

TEST_F(LayoutTest, DisabledComponentIsNotTold) {
  Find("Overlay/Stretch").GetComponent<testing_support::SizeProbe>()->SetEnabled(false);
  GetEngine().SetScreenSize(960, 540);
  Frame();
  EXPECT_THAT(UiJournal(), testing::Not(testing::Contains("stretch.size")));
  EXPECT_THAT(UiJournal(), testing::Contains("overlay.size"));
}

}  // namespace
