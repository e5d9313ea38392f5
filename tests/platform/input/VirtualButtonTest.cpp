/*
 * Checks the virtual buttons, named presses that keys, pad buttons and injection all lead to. A
 * press is fed between frames, shows after the next BeginFrame and is gone after the one
 * following, whether or not the key is still down. Names that match no button read as not pressed
 * and are logged.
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

// A key-down as SDL sends it while a key is kept held: the same type as a first press, told apart
// by the repeat field alone.
SDL_Event Repeat(SDL_Scancode key) {
  SDL_Event event = Key(SDL_KEYDOWN, key);
  event.key.repeat = 1;
  return event;
}

// Covers what counts as a press: a first key-down or button-down does, even if the key is up again
// before the frame, but a release or a repeat does not.
TEST(VirtualButtonTest, APressShowsForTheNextFrameOnly) {
  struct Case {
    const char* name;
    std::function<void(Input&)> feed;
    std::string_view pressed;  // empty: none
  };
  const Case cases[] = {
      {"Escape", [](Input& in) { in.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)); }, Input::kBack},
      {"Escape tapped between two frames",
       [](Input& in) {
         in.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
         in.HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE));
       },
       Input::kBack},
      {"Escape let go", [](Input& in) { in.HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE)); }, {}},
      {"Escape held: the key repeats", [](Input& in) { in.HandleEvent(Repeat(SDL_SCANCODE_ESCAPE)); }, {}},
      {"a phone's back key", [](Input& in) { in.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK)); }, Input::kBack},
      {"a pad's back button",
       [](Input& in) { in.HandleEvent(PadButton(SDL_CONTROLLERBUTTONDOWN, 2, SDL_CONTROLLER_BUTTON_BACK)); },
       Input::kBack},
      {"Enter", [](Input& in) { in.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN)); }, Input::kConfirm},
      {"a pad's A button",
       [](Input& in) { in.HandleEvent(PadButton(SDL_CONTROLLERBUTTONDOWN, 2, SDL_CONTROLLER_BUTTON_A)); },
       Input::kConfirm},
      {"a pad's start button",
       [](Input& in) { in.HandleEvent(PadButton(SDL_CONTROLLERBUTTONDOWN, 2, SDL_CONTROLLER_BUTTON_START)); },
       Input::kPause},
      {"a pad's start button let go",
       [](Input& in) { in.HandleEvent(PadButton(SDL_CONTROLLERBUTTONUP, 2, SDL_CONTROLLER_BUTTON_START)); },
       {}},
      {"F3", [](Input& in) { in.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_F3)); }, Input::kFrameRate},
      {"injected", [](Input& in) { in.InjectPress(Input::kPause); }, Input::kPause},
      {"a key of no button", [](Input& in) { in.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_P)); }, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // A new engine for each case, so that a press or a held key from one row cannot reach the
    // next.
    testing_support::EngineFixture fixture;
    Input& input = fixture.GetEngine().GetInput();
    each.feed(input);
    EXPECT_FALSE(input.AnyButtonPressed()) << "a press must wait for the next frame";
    input.BeginFrame();
    // Asks for all four buttons and not just the expected one, so a key that also set off another
    // button would fail here.
    for (const std::string_view button : {Input::kBack, Input::kConfirm, Input::kPause, Input::kFrameRate}) {
      EXPECT_EQ(input.WasPressed(button), button == each.pressed) << button;
    }
    // In the rows that send no key-up, the key is still down in this second frame, yet the press
    // must not show again.
    input.BeginFrame();
    EXPECT_FALSE(input.AnyButtonPressed());
  }
}

// "Jump" is both injected and read but gives one log line; "pause" differs from the real name and
// gives its own, so there are two.
TEST(VirtualButtonTest, AnUnknownButtonReadsFalseAndIsReportedOnce) {
  platform::testing::LogCapture log;
  testing_support::EngineFixture fixture;
  Input& input = fixture.GetEngine().GetInput();
  input.InjectPress("Jump");
  input.BeginFrame();
  EXPECT_FALSE(input.WasPressed("Jump"));
  EXPECT_FALSE(input.WasPressed("pause"));  // names are exact
  // Stops the test if the count is wrong, because the lines below index into the list.
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].text, "Input: no button named \"Jump\"");
  EXPECT_EQ(log.Lines()[1].text, "Input: no button named \"pause\"");
}

}  // namespace
