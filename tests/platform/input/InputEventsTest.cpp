/*
 * Checks that SDL finger and mouse events turn into the right touches. Events go in through
 * HandleEvent, BeginFrame publishes them, and the touches of that frame are compared with the
 * expected list. SDL's y runs down from the top and the touches' y runs up from the bottom, so the
 * expected heights are flipped.
 */
#include "InputEvents.h"
#include "TouchScript.h"

using input_events::Finger;
using input_events::MouseButton;
using input_events::MouseMotion;
using platform::Input;
using platform::TouchPhase;

namespace {

using InputEventsTest = input_testing::TouchScript;

// Drives two engines side by side, one with SDL events and one with injected touches, and compares
// them after each frame. For the first event, x is 0.25 * 540 = 135 and y is (1 - 0.75) * 960 =
// 240.
TEST_F(InputEventsTest, FingerEventsGiveTheSameTouchesAsInjection) {
  // SDL measures from the top-left in fractions of the window; the touches are in pixels from the bottom-left of
  // the 540 x 960 screen.
  struct Pair {
    SDL_Event event;
    std::function<void(Input&)> inject;
  };
  const std::vector<Pair> frames = {
      {Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f),
       [](Input& in) {
         in.InjectTouchBegin(7, {135, 240});
       }},
      {Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f),
       [](Input& in) {
         in.InjectTouchMove(7, {270, 480});
       }},
      {Finger(SDL_FINGERUP, 7, 0.5f, 0.125f),
       [](Input& in) {
         in.InjectTouchEnd(7, {270, 840});
       }},
  };
  testing_support::EngineFixture injected;
  Input& other = injected.GetEngine().GetInput();
  // The phases are also checked against fixed values, since two inputs that were wrong in the same
  // way would still match each other.
  const std::vector<TouchPhase> phases = {TouchPhase::kBegan, TouchPhase::kMoved, TouchPhase::kEnded};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    input.HandleEvent(frames[i].event);
    frames[i].inject(other);
    input.BeginFrame();
    other.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, phases[i]);
    EXPECT_EQ(TouchesOf(input), TouchesOf(other));
  }
}

// At 1080 x 1920 the event lands at 0.5 * 1080 = 540 and (1 - 0.25) * 1920 = 1440; with the 540 x
// 960 screen it would be 270 and 720.
TEST_F(InputEventsTest, FingerPositionsFollowTheEngineScreenSize) {
  fixture.GetEngine().SetScreenSize(1080, 1920);
  Run({{[&] { Send(Finger(SDL_FINGERDOWN, 0, 0.5f, 0.25f)); }, {{0, TouchPhase::kBegan, {540, 1440}}}}});
}

// Mouse positions are already in pixels, so only y is flipped: 960 - 300 = 660. The release
// carries its own position, and the Ended touch shows that one.
TEST_F(InputEventsTest, TheMouseLeftButtonIsOneFinger) {
  Run({
      {[&] { Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 300)); },
       {{Input::kMouseFingerId, TouchPhase::kBegan, {100, 660}}}},
      {[&] { Send(MouseMotion(110, 300, SDL_BUTTON_LMASK)); },
       {{Input::kMouseFingerId, TouchPhase::kMoved, {110, 660}}}},
      {[&] {
         Send(MouseMotion(200, 200, SDL_BUTTON_RMASK));  // dragging with another button only
         Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 300, 300));
       },
       {{Input::kMouseFingerId, TouchPhase::kStationary, {110, 660}}}},
      {[&] { Send(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 310)); },
       {{Input::kMouseFingerId, TouchPhase::kEnded, {120, 650}}}},
      {[&] { Send(MouseMotion(130, 310, 0)); }, {}},  // moving without a button touches nothing
  });
}

// The window's top-left corner, 0, 0, becomes 0, 960. The touches are listed in the order of the
// two presses.
TEST_F(InputEventsTest, TheMouseAndAFingerAreTwoTouches) {
  Run({{[&] {
          Send(Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f));
          Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0));
        },
        {{0, TouchPhase::kBegan, {270, 480}}, {Input::kMouseFingerId, TouchPhase::kBegan, {0, 960}}}}});
}

// SDL can send a finger again as a mouse, marked SDL_TOUCH_MOUSEID, and the mouse again as a
// finger, marked SDL_MOUSE_TOUCHID. Taking these copies as input would count one press twice.
TEST_F(InputEventsTest, SdlCopiesOfFingersAsMouseAndOfTheMouseAsFingersAreIgnored) {
  Run({{[&] {
          Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID));
          Send(MouseMotion(20, 20, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID));
          Send(Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
        },
        {}}});
}

}  // namespace
