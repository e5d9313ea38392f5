// Escape and a game pad's back button close the shipped game's topmost panel, and pause and resume a run as its pause
// button does when no panel is open; a game pad's start button pauses and resumes.
#include <gtest/gtest.h>

#include <string>

#include "GameScene.h"
#include "app/FocusPause.h"
#include "platform/input/InputEvents.h"

namespace {

using GameState = Main::GameState;
using input_events::Key;
using input_events::PadButton;

class PauseKeyTest : public testing::Test, protected e2e::GameScene {
 protected:
  /// Pressed and let go between two frames, as a quick press is.
  void Press(const SDL_Event& down, const SDL_Event& up) {
    GetEngine().GetInput().HandleEvent(down);
    GetEngine().GetInput().HandleEvent(up);
    Frames(2);
  }
  bool IsPauseMenuShown() const { return Overlay("MenuPause").ActiveInHierarchy(); }

  /// The key does nothing on the main menu, pauses and resumes a run, and does nothing once the run is lost.
  void ExpectPauseAndResume(const SDL_Event& down, const SDL_Event& up) {
    Start();
    Press(down, up);
    EXPECT_EQ(State(), GameState::IDLE) << "the main menu has nothing to pause";
    EXPECT_FALSE(IsPauseMenuShown());

    Tap("MenuMain/PanelPlay/ButtonPlay");
    Press(down, up);
    EXPECT_EQ(State(), GameState::PAUSED);
    EXPECT_TRUE(IsPauseMenuShown());
    Press(down, up);
    EXPECT_EQ(State(), GameState::RESUME);
    EXPECT_FALSE(IsPauseMenuShown());

    ASSERT_TRUE(RunUntil([&] { return State() == GameState::GAME_OVER; }));
    Press(down, up);
    EXPECT_EQ(State(), GameState::GAME_OVER) << "a lost run has nothing to pause";
  }
};

TEST_F(PauseKeyTest, EscapePausesAndResumesARun) {
  ExpectPauseAndResume(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE));
}

TEST_F(PauseKeyTest, ThePadsStartButtonPausesAndResumesARun) {
  ExpectPauseAndResume(PadButton(SDL_CONTROLLERBUTTONDOWN, 0, SDL_CONTROLLER_BUTTON_START),
                       PadButton(SDL_CONTROLLERBUTTONUP, 0, SDL_CONTROLLER_BUTTON_START));
}

TEST_F(PauseKeyTest, EscapeAndThePadsBackButtonCloseThePanelOnTopInTurn) {
  struct Key {
    const char* name;
    SDL_Event down;
    SDL_Event up;
  };
  const Key keys[] = {
      {"Escape", input_events::Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE),
       input_events::Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE)},
      {"the pad's back button", PadButton(SDL_CONTROLLERBUTTONDOWN, 0, SDL_CONTROLLER_BUTTON_BACK),
       PadButton(SDL_CONTROLLERBUTTONUP, 0, SDL_CONTROLLER_BUTTON_BACK)},
  };
  for (const Key& key : keys) {
    SCOPED_TRACE(key.name);
    Start();
    Tap("MenuMain/PanelSettings/ButtonSettings");
    Press(key.down, key.up);
    EXPECT_FALSE(Overlay("MenuSettings").ActiveInHierarchy()) << "the settings stay open";
    EXPECT_TRUE(Overlay("MenuMain").ActiveInHierarchy());
    Press(key.down, key.up);
    EXPECT_TRUE(Overlay("MenuMain").ActiveInHierarchy()) << "the main menu is no panel to close";
    EXPECT_EQ(State(), GameState::IDLE);

    Start("Level");
    TapAt("Menu/ButtonClear");
    ASSERT_TRUE(At("Menu/ClearSaves").ActiveInHierarchy());
    Press(key.down, key.up);
    EXPECT_FALSE(At("Menu/ClearSaves").ActiveInHierarchy()) << "the question stays open";
    EXPECT_EQ(GetEngine().CurrentScene().Name(), "Level");
    Press(key.down, key.up);
    EXPECT_EQ(GetEngine().CurrentScene().Name(), "Game") << "the scene menu does not go back";
  }
}

// The opening transition takes taps while it plays, but not keys: a key can start a run under it, and the focus
// going away then pauses the run, which stops the game's time and with it the transition's own end. The pause menu
// must not be left under it for good: Escape and a tap on Continue each resume the run.
class PausedUnderTheOpeningTest : public PauseKeyTest, public testing::WithParamInterface<const char*> {
 protected:
  void Resume() {
    if (GetParam() == std::string("Escape")) {
      Press(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE));
    } else {
      Tap("MenuPause/PanelResume/ButtonResume");
    }
  }
};

TEST_P(PausedUnderTheOpeningTest, TheRunCanBeResumed) {
  GetEngine().LoadScene("Game");
  // Pressed again and again: the hero hops once it has landed on its first platform.
  for (int press = 0; press < 10 && State() == GameState::IDLE; ++press) {
    Press(Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT), Key(SDL_KEYUP, SDL_SCANCODE_RIGHT));
  }
  ASSERT_EQ(State(), GameState::RESUME) << "the key did not start the run";
  ASSERT_TRUE(Overlay("Transition").ActiveInHierarchy()) << "the opening transition is over already";
  app::PauseOnFocusLoss(GetEngine());
  ASSERT_EQ(State(), GameState::PAUSED);
  Frames(60);
  Resume();
  EXPECT_EQ(State(), GameState::RESUME);
  EXPECT_FALSE(IsPauseMenuShown());
}

INSTANTIATE_TEST_SUITE_P(By, PausedUnderTheOpeningTest, testing::Values("Escape", "TapOnContinue"),
                         [](const testing::TestParamInfo<const char*>& info) { return info.param; });

}  // namespace
