#include <gtest/gtest.h>

#include <functional>

#include "actors/Hero.h"
#include "core/InputController.h"
#include "core/Main.h"
#include "game/GameComponents.h"
#include "platform/input/InputEvents.h"
#include "platform/physics/RigidBody.h"
#include "platform/settings/LogCapture.h"
#include "support/EngineFixture.h"

namespace {

using platform::ScreenPoint;

constexpr float kFrame = 1.0f / 60;
// The stage starts with 1/60 s on the physics clock; a step of 0.02 s is due each time the clock reaches it.
/// Too short to bring the physics clock to the next step (a few of them in a row still are).
constexpr float kFrameWithoutStep = 0.001f;
/// Exactly one physics step, leaving the physics clock where it was.
constexpr float kFrameWithStep = 0.02f;

/// The input scene on a screen of a given width: Main with the touch controller, and a hero without gravity that
/// stands "on ground" whenever a test says so. The side of a jump shows in the hero's launch velocity.
class InputStage {
 public:
  explicit InputStage(int screenWidth = 1080) {
    RegisterGameComponents(fixture.GetRegistry());
    engine.SetScreenSize(screenWidth, 1920);
    engine.LoadScene("InputTest");
    engine.Frame(kFrame);
  }

  Hero& GetHero() { return *Hero::Of(Main::Instance()); }
  platform::Input& Input() { return engine.GetInput(); }

  /// Lands the hero (grounded, at rest) so that the next jump shows.
  void Land() {
    GetHero().IsGrounded = true;
    GetHero().GetRigidbody()->SetVelocity({});
  }
  /// The side of the jump made in the last frame: +1, −1, or 0 for none.
  int JumpedSide() {
    const float x = GetHero().GetRigidbody()->Velocity().x;
    return x > 0 ? 1 : x < 0 ? -1 : 0;
  }
  void Frame(float seconds = kFrameWithStep) { engine.Frame(seconds); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame(kFrame);
  }
  /// The scene's tap buffer, in seconds (the fixture's scene sets none).
  void SetTapBuffer(float seconds) { Main::Instance()->GetInputController()->tapBuffer = seconds; }

 private:
  platform::testing::LogCapture quiet;  // every touch read writes its position
  testing_support::EngineFixture fixture{std::filesystem::path(HOPWAY_TEST_DATA) / "core/fixtures"};
  platform::Engine& engine = fixture.GetEngine();
};

TEST(TouchControllerTest, TheRightHalfJumpsRightAndTheMiddleCountsAsLeft) {
  struct Case {
    int width;
    float x;
    int side;
  };
  const Case cases[] = {
      {1080, 540, -1}, {1080, 541, 1},    {1080, 0, -1}, {1080, 1079, 1},
      {1081, 540, -1}, {1081, 540.5f, 1},  // integer halving: the split of 1081 pixels is at 540, not 540.5
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "x " << each.x << " of " << each.width);
    InputStage stage(each.width);
    stage.Land();
    stage.Input().InjectTouchBegin(0, {each.x, 300});
    stage.Frame();
    EXPECT_EQ(stage.JumpedSide(), each.side);
  }
}

// A touch that begins on the interface (a button, or a panel without one) is the interface's for its whole life:
// it asks for no jump, and sliding off onto the lane does not turn the next one either.
TEST(TouchControllerTest, ATouchThatBeginsOnTheInterfaceIsNotRead) {
  struct Case {
    const char* where;
    ScreenPoint point;
  };
  const Case cases[] = {{"a button", {700, 1760}}, {"a panel", {700, 1460}}};  // right of the middle, up top
  for (const Case& each : cases) {
    SCOPED_TRACE(each.where);
    InputStage stage;
    stage.GetHero().SetJumpDirection(-1);
    stage.Land();
    stage.Input().InjectTouchBegin(0, each.point);
    stage.Frame();
    EXPECT_EQ(stage.JumpedSide(), 0);
    stage.Input().InjectTouchMove(0, {each.point.x, 300});
    stage.Frame();
    stage.Input().InjectTouchEnd(0, {each.point.x, 300});
    stage.Frame();
    stage.GetHero().SetJump(true);  // a jump asked for some other way goes to the side it went before
    stage.Land();
    stage.Frame();
    EXPECT_EQ(stage.JumpedSide(), -1);

    stage.Input().InjectTouchBegin(0, {each.point.x, 300});  // beside it
    stage.Land();
    stage.Frame();
    EXPECT_EQ(stage.JumpedSide(), 1);
  }
}

