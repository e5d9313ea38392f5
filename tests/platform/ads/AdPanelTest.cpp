/*
 * Plays ads over a scene whose full-screen button counts its taps, stepping the engine by hand and
 * injecting touches, to see which ones close the ad, which reach the game and which result comes
 * back. The fixture has the ads loaded before a test starts; a test then shows one, sends touches
 * with frames between them, and reads the results the callback collected. The last tests need no
 * engine: they hand panel states straight to the view and look at the quads and countdown text it
 * gives.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ads/LocalAds.h"
#include "platform/engine/Engine.h"
#include "platform/ui/ClickHandlers.h"
#include "support/EngineFixture.h"

namespace {

using platform::AdPanel;
using platform::AdPanelView;
using platform::AdResult;
using platform::LocalAds;
using platform::PixelRect;
using platform::ScreenPoint;
using testing::ElementsAre;
using testing::IsEmpty;

// Counts the clicks of the game's button, which covers the whole screen under the ad.
struct TapCounter : platform::Component {
  int taps = 0;
  void Tap() { ++taps; }
};

constexpr platform::PixelSize kScreen{540, 960};

/// The middle of a rectangle laid out from the top, as a touch position from the bottom.
ScreenPoint TouchAt(const PixelRect& rect) {
  // Layout measures y downwards and touches measure it upwards, so the middle is flipped: a
  // rectangle with y 20 and height 40 has its middle 40 from the top, which is 960 - 40 = 920 as a
  // touch.
  return {rect.x + rect.width / 2, static_cast<float>(kScreen.height) - (rect.y + rect.height / 2)};
}

class AdPanelTest : public testing::Test {
 protected:
  AdPanelTest() {
    fixture.GetRegistry().Add<TapCounter>("TapCounter");
    platform::ClickHandlers::Add("TapCounter.Tap", &TapCounter::Tap);
    engine.LoadScene("AdPanel");
    // The same size CloseButton() lays out for, so that the touches land where the engine's own
    // panel has its button.
    engine.SetScreenSize(kScreen.width, kScreen.height);
    // At 60 frames a second loading takes about 6 frames, well within the 12 run below, and an ad
    // lasts about 120.
    ads.Configure({.loadSeconds = 0.1f, .adSeconds = 2});
    ads.Initialize("1234567", false);
    Frames(12);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(1.0f / 60);
  }
  // Each result is appended, so a test that expects exactly one element also proves the callback
  // ran only once. The frame at the end lets the panel be up before any touch is sent.
  void Show(std::string_view placement) {
    const std::optional<platform::PlacementContent> content = ads.GetPlacementContent(placement);
    ASSERT_TRUE(content && ads.IsShowable(*content));
    ads.Show(*content, [this](AdResult result) { results.push_back(result); });
    Frames(1);
  }
  // Press and release fall in separate frames. A slide is just a release at another point, with no
  // move sent in between.
  void Touch(std::int64_t finger, ScreenPoint from, ScreenPoint to) {
    engine.GetInput().InjectTouchBegin(finger, from);
    Frames(1);
    engine.GetInput().InjectTouchEnd(finger, to);
    Frames(1);
  }
  /// Where a rewarded ad's close button is; an interstitial has none there.
  static PixelRect CloseButton() {
    // Built by hand rather than read from the running ad, so the position is known before an ad
    // shows and during an interstitial. It must be closable, or there would be no rectangle to
    // dereference.
    const AdPanel rewarded{.showing = true, .placementId = "rewardedVideo", .secondsLeft = 2, .closable = true};
    return *AdPanelView::LayOut(rewarded, kScreen).close;
  }
  int GameTaps() { return engine.CurrentScene().FindComponent<TapCounter>()->taps; }

  // Declared first because the two references below are taken from it as the members are
  // initialised in order.
  testing_support::EngineFixture fixture{std::filesystem::path(HOPWAY_TEST_DATA) / "platform/ads/fixtures"};
  platform::Engine& engine = fixture.GetEngine();
  LocalAds& ads = fixture.Ads();
  std::vector<AdResult> results;
  static constexpr ScreenPoint kMiddle{270, 480};
};

TEST_F(AdPanelTest, TapOnTheCloseButtonSkipsARewardedAdAndNothingElseHearsIt) {
  Show(LocalAds::kRewarded);
  Touch(0, TouchAt(CloseButton()), TouchAt(CloseButton()));
  EXPECT_THAT(results, ElementsAre(AdResult::kSkipped));
  EXPECT_FALSE(ads.CoversGame());
  // Gives a click that arrives late time to show up in the count.
  Frames(3);
  EXPECT_EQ(GameTaps(), 0);

  // The game takes taps again once the panel is gone.
  Touch(0, kMiddle, kMiddle);
  EXPECT_EQ(GameTaps(), 1);
}

TEST_F(AdPanelTest, TouchesThatAreNotACloseTapLeaveTheAdRunning) {
  Show(LocalAds::kRewarded);
  const ScreenPoint close = TouchAt(CloseButton());
  Touch(0, kMiddle, kMiddle);                    // elsewhere on the panel
  Touch(1, kMiddle, close);                      // slides onto the button
  Touch(2, close, kMiddle);                      // slides off it
  engine.GetInput().InjectTouchBegin(3, close);  // taken away by the system
  Frames(1);
  engine.GetInput().InjectTouchCancel(3);
  Frames(1);
  EXPECT_TRUE(ads.CoversGame());
  EXPECT_THAT(results, IsEmpty());

  // About 9 of the ad's 120 frames have gone by, so these run past its end.
  Frames(120);
  EXPECT_THAT(results, ElementsAre(AdResult::kFinished));
  EXPECT_EQ(GameTaps(), 0);
}

TEST_F(AdPanelTest, TouchThatWentDownBeforeTheAdDoesNotCloseIt) {
  // The finger is on the button's place before there is a panel; only its release comes under the
  // ad.
  engine.GetInput().InjectTouchBegin(0, TouchAt(CloseButton()));
  Frames(1);
  Show(LocalAds::kRewarded);
  engine.GetInput().InjectTouchEnd(0, TouchAt(CloseButton()));
  Frames(1);
  EXPECT_TRUE(ads.CoversGame());
  EXPECT_THAT(results, IsEmpty());
}

TEST_F(AdPanelTest, AnInterstitialHasNoCloseButtonAndRunsToItsEnd) {
  Show(LocalAds::kInterstitial);
  EXPECT_FALSE(AdPanelView::LayOut(ads.Panel(), kScreen).close);
  Touch(0, TouchAt(CloseButton()), TouchAt(CloseButton()));
  EXPECT_TRUE(ads.CoversGame());
  Frames(120);
  EXPECT_THAT(results, ElementsAre(AdResult::kFinished));
  EXPECT_EQ(GameTaps(), 0);
}

TEST(AdPanelViewTest, DrawsACoverCaptionCountdownAndCloseButtonOnlyWhileShowing) {
  struct Case {
    AdPanel panel;
    std::size_t quads;  // cover, caption, countdown, and the close button with its caption
  };
  const Case cases[] = {
      {{.showing = true, .placementId = "rewardedVideo", .secondsLeft = 5, .closable = true}, 5},
      {{.showing = true, .placementId = "video", .secondsLeft = 5, .closable = false}, 3},
      {{}, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.panel.placementId);
    AdPanelView view;
    std::vector<platform::UiQuad> quads;
    view.Draw(each.panel, kScreen, quads);
    // Has to stop the test on a mismatch, as the quads are indexed by position below.
    ASSERT_EQ(quads.size(), each.quads);
    if (quads.empty()) continue;
    const PixelRect cover = quads.front().rect;
    EXPECT_EQ(cover.width, kScreen.width);
    EXPECT_EQ(cover.height, kScreen.height);
    EXPECT_EQ(quads.front().color.a, 1);  // the game does not show through
    // Starts after the cover, whose size is checked exactly above.
    for (std::size_t i = 1; i < quads.size(); ++i) {
      const PixelRect& rect = quads[i].rect;
      EXPECT_GT(rect.width, 0);
      EXPECT_GE(rect.x, 0);
      EXPECT_LE(rect.x + rect.width, kScreen.width);
      EXPECT_GE(rect.y, 0);
      EXPECT_LE(rect.y + rect.height, kScreen.height);
    }
    EXPECT_TRUE(quads[1].pixels && quads[2].pixels);  // caption and countdown are set text
  }
}

TEST(AdPanelViewTest, CountdownShowsTheSecondsLeftRoundedUp) {
  struct Case {
    float secondsLeft;
    const char* shown;
  };
  // The whole 4 tells rounding up from cutting off and adding one, which would show 5.
  for (const Case& each : {Case{5, "5"}, Case{4.99f, "5"}, Case{4, "4"}, Case{0.01f, "1"}}) {
    EXPECT_EQ(AdPanelView::CountdownText(each.secondsLeft), each.shown) << each.secondsLeft;
  }
}

TEST(AdPanelViewTest, CountdownTextIsSetAgainOnlyWhenItsSecondChanges) {
  AdPanelView view;
  // 4.9 and 4.2 both show 5, while 3.9 shows 4. One view draws all three, since the text set
  // earlier can only be kept within it; index 2 is the countdown.
  AdPanel panel{.showing = true, .placementId = "video", .secondsLeft = 4.9f, .closable = false};
  std::vector<platform::UiQuad> first, second, third;
  view.Draw(panel, kScreen, first);
  panel.secondsLeft = 4.2f;
  view.Draw(panel, kScreen, second);
  panel.secondsLeft = 3.9f;
  view.Draw(panel, kScreen, third);
  EXPECT_EQ(first[2].pixels, second[2].pixels);
  EXPECT_NE(second[2].pixels, third[2].pixels);
}

}  // namespace
