// The shipped game scene played by touches at screen positions, as a player taps: an open menu takes every touch
// that lands on it, and a whole row (icon and caption) is one button. None of those touches hops the hero.
#include <gtest/gtest.h>

#include <string>

#include "GameScene.h"
#include "actors/Hero.h"
#include "core/GameSettings.h"

namespace {

using GameState = Main::GameState;
using platform::ScreenPoint;

constexpr const char* kMenuMain = "MenuMain";
constexpr const char* kMenuSettings = "MenuSettings";
constexpr const char* kMenuPause = "MenuPause";
constexpr const char* kMenuGameOver = "MenuGameOver";

class ModalPanelsTest : public testing::Test, protected e2e::GameScene {
 protected:
  Hero& hero() { return *Hero::Of(&GetMain()); }
  bool IsShown(const char* menu) { return Overlay(menu).ActiveInHierarchy(); }

  /// A point of a row between its icon (on the left) and its caption.
  ScreenPoint BetweenIconAndCaption(const std::string& row) {
    const platform::PixelRect rect = RectOf(row);
    return {rect.x + rect.width * 0.36f, static_cast<float>(kScreen.height) - (rect.y + rect.height / 2)};
  }

  /// The hero stays where it stands and asks for no jump, frames later.
  void ExpectNoHop() {
    const platform::Vec3 stood = hero().Position();
    Frames(40);
    EXPECT_FALSE(hero().IsJump);
    EXPECT_NEAR(hero().Position().z, stood.z, 0.01f);
  }
};

/// Beside every panel of the main menu, and on nothing of the settings menu but the menu itself.
constexpr ScreenPoint kBesideThePanels{20, 480};

TEST_F(ModalPanelsTest, TheSettingsMenuTakesEveryTouchAndEachRowIsOneButton) {
  Start();
  Tap("MenuMain/PanelSettings/TextSettings");  // the caption opens the settings too
  ASSERT_TRUE(IsShown(kMenuSettings));
  GameSettings settings(Store());
  struct Case {
    const char* where;
    ScreenPoint point;
    bool sound;
    bool vibration;
  };
  const Case cases[] = {
      {"the caption \"Sound\"", MiddleOf("MenuSettings/PanelSound/TextSound"), false, false},
      {"the vibration row between its icon and its caption", BetweenIconAndCaption("MenuSettings/PanelVibration"),
       false, true},
      {"beside every row", kBesideThePanels, false, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.where);
    Touch(each.point);
    EXPECT_EQ(settings.IsSound(), each.sound);
    EXPECT_EQ(settings.IsVibration(), each.vibration);
    EXPECT_EQ(State(), GameState::IDLE);
    EXPECT_TRUE(IsShown(kMenuSettings));
    ExpectNoHop();
  }
  Tap("MenuSettings/PanelBack/TextBack");
  EXPECT_TRUE(IsShown(kMenuMain));
  EXPECT_EQ(State(), GameState::IDLE);
}

TEST_F(ModalPanelsTest, ThePlayCaptionStartsTheRunWithoutAHop) {
  Start();
  Tap("MenuMain/PanelPlay/TextPlay");
  EXPECT_EQ(State(), GameState::RESUME);
  EXPECT_FALSE(IsShown(kMenuMain));
  ExpectNoHop();
}

// The main menu is no modal panel: a tap beside its panels is the first jump, which starts play as well.
TEST_F(ModalPanelsTest, ATapBesideTheMainMenusPanelsHops) {
  Start();
  const float z = hero().Position().z;
  Touch(kBesideThePanels);
  EXPECT_EQ(State(), GameState::RESUME);
  Frames(10);
  EXPECT_GT(hero().Position().z, z + 1);
}

TEST_F(ModalPanelsTest, ThePauseMenuTakesEveryTouchAndItsCaptionResumes) {
  Start();
  Tap("MenuMain/PanelPlay/ButtonPlay");
  Tap("ButtonsGame/ButtonPause");
  ASSERT_EQ(State(), GameState::PAUSED);
  Touch(kBesideThePanels);
  EXPECT_EQ(State(), GameState::PAUSED);
  Tap("MenuPause/PanelResume/TextResume");
  EXPECT_EQ(State(), GameState::RESUME);
  EXPECT_FALSE(IsShown(kMenuPause));
  ExpectNoHop();
}

TEST_F(ModalPanelsTest, TheGameOverCardTakesEveryTouchAndAContinuesCaptionContinues) {
  Start();
  Tap("MenuMain/PanelPlay/ButtonPlay");
  ASSERT_TRUE(RunUntil([&] { return State() == GameState::GAME_OVER; }));
  Frames(2);
  Touch({10, 10});  // on the dimmed game, beside the card
  EXPECT_EQ(State(), GameState::GAME_OVER);
  Tap("MenuGameOver/PanelMenuGameOver/PanelContinue/TextContinueDetail");
  EXPECT_EQ(State(), GameState::IDLE);
  EXPECT_FALSE(IsShown(kMenuGameOver));
  Frames(60);  // the hero drops back onto its platform and stays there
  EXPECT_TRUE(hero().IsGrounded);
  ExpectNoHop();
  EXPECT_EQ(State(), GameState::IDLE);
}

}  // namespace
