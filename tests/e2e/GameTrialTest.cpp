// The prototype scene, "GameTrial", played through the shipped scene with touches alone: the earlier controller
// decides what a game over does, the lane's world counts and continues, and the bot plays the lane headless.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "GameProcess.h"
#include "GameScene.h"
#include "actors/Hero.h"
#include "core/GameSettings.h"
#include "prototype/GameJumper.h"

namespace {

using GameState = Main::GameState;
using JumperState = GameJumper::GameState;

constexpr const char* kMenuGameOver = "MenuGameOver";
constexpr const char* kContinue = "MenuGameOver/PanelMenuGameOver/PanelContinue/ButtonContinue";

class GameTrialTest : public testing::Test, protected e2e::GameScene {
 protected:
  void SetUp() override { Start("GameTrial"); }

  GameJumper& Jumper() { return *GetEngine().CurrentScene().FindComponent<GameJumper>(); }
  Hero& GetHero() { return *Hero::Of(&GetMain()); }

  /// Once the hero stands, one hop to the right, whatever the lane does there, and no touch after it until the
  /// hero is out of view.
  void HopAndStop() {
    ASSERT_TRUE(RunUntil([&] { return GetHero().IsGrounded; }));
    Touch({kScreen.width * 0.75f, kScreen.height * 0.65f});
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::GAME_OVER; }));
  }
};

TEST_F(GameTrialTest, AGameOverShowsTheMenuWhileAContinueIsLeftAndOtherwiseStartsTheSceneAgainAtOnce) {
  EXPECT_EQ(GetHero().Position().x, 7);
  HopAndStop();
  Frames(1);  // the earlier controller hears of it after the frame's updates
  EXPECT_EQ(Jumper().State(), JumperState::GAME_OVER);
  EXPECT_TRUE(Overlay(kMenuGameOver).ActiveInHierarchy());
  EXPECT_EQ(GetEngine().TimeScale(), 0);
  EXPECT_FALSE(Overlay("Record").ActiveInHierarchy());  // the best score is stored before the menu looks at it

  Tap(kContinue);  // the free continue: none was taken in the last three minutes
  EXPECT_EQ(State(), GameState::IDLE);
  Frames(1);
  EXPECT_EQ(Jumper().State(), JumperState::IDLE);
  EXPECT_FALSE(Overlay(kMenuGameOver).ActiveInHierarchy());
  EXPECT_EQ(GetHero().CountContinues, 0);

  GetHero().CountContinuesVideo = 0;
  const platform::Handle<GameJumper> before(&Jumper());
  HopAndStop();
  bool menuShown = false;
  const bool reloaded = RunUntil(
      [&] {
        menuShown = menuShown || Overlay(kMenuGameOver).ActiveInHierarchy();
        return !before.Exists();
      },
      60);
  EXPECT_TRUE(reloaded);  // the closing transition, then 0.6 s
  EXPECT_FALSE(menuShown);
  EXPECT_EQ(Jumper().State(), JumperState::IDLE);
}

TEST_F(GameTrialTest, TheGameOverMenusHomeButtonPlaysTheClosingTransitionAndStartsTheSceneAgain) {
  HopAndStop();
  Frames(1);
  const platform::Handle<GameJumper> before(&Jumper());
  Tap("MenuGameOver/PanelMenuGameOver/PanelMenu/ButtonMenu");
  EXPECT_EQ(Jumper().State(), JumperState::RESTART);
  EXPECT_TRUE(Overlay("Transition").ActiveInHierarchy());
  EXPECT_EQ(GetEngine().TimeScale(), 1);
  EXPECT_TRUE(RunUntil([&] { return !before.Exists(); }, 60));
  EXPECT_EQ(State(), GameState::IDLE);
}

TEST_F(GameTrialTest, TheBotPlaysTheNightLaneHeadlessAndTheScoreCountsItsHops) {
  e2e::ScratchFolder folder("hopway-trial");
  const auto [exitCode, output] =
      e2e::RunCommand(e2e::GameCommand(folder) + " --headless --autoplay --scene GameTrial --seed 1 " +
                      "--frames 3600 --settings " + (folder / "settings.db").string() + " 2>/dev/null");
  EXPECT_EQ(exitCode, 0) << output;
  std::smatch match;
  ASSERT_TRUE(std::regex_match(output, match, std::regex("summary .* state=RESUME .* score=(\\d+) best=\\d+\n")))
      << output;
  EXPECT_GT(std::stoi(match[1]), 100);  // a minute at two hops a second, less the first moments
}

}  // namespace
