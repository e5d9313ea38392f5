/*
 * Steps LocalAds by hand, without an engine, through its whole cycle: initialise, load, show, end,
 * load again. Time passes only through Update, so each test counts frames to stand just before or
 * just after a change. Results arrive through the callback given to Show, which the tests collect
 * in a vector to check both the outcome and that it came once. Refused shows report failure before
 * Show returns, whereas a close waits for the next Update.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/ads/LocalAds.h"

namespace {

using platform::AdResult;
using platform::LocalAds;
using platform::PlacementContent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kFrame = 1.0f / 60;

// Loads take half a second and ads last two, so that a test can run either out frame by frame.
class LocalAdsTest : public testing::Test {
 protected:
  LocalAdsTest() { ads.Initialize("1234567", false); }

  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
    // one: 0.45 s gives 27 frames and 0.05 s gives 3, together the 30 of a load.
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) ads.Update(kFrame);
  }
  /// Shows the placement once it has loaded, recording how the ad ends.
  void ShowLoaded(std::string_view placement) {
    Run(0.5f);
    ASSERT_TRUE(ads.IsReady(placement));
    const std::optional<PlacementContent> content = ads.GetPlacementContent(placement);
    ASSERT_TRUE(content && ads.IsShowable(*content));
    ads.Show(*content, [this](AdResult result) { results.push_back(result); });
  }

  LocalAds ads{{.loadSeconds = 0.5f, .adSeconds = 2}};
  std::vector<AdResult> results;
};

TEST(LocalAdsStartTest, BeforeInitialisationNothingLoadsAndAShowFails) {
  LocalAds ads;
  for (int frame = 0; frame < 600; ++frame) ads.Update(kFrame);
  EXPECT_FALSE(ads.IsInitialized());
  EXPECT_FALSE(ads.IsReady(LocalAds::kRewarded));
  EXPECT_EQ(ads.GetPlacementContent(LocalAds::kRewarded), std::nullopt);
  std::vector<AdResult> results;
  // The content is built by hand, because GetPlacementContent has none to give before
  // initialisation.
  ads.Show({std::string(LocalAds::kRewarded), true}, [&](AdResult result) { results.push_back(result); });
  EXPECT_THAT(results, ElementsAre(AdResult::kFailed));
  EXPECT_FALSE(ads.CoversGame());
}

TEST_F(LocalAdsTest, TheFirstInitialisationCountsAndBothPlacementsLoadInTheConfiguredTime) {
  // The fixture has already initialised the ads, so this second call must change neither the id
  // nor the mode.
  ads.Initialize("7654321", true);
  EXPECT_EQ(ads.GameId(), "1234567");
  EXPECT_FALSE(ads.TestMode());

  Run(0.45f);
  EXPECT_FALSE(ads.IsReady(LocalAds::kInterstitial));
  EXPECT_FALSE(ads.IsReady(LocalAds::kRewarded));
  Run(0.05f);
  EXPECT_TRUE(ads.IsReady(LocalAds::kInterstitial));
  EXPECT_TRUE(ads.IsReady(LocalAds::kRewarded));
  EXPECT_FALSE(ads.IsReady("banner"));
  EXPECT_EQ(ads.GetPlacementContent("banner"), std::nullopt);
}

TEST_F(LocalAdsTest, ARewardedAdWatchedToTheEndFinishesAndItsPlacementLoadsAgain) {
  ShowLoaded(LocalAds::kRewarded);
  EXPECT_TRUE(ads.CoversGame());
  EXPECT_EQ(ads.Panel().placementId, LocalAds::kRewarded);
  EXPECT_TRUE(ads.Panel().closable);
  EXPECT_FLOAT_EQ(ads.Panel().secondsLeft, 2);
  EXPECT_FALSE(ads.IsReady(LocalAds::kInterstitial));  // one ad at a time

  Run(1.5f);
  EXPECT_NEAR(ads.Panel().secondsLeft, 0.5f, 1e-4);
  EXPECT_THAT(results, IsEmpty());
  // 90 frames have gone and 33 more pass the 120 of the ad. The few left over are far short of the
  // 30 a reload takes, so the rewarded placement is not ready yet.
  Run(0.55f);
  EXPECT_THAT(results, ElementsAre(AdResult::kFinished));
  EXPECT_FALSE(ads.CoversGame());
  EXPECT_FALSE(ads.IsReady(LocalAds::kRewarded));
  EXPECT_TRUE(ads.IsReady(LocalAds::kInterstitial));
  Run(0.5f);
  EXPECT_TRUE(ads.IsReady(LocalAds::kRewarded));
}

TEST_F(LocalAdsTest, ClosingARewardedAdEarlySkipsItAtTheNextUpdate) {
  ShowLoaded(LocalAds::kRewarded);
  Run(0.5f);
  ads.ClickClose();
  EXPECT_TRUE(ads.CoversGame());
  ads.Update(kFrame);
  EXPECT_THAT(results, ElementsAre(AdResult::kSkipped));
  EXPECT_FALSE(ads.CoversGame());
  // Longer than the 2 s of the ad, so a skipped ad that still ran on would report a second result
  // here.
  Run(3);
  EXPECT_THAT(results, ElementsAre(AdResult::kSkipped));  // the callback is heard once
}

TEST_F(LocalAdsTest, AnInterstitialCannotBeClosedAndRunsToItsEnd) {
  ShowLoaded(LocalAds::kInterstitial);
  EXPECT_FALSE(ads.Panel().closable);
  ads.ClickClose();
  // 114 of the ad's 120 frames: an accepted close would have ended it by now. The 9 frames that
  // follow carry it past its end.
  Run(1.9f);
  EXPECT_TRUE(ads.CoversGame());
  Run(0.15f);
  EXPECT_THAT(results, ElementsAre(AdResult::kFinished));
  ads.ClickClose();  // nothing on show: not remembered for the next ad
  // A rewarded ad is used because it can be closed, so a remembered click would end it at the next
  // Update.
  ShowLoaded(LocalAds::kRewarded);
  ads.Update(kFrame);
  EXPECT_TRUE(ads.CoversGame());
}

TEST_F(LocalAdsTest, AShowWhileAnotherAdCoversTheGameFails) {
  ShowLoaded(LocalAds::kRewarded);
  std::vector<AdResult> second;
  // No Update runs before the check, so the refusal must reach the callback during Show itself,
  // leaving the first ad in place.
  ads.Show({std::string(LocalAds::kInterstitial), true}, [&](AdResult result) { second.push_back(result); });
  EXPECT_THAT(second, ElementsAre(AdResult::kFailed));
  EXPECT_EQ(ads.Panel().placementId, LocalAds::kRewarded);
}

TEST_F(LocalAdsTest, EachFaultBreaksItsStep) {
  struct Case {
    LocalAds::Fault fault;
    bool ready;
    bool hasContent;
    bool showable;
  };
  // Each row sets one fault and the answers expected of the steps before Show. The last passes
  // them all and fails only when shown.
  const Case cases[] = {
      {LocalAds::Fault::kNeverReady, false, true, false},
      {LocalAds::Fault::kNoContent, true, false, false},
      {LocalAds::Fault::kNotAnAd, true, true, false},
      {LocalAds::Fault::kShowFails, true, true, true},
  };
  // Loads the placements first, so that a false from IsReady comes from the fault and not from an
  // unfinished load.
  Run(0.5f);
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.fault));
    ads.SetFault(each.fault);
    EXPECT_EQ(ads.IsReady(LocalAds::kRewarded), each.ready);
    const std::optional<PlacementContent> content = ads.GetPlacementContent(LocalAds::kRewarded);
    ASSERT_EQ(content.has_value(), each.hasContent);
    // Without content there is nothing to pass to Show, so this case ends here.
    if (!content) continue;
    EXPECT_EQ(ads.IsShowable(*content), each.showable);
    // The cases share the fixture's vector, so an earlier failure must not count for this one.
    results.clear();
    ads.Show(*content, [this](AdResult result) { results.push_back(result); });
    EXPECT_THAT(results, ElementsAre(AdResult::kFailed));  // ends at once, and nothing covers the game
    EXPECT_FALSE(ads.CoversGame());
  }
}

}  // namespace
