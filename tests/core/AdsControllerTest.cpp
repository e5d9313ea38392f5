/*
 * Drives the advertising component through whole engine frames, so that its waiting, its stored
 * request counter and its handling of ad results are seen as a running game would produce them.
 * The fixture loads a small scene, replaces the world with a recorder and shortens the ad times.
 * Tests then ask for ads with ShowAd, advance frames and look at the ad panel, the settings store,
 * the log and the recorded continues. Frame counts carry the meaning here: at 60 frames a second,
 * the quarter-second check falls between frames 14 and 16. Faults are set on the ad service to
 * make a placement late, empty or failing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AdsController.h"
#include "core/Main.h"
#include "game/GameComponents.h"
#include "platform/settings/LogCapture.h"
#include "support/EngineFixture.h"

namespace {

using platform::LocalAds;
using testing::ElementsAre;
using testing::IsEmpty;

// Records the continues it is asked for.
struct AdsWorld : WorldController {
  std::vector<bool> restores;
  void SaveProgress() override {}
  int GetScore() override { return 0; }
  void UpdateScore(Platform*) override {}
  void RestoreLastPosition(bool isWatchedVideo) override { restores.push_back(isWatchedVideo); }
};

// The game scene's advertising over the engine's stand-in, whose ads load in 0.1 s and last 0.5 s.
class AdsControllerTest : public testing::Test {
 protected:
  // The components must be registered and the ad times set before LoadScene, because the scene
  // creates its objects by registered name.
  AdsControllerTest() {
    RegisterGameComponents(fixture.GetRegistry());
    fixture.GetRegistry().Add<AdsWorld>("AdsWorld");
    sdk.Configure({.loadSeconds = 0.1f, .adSeconds = 0.5f});
    engine.LoadScene("AdsTest");
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.Frame(1.0f / 60);
  }
  /// Runs the first frame (which initialises the service) and lets both placements load.
  void StartLoaded() {
    // Ten frames are about 0.17 s, enough for the initialising frame and the 0.1 s load that
    // follows it.
    Frames(10);
    ASSERT_TRUE(sdk.IsReady(LocalAds::kInterstitial));
    ASSERT_TRUE(sdk.IsReady(LocalAds::kRewarded));
  }
  /// Runs frames until the ad on show has ended, and its placement has loaded the next one.
  void RunOutAd() {
    // The cap of 120 frames is 2 s, four times the length of an ad, so an ad that fails to end
    // cannot hang the test.
    for (int i = 0; i < 120 && sdk.CoversGame(); ++i) Frames();
    Frames(10);
  }
  /// Whether this back-to-menu request put an interstitial on show at once (the placement being ready).
  bool RequestShowsInterstitial() {
    // The panel is read before RunOutAd, which ends the ad. Running it out also leaves the
    // placement loaded, so calls can follow one another directly.
    ads().ShowAd(false);
    const bool shown = sdk.CoversGame() && sdk.Panel().placementId == LocalAds::kInterstitial;
    RunOutAd();
    return shown;
  }

  // Looked up on each call, because a scene reload destroys the component and creates another.
  AdsController& ads() { return *engine.CurrentScene().FindComponent<AdsController>(); }
  AdsWorld& world() { return *engine.CurrentScene().FindComponent<AdsWorld>(); }
  GameSettings Stored() { return GameSettings(fixture.Store()); }
  void StoreCount(int count) { fixture.Store().SetInt(GameSettings::KEY_COUNT_ADS, count); }
  std::vector<std::string> Logged() const {
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) lines.push_back(line.text);
    return lines;
  }

  testing_support::EngineFixture fixture{std::filesystem::path(HOPWAY_TEST_DATA) / "core/fixtures"};
  // Declared after the fixture because members are initialised in order of declaration and this
  // reference comes from it.
  platform::Engine& engine = fixture.GetEngine();
  LocalAds& sdk = fixture.Ads();
  // Exists before the constructor body runs, so messages logged while the scene loads are captured
  // too.
  platform::testing::LogCapture log;
};

TEST_F(AdsControllerTest, MainFindsItAndItsFirstFrameStartsTheServiceWithTheSceneGameId) {
  EXPECT_EQ(Main::Instance()->GetAdsController(), static_cast<IAdsController*>(&ads()));
  EXPECT_FALSE(ads().IsInit());
  Frames();
  EXPECT_TRUE(ads().IsInit());
  EXPECT_EQ(sdk.GameId(), "7654321");
  EXPECT_FALSE(sdk.TestMode());
  EXPECT_FALSE(ads().IsReady());
  Frames(9);
  EXPECT_TRUE(ads().IsReady());
}

// A request made too early is neither counted nor remembered: the counter stays at 7, and no ad
// appears once the service has loaded.
TEST_F(AdsControllerTest, BeforeTheServiceIsInitialisedNeitherRequestDoesAnything) {
  StoreCount(7);
  ads().ShowAd(false);
  ads().ShowAd(true);
  EXPECT_EQ(Stored().GetCountAd(), 7);
  StartLoaded();
  EXPECT_FALSE(sdk.CoversGame());
  EXPECT_EQ(Stored().GetCountAd(), 7);
}

TEST_F(AdsControllerTest, AStoredSevenShowsTheNextInterstitialAndNoneAfterIt) {
  StoreCount(7);
  StartLoaded();
  EXPECT_TRUE(RequestShowsInterstitial());
  // The request raises the counter from 7 to 8, the value that shows an ad. The next one wraps it
  // from 8 to 0 and shows none.
  EXPECT_EQ(Stored().GetCountAd(), 8);
  EXPECT_FALSE(RequestShowsInterstitial());
  EXPECT_EQ(Stored().GetCountAd(), 0);
}

// The counter starts at 0, so request 8 brings it to 8 and shows an ad. Request 9 wraps it to 0,
// and eight more steps reach 8 again at request 17, then at 26.
TEST_F(AdsControllerTest, FromAFreshStoreTheEighthRequestAndThenEveryNinthShowsAnInterstitial) {
  StartLoaded();
  std::vector<int> showing;
  for (int request = 1; request <= 30; ++request) {
    if (RequestShowsInterstitial()) showing.push_back(request);
  }
  EXPECT_THAT(showing, ElementsAre(8, 17, 26));
  EXPECT_THAT(world().restores, IsEmpty());  // an interstitial continues nothing
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(AdsControllerTest, AnInterstitialWithoutShowableContentShowsNothing) {
  for (const LocalAds::Fault fault : {LocalAds::Fault::kNoContent, LocalAds::Fault::kNotAnAd}) {
    SCOPED_TRACE(static_cast<int>(fault));
    // Set again for each fault, since the previous pass left the counter at 8, from which a
    // request would wrap to 0 and ask for no ad.
    StoreCount(7);
    Frames(10);
    sdk.SetFault(fault);
    ads().ShowAd(false);
    EXPECT_EQ(Stored().GetCountAd(), 8);
    sdk.SetFault(LocalAds::Fault::kNone);
    // Half a second spans two quarter-second checks, so a request still waiting would show its ad
    // now that the fault is gone.
    Frames(30);
    EXPECT_FALSE(sdk.CoversGame());  // the request was dropped, not kept polling
  }
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(AdsControllerTest, AWaitingInterstitialChecksItsPlacementEveryQuarterSecond) {
  StoreCount(7);
  sdk.SetFault(LocalAds::Fault::kNeverReady);
  Frames(10);
  ads().ShowAd(false);
  // The first check finds nothing. The fault goes after 6 frames, yet at frame 14 (0.233 s) there
  // is still no ad; by frame 16 (0.267 s) the quarter second has passed and the ad is up.
  Frames(6);
  sdk.SetFault(LocalAds::Fault::kNone);
  Frames(8);
  EXPECT_FALSE(sdk.CoversGame());
  Frames(2);
  EXPECT_TRUE(sdk.CoversGame());
  EXPECT_EQ(sdk.Panel().placementId, LocalAds::kInterstitial);
}

TEST_F(AdsControllerTest, AnInterstitialNotReadyBeforeTheSceneReloadsIsNeverShown) {
  StoreCount(7);
  sdk.SetFault(LocalAds::Fault::kNeverReady);
  Frames(10);
  ads().ShowAd(false);
  // The handle tells when this Main is destroyed, which marks the reload; a plain pointer would
  // dangle.
  const platform::Handle<Main> before(Main::Instance());
  Main::Instance()->SetState(Main::GameState::RESTART);
  for (int i = 0; i < 100 && before.Exists(); ++i) Frames();
  ASSERT_FALSE(before.Exists());
  sdk.SetFault(LocalAds::Fault::kNone);
  Frames(60);
  EXPECT_FALSE(sdk.CoversGame());
  EXPECT_EQ(Stored().GetCountAd(), 8);  // counted all the same
}

TEST_F(AdsControllerTest, ARewardedVideoRequestedInAStoppedGameIsCheckedAgainOnlyOnceTimeRuns) {
  sdk.SetFault(LocalAds::Fault::kNeverReady);
  Frames(10);
  // Game over sets the time scale to 0, and the wait between checks runs on scaled time. Sixty
  // frames therefore bring no check, while 16 frames at scale 1 do.
  Main::Instance()->SetState(Main::GameState::GAME_OVER);
  ads().ShowAd(true);
  sdk.SetFault(LocalAds::Fault::kNone);
  Frames(60);
  EXPECT_FALSE(sdk.CoversGame());
  engine.SetTimeScale(1);
  Frames(16);
  EXPECT_TRUE(sdk.CoversGame());
  EXPECT_EQ(sdk.Panel().placementId, LocalAds::kRewarded);
}

TEST_F(AdsControllerTest, TheRewardedVideoEndsAsTheServiceReportsIt) {
  struct Case {
    const char* name;
    LocalAds::Fault fault;
    bool closeEarly;
    const char* logged;
    std::vector<bool> restores;
  };
  const Case cases[] = {
      {"watched to the end", LocalAds::Fault::kNone, false, "Finished", {true}},
      {"closed early", LocalAds::Fault::kNone, true, "Skipped", {}},
      {"failed to show", LocalAds::Fault::kShowFails, false, "Failed", {}},
  };
  StartLoaded();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    world().restores.clear();
    // The log grows over all cases, so only the lines added after this point are compared.
    const std::size_t logged = log.Lines().size();
    sdk.SetFault(each.fault);
    ads().ShowAd(true);
    if (each.closeEarly) {
      // Five frames are about 0.08 s, so the 0.5 s ad is still on show when it is closed.
      Frames(5);
      sdk.ClickClose();
    }
    RunOutAd();
    sdk.SetFault(LocalAds::Fault::kNone);
    const std::vector<std::string> lines = Logged();
    EXPECT_THAT(std::vector(lines.begin() + static_cast<std::ptrdiff_t>(logged), lines.end()),
                ElementsAre(each.logged));
    EXPECT_EQ(world().restores, each.restores);
    EXPECT_EQ(Stored().GetCountAd(), 0);  // a video is not an interstitial request
  }
}

// Uses a fixture of its own because AdsControllerTest loads a scene that has a game id. The
// capture starts before the load, and the single line after ten frames shows that the message is
// not repeated each frame.
TEST(AdsControllerSetup, ASceneWithoutAGameIdNeverStartsTheServiceAndSaysSo) {
  testing_support::EngineFixture fixture{std::filesystem::path(HOPWAY_TEST_DATA) / "core/fixtures"};
  RegisterGameComponents(fixture.GetRegistry());
  platform::testing::LogCapture log;
  fixture.GetEngine().LoadScene("AdsWithoutGameId");
  for (int frame = 0; frame < 10; ++frame) fixture.GetEngine().Frame(1.0f / 60);
  EXPECT_FALSE(fixture.Ads().IsInitialized());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "Ads: the scene sets no gameId; advertising stays off");
}

}  // namespace