// A phone that turns, or a window resized, moves the split to the middle of the new width.
TEST(TouchControllerTest, TheSplitFollowsTheScreenWhenItChangesSize) {
  struct Case {
    platform::PixelSize resized;
    float x;
    int side;
  };
  const Case cases[] = {
      {{1920, 1080}, 600, -1},
      {{1920, 1080}, 961, 1},
      {{540, 960}, 600, 1},
      {{540, 960}, 270, -1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "x " << each.x << " of " << each.resized.width);
    InputStage stage(1080);
    stage.Frame();
    Main::Instance()->GetEngine().SetScreenSize(each.resized.width, each.resized.height);
    stage.Land();
    stage.Input().InjectTouchBegin(0, {each.x, 300});
    stage.Frame();
    EXPECT_EQ(stage.JumpedSide(), each.side);
  }
}

/// A touch held from the ground keeps the hero hopping, with a tap buffer or without.
void HeldTouchJumpsAgainAtEveryLanding(float buffer) {
  InputStage stage;
  stage.SetTapBuffer(buffer);
  stage.Land();
  stage.Input().InjectTouchBegin(0, {900, 300});
  stage.Frame();
  EXPECT_EQ(stage.JumpedSide(), 1);
  for (int landing = 0; landing < 3; ++landing) {
    stage.Land();
    stage.Frame();
    EXPECT_EQ(stage.JumpedSide(), 1) << "landing " << landing;
    EXPECT_TRUE(stage.GetHero().IsJump);
  }
  stage.Input().InjectTouchEnd(0, {900, 300});
  stage.Frame();
  EXPECT_FALSE(stage.GetHero().IsJump);
  stage.Land();
  stage.Frame();
  EXPECT_EQ(stage.JumpedSide(), 0);
}

TEST(TouchControllerTest, AHeldTouchJumpsAgainAtEveryLandingUntilItEnds) {
  for (const float buffer : {0.0f, 0.1f}) {
    SCOPED_TRACE(testing::Message() << "tap buffer " << buffer);
    HeldTouchJumpsAgainAtEveryLanding(buffer);
  }
}

TEST(TouchControllerTest, SlidingAcrossTheMiddleTurnsTheNextJump) {
  InputStage stage;
  stage.Land();
  stage.Input().InjectTouchBegin(0, {900, 300});
  stage.Frame();
  stage.Input().InjectTouchMove(0, {200, 300});
  stage.Frame();
  stage.Land();
  stage.Frame();
  EXPECT_EQ(stage.JumpedSide(), -1);
}

TEST(TouchControllerTest, ACancelledTouchLeavesTheRequestRaisedUntilALaterTouchEnds) {
  InputStage stage;
  stage.Input().InjectTouchBegin(0, {900, 300});
  stage.Frame();
  stage.Input().InjectTouchCancel(0);
  stage.Frame();
  stage.Frame();
  EXPECT_TRUE(stage.GetHero().IsJump);
  stage.Land();
  stage.Frame();
  EXPECT_EQ(stage.JumpedSide(), 1);

  stage.Input().InjectTouchBegin(1, {100, 300});
  stage.Frame();
  stage.Input().InjectTouchEnd(1, {100, 300});
  stage.Frame();
  EXPECT_FALSE(stage.GetHero().IsJump);
}

TEST(TouchControllerTest, OnlyTheFirstTouchIsRead) {
  InputStage stage;
  stage.Input().InjectTouchBegin(0, {100, 300});
  stage.Input().InjectTouchBegin(1, {900, 300});
  stage.Frame();
  stage.Input().InjectTouchEnd(1, {900, 300});  // the second finger lifts; the first stays down
  stage.Frame();
  EXPECT_TRUE(stage.GetHero().IsJump);
  stage.Land();
  stage.Frame();
  EXPECT_EQ(stage.JumpedSide(), -1);
}

TEST(TouchControllerTest, EveryReadTouchIsLoggedWithItsPosition) {
  InputStage stage;
  platform::testing::LogCapture log;
  stage.Input().InjectTouchBegin(0, {540, 1200.25f});
  stage.Frame(kFrame);
  stage.Input().InjectTouchEnd(0, {541, 1200});
  stage.Frame(kFrame);
  ASSERT_EQ(log.Lines().size(), 1u);  // an ending touch is not logged
  EXPECT_EQ(log.Lines()[0].text, "position = (540.0, 1200.2)");
}

// Touches begin and end in one frame only, and not every frame has a physics step: a tap in such a frame is read
// all the same, once.
TEST(TouchControllerTest, ATapInAFrameWithoutAPhysicsStepIsNotLost) {
  InputStage stage;
  stage.Land();
  stage.Input().InjectTouchBegin(0, {900, 300});
  stage.Frame(kFrameWithoutStep);
  EXPECT_TRUE(stage.GetHero().IsJump);
  EXPECT_EQ(stage.JumpedSide(), 1);
  stage.Input().InjectTouchEnd(0, {900, 300});
  stage.Frame(kFrameWithoutStep);
  EXPECT_FALSE(stage.GetHero().IsJump);
}

