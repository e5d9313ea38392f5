/*
 * Checks how keys, d-pad buttons, sticks and injected values add up to the "Horizontal" axis, a
 * number from -1 to 1. Changes are fed to an engine's Input between frames and BeginFrame makes
 * them visible, so the tests feed first, then start a frame, then read. A control let go before
 * the frame still has to show for that one frame. A table of cases drives the common checks, while
 * separate tests cover queued taps, unknown axis names and a pad that cannot be opened.
 */
#include <gtest/gtest.h>

#include <functional>

#include "InputEvents.h"
#include "platform/input/Input.h"
#include "platform/settings/LogCapture.h"
#include "support/EngineFixture.h"

using namespace input_events;
using platform::Input;

namespace {

// One row of the table: what to feed before the first frame and what the axis must read after it.
// The held flag and the raw value are separate because a held axis can read 0, as with left and
// right together.
struct AxisCase {
  const char* name;
  std::function<void(Input&)> feed;
  bool held;
  float raw;
  /// Still held a frame later; false for a control let go again before the frame (it shows for that frame only).
  bool lasts = true;
};

// gtest finds this by argument-dependent lookup and shows the case by its name; without it the
// fallback is a dump of the struct's bytes.
void PrintTo(const AxisCase& axisCase, std::ostream* out) { *out << axisCase.name; }

// The pad id put on the events; kPad + 1 serves as a second pad. The table feeds buttons and
// sticks for these ids without a device-added event first.
const SDL_JoystickID kPad = 4;

const AxisCase kAxisCases[] = {
    {"nothing", [](Input&) {}, false, 0},
    {"left arrow", [](Input& in) { in.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT)); }, true, -1},
    {"A", [](Input& in) { in.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_A)); }, true, -1},
    {"right arrow", [](Input& in) { in.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT)); }, true, 1},
    {"D", [](Input& in) { in.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_D)); }, true, 1},
    {"a key of no axis", [](Input& in) { in.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_W)); }, false, 0},
    {"D tapped between two frames",
     [](Input& in) {
       // Both events come before the frame, so the key is already up when BeginFrame runs, yet the
       // tap must read 1 for that frame.
       in.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_D));
       in.HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_D));
     },
     true, 1, false},
    {"left and right together",
     [](Input& in) {
       // -1 and 1 cancel out to 0, but the axis still counts as held.
       in.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
       in.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_D));
     },
     true, 0},
    {"d-pad left",
     [](Input& in) { in.HandleEvent(PadButton(SDL_CONTROLLERBUTTONDOWN, kPad, SDL_CONTROLLER_BUTTON_DPAD_LEFT)); },
     true, -1},
    {"d-pad right tapped",
     [](Input& in) {
       in.HandleEvent(PadButton(SDL_CONTROLLERBUTTONDOWN, kPad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
       in.HandleEvent(PadButton(SDL_CONTROLLERBUTTONUP, kPad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
     },
     true, 1, false},
    {"a pad button of no axis",
     [](Input& in) { in.HandleEvent(PadButton(SDL_CONTROLLERBUTTONDOWN, kPad, SDL_CONTROLLER_BUTTON_A)); }, false, 0},
    {"stick half left", [](Input& in) { in.HandleEvent(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, -16384)); }, true,
     -16384 / 32767.0f},
    {"stick full right", [](Input& in) { in.HandleEvent(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 32767)); }, true, 1},
    {"stick inside the dead zone", [](Input& in) { in.HandleEvent(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 8000)); },
     false, 0},
    {"stick flicked and back to the centre",
     [](Input& in) {
       // The stick ends at 0, so the frame shows the position it passed through, 30000 / 32767 or
       // about 0.92.
       in.HandleEvent(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 30000));
       in.HandleEvent(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 0));
     },
     true, 30000 / 32767.0f, false},
    {"stick moved on before the frame",
     [](Input& in) {
       // The stick is still out of the centre when the frame starts, so its latest position
       // counts, about -0.61, and the earlier 30000 leaves no trace.
       in.HandleEvent(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 30000));
       in.HandleEvent(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, -20000));
     },
     true, -20000 / 32767.0f},
    {"the right stick", [](Input& in) { in.HandleEvent(PadAxis(kPad, SDL_CONTROLLER_AXIS_RIGHTX, 32767)); }, false, 0},
    {"two pads' sticks add up",
     [](Input& in) {
       // Each stick gives 12000 / 32767, about 0.37, which is past the dead zone that swallows
       // 8000 above; the sum is about 0.73.
       in.HandleEvent(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 12000));
       in.HandleEvent(PadAxis(kPad + 1, SDL_CONTROLLER_AXIS_LEFTX, 12000));
     },
     true, 2 * 12000 / 32767.0f},
    {"a pad unplugged while held",
     [](Input& in) {
       // The d-pad's -1 and the stick's -0.92 would add up to about -1.92, so the sum is limited
       // to -1. Removing the pad lets go of both, which leaves them one frame to show.
       in.HandleEvent(PadButton(SDL_CONTROLLERBUTTONDOWN, kPad, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
       in.HandleEvent(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, -30000));
       in.HandleEvent(PadDevice(SDL_CONTROLLERDEVICEREMOVED, kPad));
     },
     true, -1, false},
    {"injected", [](Input& in) { in.SetInjectedAxis("Horizontal", 0.5f); }, true, 0.5f},
    {"injected beyond the range", [](Input& in) { in.SetInjectedAxis("Horizontal", -3); }, true, -1},
    {"injected and let go",
     [](Input& in) {
       in.SetInjectedAxis("Horizontal", 1);
       in.SetInjectedAxis("Horizontal", 0);
     },
     true, 1, false},
    {"injected not a number", [](Input& in) { in.SetInjectedAxis("Horizontal", NAN); }, false, 0},
    {"a key against the stick",
     [](Input& in) {
       // Keys and sticks are added and neither wins: 1 - 0.5 leaves about 0.5.
       in.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT));
       in.HandleEvent(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, -16384));
     },
     true, 1 - 16384 / 32767.0f},
};

