// Continuing a lost run by watching the rewarded video, played through the shipped scene with touches alone: the
// game-over menu, the ad's panel over the whole screen, and the run going on from the last platform.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameProcess.h"
#include "GameScene.h"
#include "OffscreenShots.h"
#include "actors/Hero.h"
#include "app/Autoplay.h"
#include "platform/ads/LocalAds.h"
#include "platform/ui/Button.h"

namespace {

using GameState = Main::GameState;
using platform::AdPanelView;
using platform::LocalAds;

constexpr const char* kMenuGameOver = "MenuGameOver";
constexpr const char* kContinueVideo = "MenuGameOver/PanelMenuGameOver/PanelContinueVideo/ButtonContinueVideo";

class ContinueByVideoTest : public testing::Test, protected e2e::GameScene {
 protected:
  /// The bot plays a few hops from the main menu; then the player stops tapping and the camera leaves the hero
  /// behind. Remembers where the hero last stood.
  void LoseARunAfterSomeHops() {
    Start();
    const float startZ = hero().Position().z;
    auto& bot = engine().CurrentScene().Root().AddComponent<app::Autoplay>();
    // The bot hops on as it lands, so the hero is seen in the air between hops.
    ASSERT_TRUE(RunUntil([&] { return hero().Position().z >= startZ + 20; }));
    engine().CurrentScene().Destroy(bot);
    // Lifts its finger if it is down; a finger that is not down is not lifted.
    engine().GetInput().InjectTouchEnd(app::Autoplay::FINGER, {kScreen.width * 0.5f, kScreen.height * 0.5f});
    ASSERT_TRUE(RunUntil([&] {
      if (hero().IsGrounded) lastStood = hero().Position();
      return State() == GameState::GAME_OVER;
    }));
    Frames(2);
    ASSERT_TRUE(Overlay(kMenuGameOver).ActiveInHierarchy());
    ASSERT_TRUE(Overlay(kContinueVideo).GetComponent<platform::Button>()->Interactable());
    ASSERT_EQ(hero().CountContinuesVideo, 1);
  }

  /// Taps "continue by video"; the ad covers the game at once.
  void WatchVideo() {
    Tap(kContinueVideo);
    ASSERT_TRUE(ads().CoversGame());
    ASSERT_EQ(ads().Panel().placementId, LocalAds::kRewarded);
  }

  platform::ScreenPoint CloseButton() {
    const platform::PixelRect close = *AdPanelView::LayOut(ads().Panel(), kScreen).close;
    return {close.x + close.width / 2, static_cast<float>(kScreen.height) - (close.y + close.height / 2)};
  }

  platform::Engine& engine() { return GetEngine(); }
  LocalAds& ads() { return *engine().FindService<LocalAds>(); }
  Hero& hero() { return *Hero::Of(&GetMain()); }

  platform::Vec3 lastStood;
};

TEST_F(ContinueByVideoTest, AWatchedVideoPutsTheHeroBackOnItsLastPlatformAndTheRunGoesOn) {
  ASSERT_NO_FATAL_FAILURE(LoseARunAfterSomeHops());
  ASSERT_NO_FATAL_FAILURE(WatchVideo());
  ASSERT_TRUE(RunUntil([&] { return !ads().CoversGame(); }, 60 * 10));
  Frames(1);

  EXPECT_EQ(State(), GameState::IDLE);
  EXPECT_FALSE(Overlay(kMenuGameOver).ActiveInHierarchy());
  EXPECT_EQ(hero().CountContinuesVideo, 0);
  // Back over the platform it last stood on (its neighbours lie a whole platform, 5 units, away), above it, and it
  // lands there.
  EXPECT_NEAR(hero().Position().x, lastStood.x, 1);
  EXPECT_NEAR(hero().Position().z, lastStood.z, 1);
  EXPECT_GT(hero().Position().y, lastStood.y + 0.5f);
  Frames(60);
  EXPECT_NEAR(hero().Position().y, lastStood.y, 0.1f);
  EXPECT_EQ(State(), GameState::IDLE);

  Touch({kScreen.width * 0.75f, kScreen.height * 0.5f});
  EXPECT_EQ(State(), GameState::RESUME);
}

TEST_F(ContinueByVideoTest, ClosingTheVideoEarlyLeavesTheGameOverMenuAndTheContinue) {
  ASSERT_NO_FATAL_FAILURE(LoseARunAfterSomeHops());
  ASSERT_NO_FATAL_FAILURE(WatchVideo());
  Frames(30);
  Touch(CloseButton());
  EXPECT_FALSE(ads().CoversGame());
  Frames(2);
  EXPECT_EQ(State(), GameState::GAME_OVER);
  EXPECT_TRUE(Overlay(kMenuGameOver).ActiveInHierarchy());
  EXPECT_EQ(hero().CountContinuesVideo, 1);
}

// The ad's panel takes every touch: a tap on it, and a finger put down on it and still held when the video ends,
// hop nothing once the game runs again.
TEST_F(ContinueByVideoTest, TouchesOnTheAdPanelNeverReachTheGame) {
  ASSERT_NO_FATAL_FAILURE(LoseARunAfterSomeHops());
  ASSERT_NO_FATAL_FAILURE(WatchVideo());
  const platform::ScreenPoint middle{kScreen.width * 0.75f, kScreen.height * 0.5f};
  Frames(30);
  Touch(middle);
  engine().GetInput().InjectTouchBegin(1, middle);
  ASSERT_TRUE(RunUntil([&] { return !ads().CoversGame(); }, 60 * 10));
  Frames(60);  // the hero is put back above its platform and lands on it, the finger still down
  EXPECT_EQ(State(), GameState::IDLE);
  EXPECT_FALSE(hero().IsJump);
  EXPECT_NEAR(hero().Position().y, lastStood.y, 0.1f);
  engine().GetInput().InjectTouchEnd(1, middle);
  Frames(2);
  EXPECT_EQ(State(), GameState::IDLE);
}

// The panel drawn by the game's renderer over the game-over menu: dark all over, with its lighter close button. The
// picture stays in the folder named by HOPWAY_SCREENSHOT_DIR when it is set, so that it can be looked at.
TEST_F(ContinueByVideoTest, ThePanelCoversTheWholeScreenWithACloseButton) {
  ASSERT_NO_FATAL_FAILURE(LoseARunAfterSomeHops());
  ASSERT_NO_FATAL_FAILURE(WatchVideo());
  const char* keep = std::getenv("HOPWAY_SCREENSHOT_DIR");
  const e2e::ScratchFolder scratch("hopway-ad-panel");
  std::string why;
  const auto shots = testing_support::OffscreenShots::Open(engine(), keep ? keep : scratch.Path(), why);
  if (!shots) GTEST_SKIP() << "no OpenGL context here: " << why;
  shots->Run(1);
  const testing_support::Shot shot = shots->Take("ad_panel");

  const platform::PixelRect close = *AdPanelView::LayOut(ads().Panel(), kScreen).close;
  const platform::PixelRect belowClose{0, close.y + close.height + 10, static_cast<float>(kScreen.width),
                                       kScreen.height * 0.2f};
  const platform::PixelRect bottom{0, kScreen.height * 0.6f, static_cast<float>(kScreen.width), kScreen.height * 0.4f};
  // Nothing of the game shows through, above the caption or below the countdown.
  EXPECT_LT(shot.Brightest(belowClose).Brightness(), 90);
  EXPECT_LT(shot.Brightest(bottom).Brightness(), 90);
  EXPECT_GT(shot.Darkest(close).Brightness(), shot.Brightest(bottom).Brightness() + 60);
}

}  // namespace
