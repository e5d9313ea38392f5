/*
 * Plays touches and shortcut presses into small test scenes and checks which click handlers ran,
 * and in what order. Input is injected into the engine's Input, Frame lets the interface act on
 * it, and the handlers leave their names in UiJournal. The journal keeps growing until it is
 * cleared, so an expectation lists every click since the last clear, and tables of cases clear it
 * before each row. Tap and Touch need no Frame after them before the journal is read. Other tests
 * here cover scene files that must fail to load and touches the interface keeps from the game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/LoadError.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using platform::Button;
using platform::ScreenPoint;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::UiJournal;

namespace {

// googletest builds a new fixture for each test, so the scene is loaded afresh and a button that
// one test greys out or disables is back to its loaded state in the next.
class ClickTest : public testing::Test, public testing_support::UiFixture {
 protected:
  ClickTest() { Load("Clicks"); }

  // The node at `path` must carry a Button, since the pointer is dereferenced as it comes.
  Button& ButtonOn(std::string_view path) { return *Find(path).GetComponent<Button>(); }

  /// Left of every overlay button: only the full-screen button of the camera-space canvas is there.
  static constexpr ScreenPoint kEmptyCorner{10, 950};
};

TEST_F(ClickTest, TapOnAButtonClicksItOnce) {
  Tap("Menu/PanelPlay/ButtonPlay");  // through the label laid over it
  EXPECT_THAT(UiJournal(), ElementsAre("menu.Play"));
  // Frames without new input must not repeat the click.
  Frame();
  Frame();
  EXPECT_THAT(UiJournal(), ElementsAre("menu.Play"));

  // The journal was not cleared: the first "menu.Play" is from the tap above, and the other two
  // entries are from this button.
  Tap("Menu/ButtonBoth");
  EXPECT_THAT(UiJournal(), ElementsAre("menu.Play", "menu.Play", "menu.Settings"));  // its handlers in order
}

TEST_F(ClickTest, TouchClicksWhenLiftedOnTheButtonItBeganOn) {
  const ScreenPoint play = MiddleOf("Menu/PanelPlay/ButtonPlay");
  auto& input = GetEngine().GetInput();
  input.InjectTouchBegin(7, play);
  Frame();
  EXPECT_THAT(UiJournal(), IsEmpty());  // not on the way down
  // Each offset is taken from the middle, not from the last point: the finger goes to +20, then
  // -20, then +5, where it lifts. Moving about neither clicks nor spoils the press.
  for (float offset : {20.0f, -20.0f, 5.0f}) {
    input.InjectTouchMove(7, {play.x + offset, play.y});
    Frame();
  }
  EXPECT_THAT(UiJournal(), IsEmpty());
  input.InjectTouchEnd(7, {play.x + 5, play.y});
  Frame();
  EXPECT_THAT(UiJournal(), ElementsAre("menu.Play"));
}

TEST_F(ClickTest, TouchThatBeginsOrEndsElsewhereClicksNothing) {
  // Each of these four touches joins two different buttons, as the empty corner has the
  // full-screen button, which a plain tap there does click. So neither the button a touch began on
  // nor the one it ended on may take the click.
  Touch(MiddleOf("Menu/PanelPlay/ButtonPlay"), MiddleOf("Menu/ButtonBoth"));
  Touch(kEmptyCorner, MiddleOf("Menu/PanelPlay/ButtonPlay"));
  // The same finger again, after a touch that began on the button and ended elsewhere.
  Touch(MiddleOf("Menu/PanelPlay/ButtonPlay"), kEmptyCorner);
  Touch(MiddleOf("Menu/ButtonBoth"), MiddleOf("Menu/PanelPlay/ButtonPlay"));
  EXPECT_THAT(UiJournal(), IsEmpty());

  auto& input = GetEngine().GetInput();
  input.InjectTouchBegin(0, MiddleOf("Menu/PanelPlay/ButtonPlay"));
  Frame();
  // The cancelled touch never left its button, yet it must not count as lifted there. The second
  // frame shows that no click comes late either.
  input.InjectTouchCancel(0);
  Frame();
  Frame();
  EXPECT_THAT(UiJournal(), IsEmpty());
}

TEST_F(ClickTest, EachFingerClicksItsOwnButton) {
  auto& input = GetEngine().GetInput();
  input.InjectTouchBegin(1, MiddleOf("Menu/PanelPlay/ButtonPlay"));
  input.InjectTouchBegin(2, MiddleOf("Menu/ButtonBoth"));
  input.InjectTouchBegin(3, MiddleOf("Menu/ButtonFirst"));
  Frame();
  // The fingers lift in the order 3, 1, 2 within one frame, so an order taken from the lifts would
  // put "menu.Settings" first. By finger the journal reads: 1 gives Play, 2 gives Play and
  // Settings, 3 gives Settings.
  input.InjectTouchEnd(3, MiddleOf("Menu/ButtonFirst"));
  input.InjectTouchEnd(1, MiddleOf("Menu/PanelPlay/ButtonPlay"));
  input.InjectTouchEnd(2, MiddleOf("Menu/ButtonBoth"));
  Frame();
  // In the order the fingers went down.
  EXPECT_THAT(UiJournal(), ElementsAre("menu.Play", "menu.Play", "menu.Settings", "menu.Settings"));
}

TEST_F(ClickTest, NonInteractableButtonTakesNoClickAndCoversWhatIsBehindIt) {
  Tap("Menu/ButtonGrey");
  EXPECT_THAT(UiJournal(), IsEmpty());  // neither it nor the full-screen button behind it

  ButtonOn("Menu/ButtonGrey").SetInteractable(true);
  Tap("Menu/ButtonGrey");
  EXPECT_THAT(UiJournal(), ElementsAre("menu.Play"));

  auto& input = GetEngine().GetInput();
  // The button can be tapped when the finger goes down but no longer when it lifts, and that is
  // enough to lose the click: the one "menu.Play" in the journal is from the tap before.
  input.InjectTouchBegin(0, MiddleOf("Menu/ButtonGrey"));
  Frame();
  ButtonOn("Menu/ButtonGrey").SetInteractable(false);
  input.InjectTouchEnd(0, MiddleOf("Menu/ButtonGrey"));
  Frame();
  EXPECT_THAT(UiJournal(), ElementsAre("menu.Play"));

  ButtonOn("Menu/ButtonBoth").SetEnabled(false);  // a disabled button is no button at all
  // No "root.Wide" appears either, so the tap does not fall through to the full-screen button
  // behind.
  Tap("Menu/ButtonBoth");
  EXPECT_THAT(UiJournal(), ElementsAre("menu.Play"));
}

TEST_F(ClickTest, TopmostTargetTakesTheTouch) {
  // `clicks` is the whole journal expected after one tap at `point`, so a click that also reached
  // a covered button would fail the case. An empty list means that nothing is clicked at all.
  struct Case {
    const char* where;
    ScreenPoint point;
    std::vector<std::string> clicks;
  };
  const Case cases[] = {
      {"image laid over a button", MiddleOf("Menu/ButtonUnder"), {}},
      {"two buttons in one place: the later sibling", MiddleOf("Menu/ButtonFirst"), {"menu.Settings"}},
      {"higher sort order, though created first", MiddleOf("Menu/ButtonCovered"), {"top.Play"}},
      {"camera-space canvas under the overlays, whatever its order", kEmptyCorner, {"root.Wide"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.where);
    UiJournal().clear();
    Touch(each.point, each.point);
    EXPECT_EQ(UiJournal(), each.clicks);
  }
}

TEST_F(ClickTest, HiddenDisabledOrNonTargetGraphicDoesNotCover) {
  platform::Node& cover = Find("Menu/Cover");
  auto& image = *cover.GetComponent<platform::Image>();
  // Each function uncovers the button when given true and puts the cover back when given false.
  const std::function<void(bool)> uncover[] = {
      [&](bool on) { cover.SetActive(!on); },
      [&](bool on) { image.SetEnabled(!on); },
      [&](bool on) { image.SetRaycastTarget(!on); },
  };
  for (const auto& change : uncover) {
    UiJournal().clear();
    change(true);
    Tap("Menu/ButtonUnder");
    EXPECT_THAT(UiJournal(), ElementsAre("menu.Settings"));
    // Without putting the cover back, the later ways would pass merely because the first had
    // already hidden it.
    change(false);
  }
}

TEST_F(ClickTest, ClicksWorkWhileTimeStandsStill) {
  GetEngine().SetTimeScale(0);
  Tap("Menu/PanelPlay/ButtonPlay");
  EXPECT_THAT(UiJournal(), ElementsAre("menu.Play"));
}

TEST_F(ClickTest, HandlerWithNothingToCallIsReported) {
  std::vector<std::string> lines;
  // Set before the scene loads, so the single line expected below counts whatever loading and
  // tapping report together.
  platform::Log::SetSink([&](std::string_view, std::string_view line) { lines.emplace_back(line); });
  Load("Orphan");
  Tap("Canvas/ButtonAlone");
  // The sink holds a reference to the local `lines`, so it is taken away before `lines` goes, and
  // before the ASSERT, which leaves the test at once when it fails.
  platform::Log::SetSink({});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr("Orphan/Canvas/ButtonAlone"));
  EXPECT_THAT(lines[0], HasSubstr("ClickRecorder.Play"));
  EXPECT_THAT(UiJournal(), IsEmpty());
}

// The fixture is a local object here because ClickTest would load its own scene first. Each text
// in `named` must appear in the error, so that a message leads its reader to the file and the
// faulty entry.
TEST(ClickBindingTest, FileThatNamesAnUnknownOrMalformedHandlerFailsToLoad) {
  testing_support::UiFixture fixture;
  struct Case {
    const char* scene;
    std::vector<std::string> named;
  };
  const Case cases[] = {
      {"UnknownHandler",
       {"UnknownHandler.json", "UnknownHandler/Canvas/ButtonPlay", "\"OnClick\"", "\"ClickRecorder.OnClickNowhere\""}},
      {"HandlerNotAList", {"HandlerNotAList.json", "HandlerNotAList/ButtonPlay", "array of click handler names"}},
      {"HandlerNotAName", {"HandlerNotAName.json", "HandlerNotAName/ButtonPlay", "array of click handler names"}},
      {"BadCanvasMode", {"BadCanvasMode.json", "\"RenderMode\"", "\"cameraSpace\" or \"overlay\""}},
      {"BadAnchor", {"BadAnchor.json", "\"AnchorMin\"", "two numbers"}},
      {"BadAlignment", {"BadAlignment.json", "\"Alignment\"", "\"middleCenter\""}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.scene);
    try {
      fixture.GetEngine().LoadScene(each.scene);
      // Reached only when LoadScene did not throw. ADD_FAILURE does not end the test, so the
      // remaining scenes are still tried.
      ADD_FAILURE() << "loaded";
    } catch (const platform::LoadError& error) {
      for (const std::string& part : each.named) EXPECT_THAT(error.what(), HasSubstr(part));
    }
  }
}

}  // namespace

namespace {

class ButtonAreaTest : public testing::Test, public testing_support::UiFixture {
 protected:
  ButtonAreaTest() { Load("Rows"); }

  /// A point of a row in pixels from the bottom left: its own middle moved `dx` canvas units (half a pixel each on
  /// the 540-pixel-wide screen) to the right.
  ScreenPoint InRow(std::string_view row, float dx) {
    // For example, a `dx` of -150 gives a point 75 pixels left of the row's middle, at the same
    // height.
    const ScreenPoint middle = MiddleOf(row);
    return {middle.x + dx / 2, middle.y};
  }
};

// A menu row is one button: its icon, its caption and the row between them.
TEST_F(ButtonAreaTest, EveryPartOfARowPressesItsButton) {
  struct Case {
    const char* where;
    ScreenPoint from;
    ScreenPoint to;
  };
  // The last case begins and ends on different graphics, yet it clicks: what must match is the
  // button that both belong to, not the image or text under the finger.
  const Case cases[] = {
      {"the icon", MiddleOf("Menu/Row/Icon"), MiddleOf("Menu/Row/Icon")},
      {"the caption", MiddleOf("Menu/Row/Caption"), MiddleOf("Menu/Row/Caption")},
      {"the row between them", InRow("Menu/Row", -150), InRow("Menu/Row", -150)},
      {"down on the caption, up on the icon", MiddleOf("Menu/Row/Caption"), MiddleOf("Menu/Row/Icon")},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.where);
    UiJournal().clear();
    Touch(each.from, each.to);
    EXPECT_THAT(UiJournal(), ElementsAre("menu.Play"));
  }
}

TEST_F(ButtonAreaTest, ARowWhoseButtonCannotBeTappedPressesNothingAndCoversWhatIsBehind) {
  Tap("Menu/GreyRow/Caption");
  EXPECT_THAT(UiJournal(), IsEmpty());  // neither its button nor the full-screen one behind

  // The button sits on the icon while the taps land on the caption, so a click here has come to it
  // through the row.
  Find("Menu/GreyRow/Icon").GetComponent<Button>()->SetInteractable(true);
  Tap("Menu/GreyRow/Caption");
  EXPECT_THAT(UiJournal(), ElementsAre("menu.Settings"));

  UiJournal().clear();
  // The button is still interactable from the step above, so only its being hidden can stop the
  // click. The full-screen button behind gets none either.
  Find("Menu/GreyRow/Icon").SetActive(false);  // a hidden button is pressed through no row
  Tap("Menu/GreyRow/Caption");
  EXPECT_THAT(UiJournal(), IsEmpty());
}

// A touch that begins on any raycast target belongs to the interface for its whole life, so that the game behind
// a panel never reads it.
TEST_F(ButtonAreaTest, ATouchThatBeginsOnTheInterfaceIsTakenUntilTheFrameAfterItEnds) {
  struct Case {
    const char* where;
    ScreenPoint point;
    bool taken;
  };
  const Case cases[] = {
      {"a button", MiddleOf("Menu/Row/Icon"), true},
      {"a row", InRow("Menu/Row", -150), true},
      {"a row whose button cannot be tapped", MiddleOf("Menu/GreyRow/Caption"), true},
      {"the camera-space canvas's image", {10, 10}, true},
      {"a text that is no target, over the same image", MiddleOf("Menu/Label"), true},
  };
  auto& input = GetEngine().GetInput();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.where);
    input.InjectTouchBegin(3, each.point);
    Frame();
    EXPECT_EQ(GetEngine().GetUi().TookTouch(3), each.taken);
    // Ownership is settled where the touch begins: moving 200 pixels right and 300 up must not
    // change the answer.
    input.InjectTouchMove(3, {each.point.x + 200, each.point.y + 300});
    Frame();
    EXPECT_EQ(GetEngine().GetUi().TookTouch(3), each.taken);
    input.InjectTouchEnd(3, {each.point.x + 200, each.point.y + 300});
    Frame();
    EXPECT_EQ(GetEngine().GetUi().TookTouch(3), each.taken) << "in the frame it ends";
    Frame();
    // The touch is let go one frame after its end, so whoever reads the ending touch in that frame
    // still finds it taken. It also leaves finger 3 free for the next case.
    EXPECT_FALSE(GetEngine().GetUi().TookTouch(3));
  }

  // With "Back" hidden the same point is no longer taken, which shows that in the last case above
  // the image took the touch and not the text.
  Find("Back").SetActive(false);
  input.InjectTouchBegin(4, MiddleOf("Menu/Label"));
  Frame();
  EXPECT_FALSE(GetEngine().GetUi().TookTouch(4)) << "nothing there but a text that lets touches through";
}

// A key presses the button it is the shortcut of, once a press, as long as a tap could press it.
TEST_F(ButtonAreaTest, AShortcutClicksItsButtonWhenATapCould) {
  auto& input = GetEngine().GetInput();
  auto& button = *Find("Menu/Shortcut").GetComponent<Button>();
  // The first entry blocks nothing and shows that the shortcut works at all. The entries of
  // `clicks` match these by index, so both arrays must keep the same order and length.
  const std::function<void(bool)> blocks[] = {
      [](bool) {},
      [&](bool on) { button.SetInteractable(!on); },
      [&](bool on) { button.SetEnabled(!on); },
      [&](bool on) { Find("Menu/Shortcut").SetActive(!on); },
  };
  const std::vector<std::string> clicks[] = {{"menu.Wide"}, {}, {}, {}};
  for (std::size_t i = 0; i < std::size(blocks); ++i) {
    SCOPED_TRACE(i);
    UiJournal().clear();
    blocks[i](true);
    input.InjectPress(platform::Input::kPause);
    Frame();
    // A second frame without a new press, to show that one press gives one click.
    Frame();
    EXPECT_EQ(UiJournal(), clicks[i]);
    blocks[i](false);
  }
  // Every block has been undone by now, so stopped time is the only thing that differs from the
  // first case.
  GetEngine().SetTimeScale(0);
  UiJournal().clear();
  input.InjectPress(platform::Input::kPause);
  Frame();
  EXPECT_THAT(UiJournal(), ElementsAre("menu.Wide")) << "also while time stands still";
}

// One press clicks one button: the topmost of those whose shortcut it is and that a tap could press, so that a
// panel's shortcut goes before those of what it covers, and a covered button takes none.
TEST(ButtonShortcutTest, APressClicksTheTopmostButtonATapCouldPress) {
  testing_support::UiFixture ui;
  ui.Load("Shortcuts");
  auto& input = ui.GetEngine().GetInput();
  auto& keep = *ui.Find("Menu/Sheet/Keep").GetComponent<Button>();
  // `sheet` and `keepInteractable` set up the scene; `back` and `pause` are the whole journals
  // expected after one press of each.
  struct Case {
    const char* what;
    bool sheet;
    bool keepInteractable;
    std::vector<std::string> back;
    std::vector<std::string> pause;
  };
  // While the sheet is up, Pause clicks nothing, because the button that answers it in the first
  // case is covered. Greying out the sheet's own button does not hand Back down to the covered
  // ones: that press is lost too.
  const Case cases[] = {
      {"two buttons of Back: the one drawn later", false, true, {"menu.Settings"}, {"menu.Settings"}},
      {"the sheet over both", true, true, {"menu.Wide"}, {}},
      {"the sheet's button greyed out", true, false, {}, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    ui.Find("Menu/Sheet").SetActive(each.sheet);
    keep.SetInteractable(each.keepInteractable);
    for (const auto& [button, clicks] :
         {std::pair{platform::Input::kBack, each.back}, {platform::Input::kPause, each.pause}}) {
      // Cleared for each key, not just for each case, so that a click from Back is not counted
      // again under Pause.
      UiJournal().clear();
      input.InjectPress(button);
      ui.Frame();
      ui.Frame();
      EXPECT_EQ(UiJournal(), clicks) << button;
    }
  }
}

}  // namespace
