/*
 * Checks the life of a touch frame by frame: Began, then Moved or Stationary, then Ended or
 * Canceled, then gone. Changes wait for BeginFrame, and a touch shows one phase per frame, so
 * changes that do not fit into one frame are carried over to the next. The steps run in order on
 * one input, and each depends on the touches left by those before it.
 */
#include "InputEvents.h"
#include "TouchScript.h"

using platform::Input;
using platform::TouchPhase;

namespace {

using TouchPhaseTest = input_testing::TouchScript;

// A step without input still runs BeginFrame, which moves phases on and lets changes that were
// held back come out.
const auto kNothing = [] {};

TEST_F(TouchPhaseTest, ATouchBeginsStaysMovesAndEndsThenIsGone) {
  Run({
      {[&] {
         input.InjectTouchBegin(3, {100, 200});
       },
       {{3, TouchPhase::kBegan, {100, 200}}}},
      {kNothing, {{3, TouchPhase::kStationary, {100, 200}}}},
      {[&] {
         input.InjectTouchMove(3, {120, 200});
       },
       {{3, TouchPhase::kMoved, {120, 200}}}},
      {[&] {
         // A move to the place where the finger already is counts as no motion, so the phase is
         // Stationary and not Moved.
         input.InjectTouchMove(3, {120, 200});
       },
       {{3, TouchPhase::kStationary, {120, 200}}}},  // no motion
      {[&] {
         input.InjectTouchEnd(3, {130, 210});
       },
       {{3, TouchPhase::kEnded, {130, 210}}}},
      {kNothing, {}},
  });
}

TEST_F(TouchPhaseTest, NothingChangesBeforeTheNextFrame) {
  input.InjectTouchBegin(1, {10, 10});
  EXPECT_EQ(input.TouchCount(), 0);
  input.BeginFrame();
  // The end is queued after the frame began, so the touch must still read as Began below. With one
  // touch present, index 1 is already out of range and throws.
  input.InjectTouchEnd(1, {10, 10});
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::kBegan);
  EXPECT_THROW(input.GetTouch(1), std::out_of_range);
}

// The move is folded into the Began frame, which therefore shows 110 and not 100. The end needs a
// phase of its own, so it waits a frame and brings its position, 120, with it.
TEST_F(TouchPhaseTest, ATapShorterThanAFrameStillShowsItsBeganFrame) {
  Run({
      {[&] {
         input.InjectTouchBegin(1, {100, 100});
         input.InjectTouchMove(1, {110, 100});
         input.InjectTouchEnd(1, {120, 100});
       },
       {{1, TouchPhase::kBegan, {110, 100}}}},
      {kNothing, {{1, TouchPhase::kEnded, {120, 100}}}},
      {kNothing, {}},
  });
}

TEST_F(TouchPhaseTest, AFingerDownAgainAtOnceKeepsTheEndedFrameOfItsLastTouch) {
  Run({
      {[&] {
         input.InjectTouchBegin(1, {100, 100});
       },
       {{1, TouchPhase::kBegan, {100, 100}}}},
      {[&] {
         // Both changes come before the same frame and concern the same finger. The end is shown
         // first at 100, and the new touch at 400 begins a frame later; merging them would hide
         // the lift.
         input.InjectTouchEnd(1, {100, 100});
         input.InjectTouchBegin(1, {400, 100});
       },
       {{1, TouchPhase::kEnded, {100, 100}}}},
      {kNothing, {{1, TouchPhase::kBegan, {400, 100}}}},
      {kNothing, {{1, TouchPhase::kStationary, {400, 100}}}},
  });
}

// Cancelling takes no position, so the touch reports the last one it had.
TEST_F(TouchPhaseTest, ACancelledTouchIsReportedOnceWhereItWasThenGone) {
  Run({
      {[&] {
         input.InjectTouchBegin(2, {50, 60});
       },
       {{2, TouchPhase::kBegan, {50, 60}}}},
      {[&] { input.InjectTouchCancel(2); }, {{2, TouchPhase::kCanceled, {50, 60}}}},
      {kNothing, {}},
  });
}

TEST_F(TouchPhaseTest, LosingFocusCancelsEveryFingerAndTheMouse) {
  Run({
      {[&] {
         Send(input_events::Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f));
         Send(input_events::MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 960));
       },
       {{0, TouchPhase::kBegan, {270, 480}}, {Input::kMouseFingerId, TouchPhase::kBegan, {10, 0}}}},
      {[&] {
         // Finger 1 goes down and loses focus before the same frame. Its cancel has to wait for
         // the Began frame, while the two older touches are cancelled at once.
         Send(input_events::Finger(SDL_FINGERDOWN, 1, 0.0f, 1.0f));
         Send(input_events::FocusLost());
       },
       // The finger that went down in this frame shows its Began frame first.
       {{0, TouchPhase::kCanceled, {270, 480}},
        {Input::kMouseFingerId, TouchPhase::kCanceled, {10, 0}},
        {1, TouchPhase::kBegan, {0, 0}}}},
      {kNothing, {{1, TouchPhase::kCanceled, {0, 0}}}},
      {kNothing, {}},
  });
}

// Finger 5 is listed before finger 2 because it went down first; ids play no part. An index
// therefore does not identify a finger across frames.
TEST_F(TouchPhaseTest, TouchesKeepTheOrderTheirFingersWentDownIn) {
  Run({
      {[&] {
         input.InjectTouchBegin(5, {1, 1});
       },
       {{5, TouchPhase::kBegan, {1, 1}}}},
      {[&] {
         input.InjectTouchBegin(2, {9, 9});
       },
       {{5, TouchPhase::kStationary, {1, 1}}, {2, TouchPhase::kBegan, {9, 9}}}},
      {[&] {
         input.InjectTouchEnd(5, {1, 1});
       },
       {{5, TouchPhase::kEnded, {1, 1}}, {2, TouchPhase::kStationary, {9, 9}}}},
      {kNothing, {{2, TouchPhase::kStationary, {9, 9}}}},  // the second finger is now the first touch
  });
}

TEST_F(TouchPhaseTest, ChangesOfFingersNeverSeenDownAreDropped) {
  Run({
      {[&] {
         // Finger 9 has no touch to change, so none of these may create one.
         input.InjectTouchMove(9, {1, 1});
         input.InjectTouchEnd(9, {1, 1});
         input.InjectTouchCancel(9);
       },
       {}},
      // A second press without a lift (the lift was lost) moves the touch rather than starting another.
      {[&] {
         input.InjectTouchBegin(4, {1, 1});
       },
       {{4, TouchPhase::kBegan, {1, 1}}}},
      {[&] {
         input.InjectTouchBegin(4, {3, 1});
       },
       {{4, TouchPhase::kMoved, {3, 1}}}},
  });
}

}  // namespace