TEST(TouchControllerTest, NothingIsReadWhileTimeStandsStill) {
  InputStage stage;
  Main::Instance()->SetState(Main::GameState::PAUSED);
  stage.Input().InjectTouchBegin(0, {900, 300});
  stage.Frame(kFrameWithoutStep);
  stage.Frame(kFrameWithStep);
  EXPECT_FALSE(stage.GetHero().IsJump);
}

// ---------------------------------------------------------------------------------------------------------------
// The tap buffer: a press that begins in the air, let go before the landing, hops the hero at the landing when it
// came no more than the buffer's time before it.

/// A press and its release in the next frame, as each kind of input makes it.
struct PressSource {
  const char* name;
  std::function<void(platform::Input&, int side)> press;
  std::function<void(platform::Input&, int side)> release;
};

const PressSource kPressSources[] = {
    {"touch",
     [](platform::Input& in, int side) {
       in.InjectTouchBegin(0, {side > 0 ? 900.0f : 100.0f, 300});
     },
     [](platform::Input& in, int) {
       in.InjectTouchEnd(0, {500, 300});
     }},
    {"click",
     [](platform::Input& in, int side) {
       in.HandleEvent(input_events::MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, side > 0 ? 900 : 100, 300));
     },
     [](platform::Input& in, int side) {
       in.HandleEvent(input_events::MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, side > 0 ? 900 : 100, 300));
     }},
    {"key",
     [](platform::Input& in, int side) {
       in.HandleEvent(input_events::Key(SDL_KEYDOWN, side > 0 ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_LEFT));
     },
     [](platform::Input& in, int side) {
       in.HandleEvent(input_events::Key(SDL_KEYUP, side > 0 ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_LEFT));
     }},
    {"pad",
     [](platform::Input& in, int side) {
       in.HandleEvent(input_events::PadButton(
           SDL_CONTROLLERBUTTONDOWN, 4, side > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT));
     },
     [](platform::Input& in, int side) {
       in.HandleEvent(input_events::PadButton(
           SDL_CONTROLLERBUTTONUP, 4, side > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT));
     }},
};

/// Six frames of 1/60 s.
constexpr float kBuffer = 0.1f;

/// Presses to `side` in the air, lets go in the next frame, and lands the hero `framesBefore` frames after the
/// press began; the side of the jump made at the landing, or 0.
int JumpAtLanding(InputStage& stage, const PressSource& source, int side, int framesBefore) {
  source.press(stage.Input(), side);
  stage.Frame(kFrame);
  EXPECT_EQ(stage.JumpedSide(), 0) << "a press in the air jumps at once";
  source.release(stage.Input(), side);
  stage.Frames(framesBefore - 2);
  stage.Land();
  stage.Frame(kFrame);
  return stage.JumpedSide();
}

TEST(TapBufferTest, APressLetGoInTheAirHopsAtTheLandingOnlyWithinTheBuffer) {
  struct Case {
    float buffer;
    int framesBefore;
    int side;
    int jumped;
  };
  const Case cases[] = {
      {kBuffer, 5, 1, 1},   {kBuffer, 5, -1, -1},  // the buffer less a frame: taken at the landing, to its side
      {kBuffer, 2, -1, -1},                        // just before the landing
      {kBuffer, 7, 1, 0},                          // the buffer and a frame: ignored, as without a buffer
      {0, 5, 1, 0},         {0, 2, -1, 0},         // no buffer: a press counts only while it is held
  };
  for (const PressSource& source : kPressSources) {
    for (const Case& each : cases) {
      SCOPED_TRACE(testing::Message() << source.name << ", buffer " << each.buffer << ", pressed " << each.framesBefore
                                      << " frames before the landing");
      InputStage stage;
      stage.SetTapBuffer(each.buffer);
      EXPECT_EQ(JumpAtLanding(stage, source, each.side, each.framesBefore), each.jumped);
      stage.Land();  // the press is spent: the next landing stands still
      stage.Frame(kFrame);
      EXPECT_EQ(stage.JumpedSide(), 0);
    }
  }
}

