/*
 * Follows a run through the interface: play, pause, loss, the two ways to continue and the return
 * to the menu. Taps and Main's state changes go in; the menus' visibility, text colours, stored
 * settings and the requests recorded by the fake world and fake ads come out. Each Start loads a
 * scene with a new hero, world and ads, while the store and the clock value last for the whole
 * test. Loops therefore clear or rewrite stored values first and set up the hero and the fakes
 * after the run has started.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/ColorUtils.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/InterfaceFixture.h"

namespace ui_test {
namespace {

using platform::Color;
using platform::Text;
using State = Main::GameState;

const std::string PAUSE = std::string(OVERLAY) + "ButtonsGame/ButtonPause";
const std::string PAUSE_MENU = std::string(OVERLAY) + "MenuPause/";
const std::string GAME_OVER = std::string(OVERLAY) + "MenuGameOver/PanelMenuGameOver/";
const std::string FREE = GAME_OVER + "PanelContinue/";
const std::string VIDEO = GAME_OVER + "PanelContinueVideo/";

class PlayTest : public InterfaceTest {
 protected:
  /// The run is on, as after Play.
  void StartRun() {
    Start();
    Tap(std::string(OVERLAY) + "MenuMain/PanelPlay/ButtonPlay");
    // A failed ASSERT leaves this helper only, not the test that called it. Before :: the name
    // State means the alias, while State() calls the fixture's method.
    ASSERT_EQ(State(), State::RESUME);
  }
  /// The hero has left the camera's view.
  void LoseRun() {
    GetMain().SetState(State::GAME_OVER);
    Frame();
  }
  Text& Score() { return Get<Text>(std::string(OVERLAY) + "Score"); }
  Text& Title() { return Get<Text>(std::string(OVERLAY) + "Title"); }
  Color ScoreColor() { return Get<Text>(std::string(OVERLAY) + "Score").GetColor(); }
  Color TitleColor() { return Get<Text>(std::string(OVERLAY) + "Title").GetColor(); }
  // Returns whether the button can be pressed, and on the way checks the rule that ties the look
  // to it: both texts share one colour, white when interactable and the disabled colour otherwise.
  // Each call therefore adds expectations to the calling test.
  bool IsAvailable(const std::string& panel, const char* button, const char* text, const char* detail) {
    const bool interactable = Get<platform::Button>(panel + button).Interactable();
    const Color color = Get<Text>(panel + text).GetColor();
    EXPECT_EQ(Get<Text>(panel + detail).GetColor(), color);
    EXPECT_EQ(color, interactable ? Color::White() : ColorUtils::GetColorDisabled());
    return interactable;
  }
  bool IsFreeAvailable() { return IsAvailable(FREE, "ButtonContinue", "TextContinue", "TextContinueDetail"); }
  bool IsVideoAvailable() {
    return IsAvailable(VIDEO, "ButtonContinueVideo", "TextContinueVideo", "TextContinueVideoDetail");
  }
};

// Main announces each state; the interface answers on its own: the hero's first jump hides the menus, a lost run
// opens the game-over menu, a restart closes the screen, and the other states leave the menus as they are.
TEST_F(PlayTest, TheInterfaceFollowsEachStateMainIsSetTo) {
  struct Case {
    // Spelled out because inside the fixture State alone names the method.
    Main::GameState state;
    bool mainMenu, pauseButton, gameOverMenu, transition;
  };
  const Case cases[] = {
      {State::RESUME, false, true, false, false}, {State::GAME_OVER, true, false, true, false},
      {State::RESTART, true, false, false, true}, {State::PAUSED, true, false, false, false},
      {State::IDLE, true, false, false, false},   {State::SAVED, true, false, false, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(GameStateName(each.state));
    // A reload for each row keeps one state's menus from carrying over; GAME_OVER, for instance,
    // still has the main menu open because nothing hid it. No frame runs after SetState, so the
    // interface has to answer within the call.
    Start();
    GetMain().SetState(each.state);
    EXPECT_EQ(IsShown(std::string(OVERLAY) + "MenuMain"), each.mainMenu);
    EXPECT_EQ(IsShown(PAUSE), each.pauseButton);
    EXPECT_EQ(IsShown(GAME_OVER), each.gameOverMenu);
    EXPECT_EQ(IsShown(std::string(OVERLAY) + "Transition"), each.transition);
  }
}

TEST_F(PlayTest, PauseStopsTheRunAndContinueResumesIt) {
  StartRun();
  Tap(PAUSE);
  EXPECT_EQ(State(), State::PAUSED);
  EXPECT_EQ(engine.TimeScale(), 0);
  EXPECT_TRUE(IsShown(PAUSE_MENU));
  EXPECT_EQ(ScoreColor(), Color::White());
  EXPECT_EQ(TitleColor(), Color::White());

  // A time scale of 0 stops neither frames nor touches, so the button still reacts.
  Tap(PAUSE_MENU + "PanelResume/ButtonResume");
  EXPECT_EQ(State(), State::RESUME);
  EXPECT_EQ(engine.TimeScale(), 1);
  EXPECT_FALSE(IsShown(PAUSE_MENU));
  EXPECT_EQ(ScoreColor(), ColorUtils::GetColorNight());
  EXPECT_EQ(TitleColor(), ColorUtils::GetColorNight());
}

TEST_F(PlayTest, ThePauseButtonAlsoResumesAPausedRun) {
  StartRun();
  Tap(PAUSE);
  Tap(PAUSE);
  EXPECT_EQ(State(), State::RESUME);
  EXPECT_FALSE(IsShown(PAUSE_MENU));
}

TEST_F(PlayTest, APauseTakenBeforeTheFirstJumpContinuesIntoTheRun) {
  Start();
  Ui().ShowUI(false);  // as the first jump's RESUME would, leaving the game in IDLE
  Tap(PAUSE);
  EXPECT_EQ(State(), State::PAUSED);
  Tap(PAUSE_MENU + "PanelResume/ButtonResume");
  // The pause was taken in IDLE, yet resuming leads to RESUME and not back.
  EXPECT_EQ(State(), State::RESUME);
}

TEST_F(PlayTest, PauseDoesNothingAfterTheRunIsLost) {
  StartRun();
  LoseRun();
  Tap(PAUSE);
  EXPECT_EQ(State(), State::GAME_OVER);
  EXPECT_FALSE(IsShown(PAUSE_MENU));
}

TEST_F(PlayTest, TheGameOverMenuOpensWithWhiteTextsAndClosesWithTheTheme) {
  StartRun();
  LoseRun();
  EXPECT_TRUE(IsShown(GAME_OVER));
  EXPECT_EQ(ScoreColor(), Color::White());
  Ui().HideGameOverMenu();
  EXPECT_FALSE(IsShown(GAME_OVER));
  EXPECT_EQ(ScoreColor(), ColorUtils::GetColorNight());
}

TEST_F(PlayTest, TheFreeContinueWaitsThreeMinutesAfterTheLastOne) {
  struct Case {
    std::int64_t last, now;
    int continuesLeft;
    bool available;
  };
  // 179 seconds after the last continue is too early and 180 is enough, so the limit itself
  // counts. A clock set back gives -500 and has to wait as well.
  const Case cases[] = {
      {1'000'000, 1'000'179, 1, false}, {1'000'000, 1'000'180, 1, true}, {0, 1'000'000, 1, true},  // never used
      {0, 1'000'000, 0, false},                                                                    // none left
      {1'000'500, 1'000'000, 1, false},  // the clock went back
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::to_string(each.last) + " -> " + std::to_string(each.now));
    Stored().Delete();
    Stored().SetTime(static_cast<int>(each.last));
    StartRun();
    // The hero is new after StartRun, so the count can only be set now. The clock lambda reads now
    // at each call, so changing it after the start still works, as long as it happens before
    // LoseRun opens the menu.
    GetHero().CountContinues = each.continuesLeft;
    now = each.now;
    LoseRun();
    EXPECT_EQ(IsFreeAvailable(), each.available);

    Tap(FREE + "ButtonContinue");
    // The world is new each round too, so its list holds this round's restore at most. A tap on
    // the unavailable button must change nothing.
    ASSERT_EQ(World().restores.size(), each.available ? 1u : 0u);
    if (each.available) {
      // The false marks a continue without a video. Storing the current time starts the next wait.
      EXPECT_EQ(World().restores[0], false);
      EXPECT_EQ(Stored().GetTime(), each.now);
      EXPECT_FALSE(IsShown(GAME_OVER));
      EXPECT_EQ(State(), State::IDLE);
      EXPECT_EQ(ScoreColor(), ColorUtils::GetColorNight());
    } else {
      EXPECT_EQ(Stored().GetTime(), each.last);
      EXPECT_EQ(State(), State::GAME_OVER);
    }
  }
}

TEST_F(PlayTest, AfterAFreeContinueTheNextGameOverOfTheRunOffersNone) {
  StartRun();
  LoseRun();
  Tap(FREE + "ButtonContinue");
  ASSERT_EQ(World().restores.size(), 1u);
  EXPECT_EQ(GetHero().CountContinues, 0);
  // Ten waiting times rule out the clock as the reason, so the spent continue must be what closes
  // the offer. The fake world left the game in IDLE, hence the RESUME before the second loss.
  now += 10 * GameSettings::TIME_RESTORE_LIFE;
  GetMain().SetState(State::RESUME);
  LoseRun();
  EXPECT_FALSE(IsFreeAvailable());
}

TEST_F(PlayTest, TheVideoContinueNeedsAContinueLeftAndAReadyVideo) {
  struct Case {
    int videosLeft;
    bool ready;
    bool available;
    int readyAsked;
  };
  // The last row expects no question at all: with no video continue left, the ads are not asked
  // whether they are ready.
  for (const Case& each : {Case{1, true, true, 1}, Case{1, false, false, 1}, Case{0, true, false, 0}}) {
    SCOPED_TRACE(std::to_string(each.videosLeft) + (each.ready ? " ready" : " not ready"));
    StartRun();
    GetHero().CountContinuesVideo = each.videosLeft;
    Ads().ready = each.ready;
    // Cleared after the start, so only questions asked from the loss on are counted.
    Ads().readyAsked = 0;
    LoseRun();
    EXPECT_EQ(IsVideoAvailable(), each.available);
    EXPECT_EQ(Ads().readyAsked, each.readyAsked);

    Tap(VIDEO + "ButtonContinueVideo");
    EXPECT_EQ(Ads().shown, each.available ? std::vector<bool>{true} : std::vector<bool>{});
    // The restore comes later, from the advertising controller, once the video has been watched.
    EXPECT_TRUE(World().restores.empty());
    EXPECT_EQ(State(), State::GAME_OVER);
  }
}

TEST_F(PlayTest, TheRecordLabelShowsOnlyForABeatenBestAndResumingHidesIt) {
  struct Case {
    int score;
    bool shown;
  };
  // A score of 12 beats the stored 10; a tie at 10 is no record.
  for (const Case& each : {Case{12, true}, Case{10, false}}) {
    SCOPED_TRACE(each.score);
    Stored().Delete();
    Stored().SaveBestScore(10);
    StartRun();
    World().score = each.score;
    LoseRun();
    EXPECT_EQ(IsShown(std::string(OVERLAY) + "Record"), each.shown);
    // The game over stored the beaten best after the menu had compared with the old one.
    EXPECT_EQ(Stored().LoadBestScore(), each.score);
    Ui().HideGameOverMenu();
    EXPECT_FALSE(IsShown(std::string(OVERLAY) + "Record"));
  }
}

TEST_F(PlayTest, BackToTheMenuAsksForAnInterstitialAndReloadsTheScene0_6sLater) {
  StartRun();
  LoseRun();
  // The handle tells when the interface it points to is gone, which marks the moment the old scene
  // was replaced.
  const platform::Handle<GameInterface> before = &Ui();
  Tap(GAME_OVER + "PanelMenu/ButtonMenu");
  EXPECT_EQ(Ads().shown, std::vector<bool>{false});
  EXPECT_EQ(State(), State::RESTART);
  EXPECT_TRUE(IsShown(std::string(OVERLAY) + "Transition"));
  EXPECT_EQ(Get<platform::Animator>(std::string(OVERLAY) + "Transition").CurrentState(), "Close");

  // These 33 frames, 0.55 s, stay short of the 0.6 s; 6 more make 0.65 s and pass it.
  Run(0.55f);
  EXPECT_TRUE(before.Exists());
  Run(0.1f);
  EXPECT_FALSE(before.Exists());
  EXPECT_EQ(State(), State::IDLE);
  EXPECT_TRUE(IsShown(std::string(OVERLAY) + "MenuMain"));
}

TEST_F(PlayTest, ThePauseMenusMenuButtonGoesBackToTheMenuToo) {
  StartRun();
  Tap(PAUSE);
  Tap(PAUSE_MENU + "PanelMenu/ButtonMenu");
  EXPECT_EQ(Ads().shown, std::vector<bool>{false});
  EXPECT_EQ(State(), State::RESTART);
}

TEST_F(PlayTest, TheOpeningTransitionHidesItself0_6sAfterTheStart) {
  Start(false);
  const std::string transition = std::string(OVERLAY) + "Transition";
  EXPECT_TRUE(IsShown(transition));
  EXPECT_EQ(Get<platform::Animator>(transition).CurrentState(), "Open");
  // 30 frames and then 9, on top of the one Start runs, bracket the 0.6 s from both sides.
  Run(0.5f);
  EXPECT_TRUE(IsShown(transition));
  Run(0.15f);
  EXPECT_FALSE(IsShown(transition));
}

TEST_F(PlayTest, TheMessageStaysThreeSecondsOfGameTime) {
  Start(false);
  const std::string message = std::string(OVERLAY) + "Message";
  Ui().ShowMessage();
  EXPECT_TRUE(IsShown(message));
  engine.SetTimeScale(0);
  // Five paused seconds would use up the three if real time counted. Afterwards 2.9 s leave the
  // message on, and 0.2 s more, 3.1 in all, take it off.
  Run(5);
  EXPECT_TRUE(IsShown(message));
  engine.SetTimeScale(1);
  Run(2.9f);
  EXPECT_TRUE(IsShown(message));
  Run(0.2f);
  EXPECT_FALSE(IsShown(message));
}

TEST_F(PlayTest, TheScoreLineShowsANumberOrAPercentage) {
  Start();
  auto& score = Get<Text>(std::string(OVERLAY) + "Score");
  Ui().UpdateProgress(0);
  EXPECT_EQ(score.GetText(), "0 %");
  Ui().UpdateProgress(45);
  EXPECT_EQ(score.GetText(), "45 %");
  Ui().UpdateScore(0);
  EXPECT_EQ(score.GetText(), "0");
  Ui().UpdateScore(17);
  EXPECT_EQ(score.GetText(), "17");
}

// A saved level shows 100 % under its own title; the title then moves on to the next level, after a moment or at
// the next landing, whichever comes first.
TEST_F(PlayTest, ASavedLevelShowsItsFullFigureBeforeTheTitleMovesOn) {
  struct Case {
    const char* what;
    bool isLastLevel;
    std::function<void()> then;
    const char* title;
    const char* figure;
  };
  // The lambdas look the interface up when they are called, so they act on the one loaded in that
  // round.
  const Case cases[] = {
      {"a moment passes", false, [this] { Run(GameInterface::kTimeLevelDone); }, "The level:  2", "0 %"},
      {"the next level's first landing", false, [this] { Ui().UpdateProgress(3); }, "The level:  2", "3 %"},
      {"the last level, then a moment", true, [this] { Run(GameInterface::kTimeLevelDone); }, "The best score:  40",
       "0"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Stored().SaveLevel(each.isLastLevel ? 20 : 1);
    Stored().SaveBestScore(40);
    Start();
    const std::string before = Title().GetText();
    // In the first row, 96 % of level 1 turns to 100 % on UpdateTitle while the title still names
    // level 1; half the wait changes nothing, and after it the title reads level 2 with 0 %. In
    // the second row a landing at 3 % ends the wait early and its figure stays.
    Ui().UpdateProgress(96);
    Stored().SaveLevel();  // as the world's save does before it refreshes the title
    Ui().UpdateTitle();
    EXPECT_EQ(Title().GetText(), before);
    EXPECT_EQ(Score().GetText(), "100 %");
    Run(GameInterface::kTimeLevelDone / 2);
    EXPECT_EQ(Title().GetText(), before);
    each.then();
    EXPECT_EQ(Title().GetText(), each.title);
    EXPECT_EQ(Score().GetText(), each.figure);
  }
}

}  // namespace
}  // namespace ui_test
