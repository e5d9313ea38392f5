#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"

namespace {

using platform::AdResult;
using platform::LocalAds;
using testing::ElementsAre;

// Counts its frames, the touches it sees begin, and the ends of a repeating 0.1 s wait.
struct Ticker : platform::Component {
  int updates = 0;
  int touchesBegun = 0;
  int ticks = 0;
  void OnStart() override { StartTask(Tick()); }
  void OnUpdate() override {
    ++updates;
    const platform::Input& input = GetEngine().GetInput();
    for (int i = 0; i < input.TouchCount(); ++i) {
      if (input.GetTouch(i).phase == platform::TouchPhase::kBegan) ++touchesBegun;
    }
  }
  platform::Task Tick() {
    for (;;) {
      co_await platform::Wait{0.1};
      ++ticks;
    }
  }
};

class AdHoldTest : public testing::Test {
 protected:
  AdHoldTest() {
    fixture.GetRegistry().Add<Ticker>("Ticker");
    engine.LoadScene("AdHold");
    engine.SetDraw([this](platform::Scene&) { ++draws; });
    ads.Configure({.loadSeconds = 0.1f, .adSeconds = 1});
    ads.Initialize("1234567", false);
    Frames(12);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(1.0f / 60);
  }
  void ShowRewarded() {
    const std::optional<platform::PlacementContent> content = ads.GetPlacementContent(LocalAds::kRewarded);
    ASSERT_TRUE(content && ads.IsShowable(*content));
    ads.Show(*content, [this](AdResult result) { results.push_back(result); });
  }
  Ticker& ticker() { return *engine.CurrentScene().FindComponent<Ticker>(); }

  testing_support::EngineFixture fixture{std::filesystem::path(HOPWAY_TEST_DATA) / "platform/ads/fixtures"};
  platform::Engine& engine = fixture.GetEngine();
  LocalAds& ads = fixture.Ads();
  int draws = 0;
  std::vector<AdResult> results;
};

TEST_F(AdHoldTest, WhileAnAdCoversTheGameItsFramesAndTimersHoldButTheScreenIsDrawn) {
  ShowRewarded();
  const int updates = ticker().updates;
  const int ticks = ticker().ticks;
  draws = 0;
  int held = 0;
  while (ads.CoversGame() && held < 600) {
    engine.Frame(1.0f / 60);
    ++held;
  }
  EXPECT_NEAR(held, 60, 1);  // the ad's second of real time
  EXPECT_THAT(results, ElementsAre(AdResult::kFinished));
  EXPECT_EQ(ticker().updates, updates);  // the frame in which the ad ended was held too
  EXPECT_EQ(ticker().ticks, ticks);
  EXPECT_EQ(draws, held);

  Frames(6);
  EXPECT_EQ(ticker().updates, updates + 6);
  EXPECT_EQ(ticker().ticks, ticks + 1);  // the wait goes on from where it stood, not from the ad's second
}

TEST_F(AdHoldTest, TheTapThatClosesAnAdDoesNotReachTheGame) {
  ShowRewarded();
  Frames(10);
  engine.GetInput().InjectTouchBegin(0, {100, 100});
  ads.ClickClose();
  engine.Frame(1.0f / 60);
  EXPECT_THAT(results, ElementsAre(AdResult::kSkipped));
  EXPECT_FALSE(ads.CoversGame());
  const int updates = ticker().updates;
  engine.Frame(1.0f / 60);
  EXPECT_EQ(ticker().updates, updates + 1);
  EXPECT_EQ(engine.GetInput().TouchCount(), 1);  // still down, but its beginning went by under the ad
  EXPECT_EQ(ticker().touchesBegun, 0);
}

}  // namespace