TEST(TapBufferTest, TwoPressesInOneFlightGiveOneJumpToTheLaterOnesSide) {
  for (const int firstFramesBefore : {4, 20}) {  // within the buffer, and too early for it
    SCOPED_TRACE(testing::Message() << "first press " << firstFramesBefore << " frames before the landing");
    InputStage stage;
    stage.SetTapBuffer(kBuffer);
    stage.Input().InjectTouchBegin(0, {900, 300});
    stage.Frame(kFrame);
    stage.Input().InjectTouchEnd(0, {900, 300});
    stage.Frames(firstFramesBefore - 4);
    stage.Input().InjectTouchBegin(0, {100, 300});
    stage.Frame(kFrame);
    stage.Input().InjectTouchEnd(0, {100, 300});
    stage.Frames(2);
    stage.Land();
    stage.Frame(kFrame);
    EXPECT_EQ(stage.JumpedSide(), -1);
    stage.Land();
    stage.Frame(kFrame);
    EXPECT_EQ(stage.JumpedSide(), 0);
  }
}

// A press held through the landing hops by itself, to where the finger is then; the buffer adds no second jump to
// it, neither at that landing nor at the next.
TEST(TapBufferTest, APressHeldThroughTheLandingJumpsOnceToWhereTheFingerIs) {
  InputStage stage;
  stage.SetTapBuffer(kBuffer);
  stage.Input().InjectTouchBegin(0, {900, 300});
  stage.Frame(kFrame);
  stage.Input().InjectTouchMove(0, {100, 300});
  stage.Frame(kFrame);
  stage.Land();
  stage.Frame(kFrame);
  EXPECT_EQ(stage.JumpedSide(), -1);
  stage.Input().InjectTouchEnd(0, {100, 300});
  stage.Frame(kFrame);
  stage.Land();
  stage.Frame(kFrame);
  EXPECT_EQ(stage.JumpedSide(), 0);
}

// The buffer counts game time: a pause between the press and the landing neither spends it nor stretches it.
TEST(TapBufferTest, APauseStopsTheBuffersClock) {
  InputStage stage;
  stage.SetTapBuffer(kBuffer);
  stage.Input().InjectTouchBegin(0, {900, 300});
  stage.Frame(kFrame);
  stage.Input().InjectTouchEnd(0, {900, 300});
  stage.Frame(kFrame);
  Main::Instance()->SetState(Main::GameState::PAUSED);
  stage.Frames(30);
  Main::Instance()->SetState(Main::GameState::RESUME);
  stage.Frames(2);
  stage.Land();
  stage.Frame(kFrame);
  EXPECT_EQ(stage.JumpedSide(), 1);
}

TEST(InputControllerTest, TheHeldAxisAsksForAJumpEveryPhysicsStepAndTheHeroJumpsWhenGrounded) {
  InputStage stage;
  stage.Input().SetInjectedAxis(platform::Input::kHorizontal, -1);
  stage.Frame();
  EXPECT_EQ(stage.JumpedSide(), 0);  // in the air since the scene began: asked for, not performed
  for (int landing = 0; landing < 3; ++landing) {
    stage.Land();
    stage.Frame();
    EXPECT_EQ(stage.JumpedSide(), -1) << "landing " << landing;
    EXPECT_FALSE(stage.GetHero().IsGrounded);
  }
  stage.Input().SetInjectedAxis(platform::Input::kHorizontal, 0.4f);
  stage.Land();
  stage.Frame();
  EXPECT_EQ(stage.JumpedSide(), 1);

  stage.Input().SetInjectedAxis(platform::Input::kHorizontal, 0);  // let go
  stage.Land();
  stage.Frame();
  EXPECT_EQ(stage.JumpedSide(), 0);
}

// A key pressed and let go between two frames (as a quick press does, or xdotool's "key") shows as held for one
// frame, which may have no physics step: it still jumps, once.
TEST(InputControllerTest, AKeyTappedBetweenTwoFramesJumpsOnce) {
  for (const float frame : {kFrameWithStep, kFrameWithoutStep}) {
    SCOPED_TRACE(frame == kFrameWithStep ? "a frame with a physics step" : "a frame without one");
    InputStage stage;
    stage.Land();
    stage.Input().HandleEvent(input_events::Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT));
    stage.Input().HandleEvent(input_events::Key(SDL_KEYUP, SDL_SCANCODE_RIGHT));
    stage.Frame(frame);
    EXPECT_EQ(stage.JumpedSide(), 1);
    for (int later = 0; later < 3; ++later) {
      stage.Land();
      stage.Frame();
      EXPECT_EQ(stage.JumpedSide(), 0) << "frame " << later;
    }
  }
}

TEST(InputControllerTest, TheAxisIsNotReadWhileTimeStandsStill) {
  InputStage stage;
  Main::Instance()->SetState(Main::GameState::PAUSED);
  stage.Land();
  stage.Input().SetInjectedAxis(platform::Input::kHorizontal, 1);
  stage.Frame(kFrameWithoutStep);
  stage.Frame(kFrameWithStep);
  EXPECT_EQ(stage.JumpedSide(), 0);
}

}  // namespace
