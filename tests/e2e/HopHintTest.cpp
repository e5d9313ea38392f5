// The first-time player's hint on the shipped game scene, played by touches.
#include <gtest/gtest.h>

#include "GameScene.h"
#include "actors/Hero.h"
#include "core/GameSettings.h"

namespace {

using GameState = Main::GameState;

constexpr const char* kHint = "Hint/Bubble";
/// On the lane, clear of the main menu's panels.
constexpr platform::ScreenPoint kOnTheLane{20, 480};

bool IsHintShown(const e2e::GameScene& scene) { return scene.Overlay(kHint).ActiveInHierarchy(); }

TEST(HopHintTest, AStoreThatNeverSawAJumpShowsTheHintUntilTheFirstHop) {
  e2e::GameScene scene;
  scene.Start();
  EXPECT_TRUE(IsHintShown(scene));
  scene.Tap("MenuMain/PanelPlay/ButtonPlay");
  scene.Frames(30);
  EXPECT_TRUE(IsHintShown(scene)) << "Play is no hop: the camera moves, and the player still needs the hint";
  scene.Touch(kOnTheLane);
  EXPECT_FALSE(IsHintShown(scene));
  EXPECT_TRUE(GameSettings(scene.Store()).HasJumped());

  scene.GetEngine().LoadScene("Game");  // the next run
  scene.Frames(2);
  EXPECT_FALSE(IsHintShown(scene));
}

TEST(HopHintTest, AStoreThatSawAJumpShowsNoHint) {
  e2e::GameScene scene;
  GameSettings(scene.Store()).SetJumped();
  scene.Start();
  EXPECT_FALSE(IsHintShown(scene));
}

// The hint only shows and hides a node: a first-time player's run after Play ends on the same frame as anyone's.
TEST(HopHintTest, TheHintChangesNothingOfTheGamesTiming) {
  const auto framesToGameOver = [](bool hasJumped) {
    e2e::GameScene scene;
    if (hasJumped) GameSettings(scene.Store()).SetJumped();
    scene.Start();
    EXPECT_EQ(IsHintShown(scene), !hasJumped);
    scene.Tap("MenuMain/PanelPlay/ButtonPlay");
    int frames = 0;
    EXPECT_TRUE(scene.RunUntil([&] { return ++frames, scene.State() == GameState::GAME_OVER; }));
    return frames;
  };
  EXPECT_EQ(framesToGameOver(false), framesToGameOver(true));
}

// The hint never lies over an open panel: it makes way while one is open and comes back when it closes.
TEST(HopHintTest, TheHintMakesWayForEveryOpenPanel) {
  e2e::GameScene scene;
  scene.Start();
  scene.Tap("MenuMain/PanelSettings/ButtonSettings");
  EXPECT_FALSE(IsHintShown(scene)) << "over the settings";
  scene.Tap("MenuSettings/PanelBack/ButtonBack");
  EXPECT_TRUE(IsHintShown(scene));
  scene.Tap("MenuMain/PanelPlay/ButtonPlay");
  scene.Tap("ButtonsGame/ButtonPause");
  EXPECT_FALSE(IsHintShown(scene)) << "over the pause menu";
  scene.Tap("MenuPause/PanelResume/ButtonResume");
  EXPECT_TRUE(IsHintShown(scene));
  ASSERT_TRUE(scene.RunUntil([&] { return scene.State() == GameState::GAME_OVER; }));
  scene.Frames(1);
  EXPECT_FALSE(IsHintShown(scene)) << "over the game over";
  EXPECT_FALSE(GameSettings(scene.Store()).HasJumped());
}

}  // namespace