// gtest builds a new object for each case, so no held control carries over. The fixture must stay
// declared before the reference, because members are initialised in that order and the reference
// points into the fixture's engine.
class AxisTest : public testing::TestWithParam<AxisCase> {
 protected:
  testing_support::EngineFixture fixture;
  Input& input = fixture.GetEngine().GetInput();
};

TEST_P(AxisTest, ControlsGiveTheHorizontalAxis) {
  const AxisCase& axisCase = GetParam();
  axisCase.feed(input);
  EXPECT_FALSE(input.IsAxisHeld("Horizontal")) << "a change must wait for the next frame";
  input.BeginFrame();
  EXPECT_EQ(input.IsAxisHeld("Horizontal"), axisCase.held);
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), axisCase.raw);
  // Nothing is fed between these frames, so a held control has to persist by itself and a tap has
  // to be gone.
  input.BeginFrame();
  EXPECT_EQ(input.IsAxisHeld("Horizontal"), axisCase.held && axisCase.lasts) << "a held control stays held";
  input.BeginFrame();
  EXPECT_EQ(input.IsAxisHeld("Horizontal"), axisCase.held && axisCase.lasts);
}

TEST(AxisPresses, AKeyHeldFromAnEarlierFrameIsLetGoAtOnceAndATapAfterItStillShows) {
  testing_support::EngineFixture fixture;
  Input& input = fixture.GetEngine().GetInput();
  input.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
  input.BeginFrame();
  input.HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_LEFT));  // held since the last frame: this is no tap
  input.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT));
  input.HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_RIGHT));
  input.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT));  // tapped twice: the second tap waits its turn
  input.HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_RIGHT));
  // Left is let go at once and the first right tap shows, giving 1; if left were kept for another
  // frame, -1 + 1 would give 0. The second tap needs a frame of 0 before it to count as a separate
  // press, and the last 0 shows that nothing is still waiting.
  const float raws[] = {1, 0, 1, 0, 0};
  for (std::size_t frame = 0; frame < std::size(raws); ++frame) {
    input.BeginFrame();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), raws[frame]) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Controls, AxisTest, testing::ValuesIn(kAxisCases),
                         [](const testing::TestParamInfo<AxisCase>& info) {
                           std::string name;
                           // gtest takes only letters, digits and underscores in these names, so
                           // "d-pad left" becomes d_pad_left. Names in the table must still differ
                           // after this replacement.
                           for (const char* c = info.param.name; *c; ++c) name += std::isalnum(*c) ? *c : '_';
                           return name;
                         });

// "Vertical" is used three times, by one write and two reads, but gives one log line, and
// "horizontal" gives the second. The left key shows that unknown names leave the real axis alone.
TEST(AxisNames, AnUnknownAxisReadsZeroAndIsReportedOnce) {
  platform::testing::LogCapture log;
  testing_support::EngineFixture fixture;
  Input& input = fixture.GetEngine().GetInput();
  input.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
  input.SetInjectedAxis("Vertical", 1);
  input.BeginFrame();
  EXPECT_FALSE(input.IsAxisHeld("Vertical"));
  EXPECT_EQ(input.GetAxisRaw("Vertical"), 0);
  EXPECT_EQ(input.GetAxisRaw("horizontal"), 0);  // names are exact
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].text, "Input: no axis named \"Vertical\"");
  EXPECT_EQ(log.Lines()[1].text, "Input: no axis named \"horizontal\"");
}

TEST(PadDevices, APadThatCannotBeOpenedIsReportedAndChangesNothing) {
  platform::testing::LogCapture log;
  testing_support::EngineFixture fixture;
  Input& input = fixture.GetEngine().GetInput();
  input.HandleEvent(PadDevice(SDL_CONTROLLERDEVICEADDED, 0));  // SDL's game pads were never started
  input.BeginFrame();
  EXPECT_FALSE(input.IsAxisHeld("Horizontal"));
  ASSERT_EQ(log.Lines().size(), 1u);
  // Matches only part of the line, so any further detail in the message is left open.
  EXPECT_NE(log.Lines()[0].text.find("Input: game pad 0 could not be opened"), std::string::npos);
}

}  // namespace
