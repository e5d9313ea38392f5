/*
 * Taps through the main and settings menus and compares what the interface shows with what it
 * stores. Settings written through Stored() before Start are there for the scene to find when it
 * loads; after Start, taps change them and a new Stored() reads them back. Tap touches the middle
 * of a node on the screen, so the tests open a menu before they tap its buttons. The last tests
 * change the screen's shape and remove a node from the tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ColorUtils.h"
#include "platform/scene/LoadError.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "ui/InterfaceFixture.h"

namespace ui_test {
namespace {

using platform::Color;
using platform::Image;
using platform::Text;

// OVERLAY is a plain character pointer, so it is made a string before text can be appended with +.
// The paths end in a slash for child names to follow; IsShown also gets them as they are, so the
// lookup has to accept a trailing slash.
const std::string MAIN_MENU = std::string(OVERLAY) + "MenuMain/";
const std::string SETTINGS_MENU = std::string(OVERLAY) + "MenuSettings/";
const std::string CAMERA = "Interface/ScreenCamera/";

/// The texts that take the theme's colour.
const char* const THEMED_TEXTS[] = {
    "MenuMain/PanelTheme/TextTheme",
    "MenuMain/PanelSettings/TextSettings",
    "MenuMain/PanelPlay/TextPlay",
    "Score",
    "Title",
    "MenuSettings/PanelBack/TextBack",
    "MenuSettings/PanelSound/TextSound",
    "MenuSettings/PanelVibration/TextVibration",
    "MenuSettings/PanelPolicy/TextPolicy",
    "FPS",
};

class MenusTest : public InterfaceTest {
 protected:
  /// The theme as every part of the interface shows it.
  void ExpectTheme(bool isDay);
};

// The button offers the other theme: by day its label reads Night and its sprite is UI/night.
// Texts take GetColorNight by day and white by night. The checks here are EXPECT, so one call can
// report several mismatches, and the path tells which text was wrong.
void MenusTest::ExpectTheme(bool isDay) {
  const Color themeColor = isDay ? ColorUtils::GetColorNight() : Color::White();
  EXPECT_EQ(Get<Text>(MAIN_MENU + "PanelTheme/TextTheme").GetText(), isDay ? "Night" : "Day");
  EXPECT_EQ(Get<Image>(MAIN_MENU + "PanelTheme/ButtonTheme").Sprite(), isDay ? "UI/night" : "UI/day");
  for (const char* path : THEMED_TEXTS) {
    EXPECT_EQ(Get<Text>(std::string(OVERLAY) + path).GetColor(), themeColor) << path;
  }
  EXPECT_EQ(NodeAt(CAMERA + "BackgroundDay").ActiveSelf(), isDay);
  EXPECT_EQ(NodeAt(CAMERA + "BackgroundNight").ActiveSelf(), !isDay);
  EXPECT_EQ(NodeAt(CAMERA + "Wind").ActiveSelf(), isDay);
  EXPECT_EQ(NodeAt(CAMERA + "Stars").ActiveSelf(), !isDay);
  const platform::Fog& fog = engine.CurrentScene().GetFog();
  EXPECT_TRUE(fog.enabled);
  // The inner parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(fog.color, isDay ? Color::White() : (Color{0, 0, 0, 1}));
  EXPECT_FLOAT_EQ(fog.density, isDay ? 0.008f : 0.006f);
}

TEST_F(MenusTest, AFirstStartShowsTheDayThemeSoundOnVibrationOffAndLevelOne) {
  Start();
  ExpectTheme(true);
  EXPECT_FALSE(engine.GetAudio().IsPaused());
  EXPECT_EQ(Get<Image>(SETTINGS_MENU + "PanelSound/ButtonSound").Sprite(), "UI/volume_on");
  EXPECT_EQ(Get<Image>(SETTINGS_MENU + "PanelVibration/ButtonVibration").Sprite(), "UI/vibration_off");
  EXPECT_EQ(Get<Text>(std::string(OVERLAY) + "Title").GetText(), "The level:  1");
  EXPECT_TRUE(IsShown(MAIN_MENU));
  for (const char* hidden :
       {"MenuSettings", "MenuPause", "MenuGameOver", "Record", "Message", "ButtonsGame/ButtonPause"}) {
    EXPECT_FALSE(IsShown(std::string(OVERLAY) + hidden)) << hidden;
  }
}

struct TitleCase {
  bool infinite;
  int level, best;
  const char* title;
  int bestProgress;  // stored for the level that is laid
  const char* bestLine;
};

class TitleTest : public InterfaceTest, public testing::WithParamInterface<TitleCase> {};

// The title names the level, and the line under the progress figure its best progress (nothing before a try got
// anywhere); infinite mode shows the best score instead.
TEST_P(TitleTest, TheTitleShowsTheLevelOrTheBestScoreAfterTwoBlanksAndTheLevelsBestUnderIt) {
  const TitleCase& each = GetParam();
  GameSettings settings = Stored();
  settings.SaveLevel(each.level);
  // The progress is filed under the level that gets laid: a stored 0 is played as level 1, so its
  // 12 % must be saved for level 1 to be shown.
  settings.SaveBestProgress(GameSettings::PlayableLevel(each.level), each.bestProgress);
  if (each.infinite) settings.SaveLevel();  // saving the last level switches infinite mode on
  settings.SaveBestScore(each.best);
  // Ends the case if the store is not in the mode its row describes, since the title follows a
  // different rule in each mode.
  ASSERT_EQ(settings.IsInfinite(), each.infinite);
  Start();
  EXPECT_EQ(Get<Text>(std::string(OVERLAY) + "Title").GetText(), each.title);
  EXPECT_EQ(Get<Text>(MAIN_MENU + "TextBest").GetText(), each.bestLine);
}

// The row with 75 % stored in infinite mode shows that a level's progress stays out of the line
// there. The level rows with 0 expect an empty line, not a best of 0 %.
INSTANTIATE_TEST_SUITE_P(StoredProgress, TitleTest,
                         testing::Values(TitleCase{false, 7, 30, "The level:  7", 86, "Best 86 %"},
                                         TitleCase{false, 7, 30, "The level:  7", 100, "Best 100 %"},
                                         TitleCase{false, 3, 30, "The level:  3", 0, ""},
                                         // A damaged store's level shows as the level laid for it.
                                         TitleCase{false, 0, 30, "The level:  1", 12, "Best 12 %"},
                                         TitleCase{false, -5, 30, "The level:  1", 0, ""},
                                         TitleCase{true, 20, 0, "The best score:  0", 0, ""},
                                         TitleCase{true, 20, 42, "The best score:  42", 75, ""}));

TEST_F(MenusTest, PlayHidesTheMenusShowsPauseAndStartsTheRun) {
  Start();
  Tap(MAIN_MENU + "PanelPlay/ButtonPlay");
  EXPECT_EQ(State(), Main::GameState::RESUME);
  EXPECT_FALSE(IsShown(MAIN_MENU));
  EXPECT_FALSE(IsShown(SETTINGS_MENU));
  EXPECT_TRUE(IsShown(std::string(OVERLAY) + "ButtonsGame/ButtonPause"));
}

TEST_F(MenusTest, SettingsAndBackSwapTheTwoMenus) {
  Start();
  Tap(MAIN_MENU + "PanelSettings/ButtonSettings");
  EXPECT_FALSE(IsShown(MAIN_MENU));
  EXPECT_TRUE(IsShown(SETTINGS_MENU));
  EXPECT_EQ(State(), Main::GameState::IDLE);

  Tap(SETTINGS_MENU + "PanelBack/ButtonBack");
  EXPECT_TRUE(IsShown(MAIN_MENU));
  EXPECT_FALSE(IsShown(SETTINGS_MENU));
}

// Each round begins and ends with the settings menu open; the theme button sits on the main menu,
// so its round goes back first and returns afterwards. Two clicks leave the setting as it was, so
// the rounds do not affect one another.
TEST_F(MenusTest, EachSwitchIsStoredAtOnceAndShowsItsState) {
  struct Case {
    const char* button;
    bool (GameSettings::*stored)() const;
    bool initially;
    const char* spriteOn;
    const char* spriteOff;
    bool onSettingsMenu;
  };
  const Case cases[] = {
      {"MenuMain/PanelTheme/ButtonTheme", &GameSettings::IsDay, true, "UI/night", "UI/day", false},
      {"MenuSettings/PanelSound/ButtonSound", &GameSettings::IsSound, true, "UI/volume_on", "UI/volume_off", true},
      {"MenuSettings/PanelVibration/ButtonVibration", &GameSettings::IsVibration, false, "UI/vibration_on",
       "UI/vibration_off", true},
  };
  Start();
  Tap(MAIN_MENU + "PanelSettings/ButtonSettings");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.button);
    if (!each.onSettingsMenu) Tap(SETTINGS_MENU + "PanelBack/ButtonBack");
    const std::string button = std::string(OVERLAY) + each.button;
    bool expected = each.initially;
    for (int click = 0; click < 2; ++click) {
      Tap(button);
      expected = !expected;
      // Stored() makes a new GameSettings over the store, so a value held only in the running
      // interface would not pass. Vibration, for one, starts at false and goes to true, then
      // false. The outer parentheses are needed because a call binds tighter than the member
      // pointer operator.
      EXPECT_EQ((Stored().*each.stored)(), expected);
      EXPECT_EQ(Get<Image>(button).Sprite(), expected ? each.spriteOn : each.spriteOff);
    }
    if (!each.onSettingsMenu) Tap(MAIN_MENU + "PanelSettings/ButtonSettings");
  }
}

TEST_F(MenusTest, TheThemeSwitchRestylesEverythingAndTwoClicksBringItBack) {
  Start();
  Tap(MAIN_MENU + "PanelTheme/ButtonTheme");
  ExpectTheme(false);
  Tap(MAIN_MENU + "PanelTheme/ButtonTheme");
  ExpectTheme(true);
}

TEST_F(MenusTest, AStoredNightThemeAndSilenceAreAppliedAtStart) {
  Stored().SetDay(false);
  Stored().SetSound(false);
  Stored().SetVibration(true);
  Start();
  ExpectTheme(false);
  EXPECT_TRUE(engine.GetAudio().IsPaused());
  EXPECT_EQ(Get<Image>(SETTINGS_MENU + "PanelSound/ButtonSound").Sprite(), "UI/volume_off");
  EXPECT_EQ(Get<Image>(SETTINGS_MENU + "PanelVibration/ButtonVibration").Sprite(), "UI/vibration_on");
}

TEST_F(MenusTest, SoundOffPausesAllAudioAndSoundOnLiftsThePause) {
  Start();
  Tap(MAIN_MENU + "PanelSettings/ButtonSettings");
  Tap(SETTINGS_MENU + "PanelSound/ButtonSound");
  EXPECT_TRUE(engine.GetAudio().IsPaused());
  Tap(SETTINGS_MENU + "PanelSound/ButtonSound");
  EXPECT_FALSE(engine.GetAudio().IsPaused());
}

TEST_F(MenusTest, SwitchingVibrationOnBuzzesOnceFor40msAndSwitchingItOffDoesNot) {
  Start();
  Tap(MAIN_MENU + "PanelSettings/ButtonSettings");
  Tap(SETTINGS_MENU + "PanelVibration/ButtonVibration");
  EXPECT_EQ(GetMain().GetVibration()->Requested(), std::vector<int>{40});
  Tap(SETTINGS_MENU + "PanelVibration/ButtonVibration");
  // Requested() still holds the single 40 from the first tap, so the second one added nothing.
  EXPECT_EQ(GetMain().GetVibration()->Requested(), std::vector<int>{40});
}

TEST_F(MenusTest, ThePrivacyButtonOpensThePolicyPage) {
  Start();
  Tap(MAIN_MENU + "PanelSettings/ButtonSettings");
  Tap(SETTINGS_MENU + "PanelPolicy/ButtonPolicy");
  ASSERT_EQ(openedPages.size(), 1u);
  // canonical resolves symbolic links, which the path of a temporary folder may contain, and
  // throws when the file does not exist; the data folder was given a copy of the page.
  const std::filesystem::path page = std::filesystem::canonical(InterfaceDataFolder() / "privacy.html");
  EXPECT_EQ(openedPages[0], "file://" + page.string());  // the page that ships with the game's data
}

TEST_F(MenusTest, BackgroundsAndOverlayScalingFollowTheScreensShape) {
  struct Case {
    int width, height;
    const char* day;
    const char* night;
    float weight;
  };
  // The background follows height against width, and a square counts as portrait. The weight
  // follows 9:16, or 0.5625: 1080 / 2340 is about 0.46 and gets 0, while 819 / 942 is about 0.87
  // and gets 1 although it is upright.
  const Case cases[] = {
      {1920, 1080, "UI/backgrounds/day_landscape", "UI/backgrounds/night_landscape", 1},
      {1080, 1920, "UI/backgrounds/day_portrait", "UI/backgrounds/night_portrait", 0},
      {1080, 2340, "UI/backgrounds/day_portrait", "UI/backgrounds/night_portrait", 0},
      // Upright, but wider than the 9:16 the menus are laid out for: the overlay matches the height.
      {1000, 1000, "UI/backgrounds/day_portrait", "UI/backgrounds/night_portrait", 1},
      {819, 942, "UI/backgrounds/day_portrait", "UI/backgrounds/night_portrait", 1},
  };
  Start();
  auto& score = Get<Text>(std::string(OVERLAY) + "Score");
  for (const Case& each : cases) {
    SCOPED_TRACE(std::to_string(each.width) + "x" + std::to_string(each.height));
    // Spoils the size first, so the check at the end of the round proves that a new shape sets it
    // again.
    score.SetFontSize(12);
    engine.SetScreenSize(each.width, each.height);
    Frame(2);
    EXPECT_EQ(Get<platform::RawImage>(CAMERA + "BackgroundDay/Background").Texture(), each.day);
    EXPECT_EQ(Get<platform::RawImage>(CAMERA + "BackgroundNight/Background").Texture(), each.night);
    EXPECT_EQ(Get<platform::CanvasScaler>("Interface/ScreenOverlay").MatchWidthOrHeight(), each.weight);
    EXPECT_EQ(score.FontSize(), GameInterface::kScoreFontSize);
  }
}

TEST_F(MenusTest, AStartOnALandscapeScreenLaysOutForLandscapeAtOnce) {
  // Set before the load, so no later change of size can trigger the layout; the interface has to
  // do it as it starts.
  engine.SetScreenSize(960, 540);
  Start();
  EXPECT_EQ(Get<platform::RawImage>(CAMERA + "BackgroundDay/Background").Texture(), "UI/backgrounds/day_landscape");
  EXPECT_EQ(Get<platform::CanvasScaler>("Interface/ScreenOverlay").MatchWidthOrHeight(), 1);
}

TEST_F(MenusTest, AnInterfaceNodeMissingFromTheTreeIsNamed) {
  // The edit works because LoadScene builds the interface from this same loaded template. The
  // index relies on the order of the children, which the name check guards.
  platform::NodeDef& overlay = engine.GetResources().LoadTemplate("UI/Interface")->Root().children.at(1);
  ASSERT_EQ(overlay.name, "ScreenOverlay");
  std::erase_if(overlay.children, [](const platform::NodeDef& child) { return child.name == "MenuPause"; });
  try {
    // The load itself is expected to throw, so Start is not used. FAIL is reached only when
    // nothing was thrown; an exception of another type passes the catch and fails the test as
    // well.
    engine.LoadScene("InterfaceTest");
    FAIL() << "the scene loaded without its pause menu";
  } catch (const platform::LoadError& error) {
    EXPECT_NE(std::string(error.what()).find("ScreenOverlay/MenuPause"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace ui_test
