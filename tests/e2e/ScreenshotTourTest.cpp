// A tour of the game's screens: the shipped game scene played offscreen through touches alone, as a player taps
// the buttons where they are drawn, with a picture of each screen on the way. The pictures stay in the folder named
// by HOPWAY_SCREENSHOT_DIR when it is set, so that they can be looked at; otherwise in a temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "OffscreenShots.h"
#include "actors/Hero.h"
#include "actors/Platform.h"
#include "app/LaneAhead.h"
#include "core/GameSettings.h"
#include "core/Main.h"
#include "game/GameComponents.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextRaster.h"
#include "support/EngineFixture.h"
#include "world/World.h"

namespace {

using platform::PixelRect;
using platform::ScreenPoint;
using testing_support::Rgb;
using testing_support::Shot;
using GameState = Main::GameState;

constexpr float kStep = static_cast<float>(World::PLATFORM_WIDTH);
/// A level whose first stretch shows lying and falling platforms ahead of the hero.
constexpr int kLevelWithKinds = 7;
constexpr int kFrameLimit = 60 * 60;  // a minute of game

// The buttons and labels, under the overlay canvas.
constexpr const char* kPlay = "MenuMain/PanelPlay/ButtonPlay";
constexpr const char* kPlayText = "MenuMain/PanelPlay/TextPlay";
constexpr const char* kSettings = "MenuMain/PanelSettings/ButtonSettings";
constexpr const char* kSettingsText = "MenuMain/PanelSettings/TextSettings";
constexpr const char* kTheme = "MenuMain/PanelTheme/ButtonTheme";
constexpr const char* kThemeText = "MenuMain/PanelTheme/TextTheme";
constexpr const char* kSound = "MenuSettings/PanelSound/ButtonSound";
constexpr const char* kSoundText = "MenuSettings/PanelSound/TextSound";
constexpr const char* kBack = "MenuSettings/PanelBack/ButtonBack";
constexpr const char* kPause = "ButtonsGame/ButtonPause";
constexpr const char* kResume = "MenuPause/PanelResume/ButtonResume";
constexpr const char* kGameOverPanel = "MenuGameOver/PanelMenuGameOver";
constexpr const char* kGameOverText = "MenuGameOver/PanelMenuGameOver/TextGameOver";
constexpr const char* kContinue = "MenuGameOver/PanelMenuGameOver/PanelContinue/ButtonContinue";
constexpr const char* kContinueText = "MenuGameOver/PanelMenuGameOver/PanelContinue/TextContinue";
constexpr const char* kGameOverMenu = "MenuGameOver/PanelMenuGameOver/PanelMenu/ButtonMenu";
constexpr const char* kTitle = "Title";
constexpr const char* kScore = "Score";
constexpr const char* kRecord = "Record";
constexpr const char* kHint = "Hint/Bubble";  // shown: the tour's player has never hopped

/// The folder HOPWAY_SCREENSHOT_DIR names, where the pictures are kept to be looked at; empty when none is named.
std::filesystem::path KeptFolder() {
  const char* folder = std::getenv("HOPWAY_SCREENSHOT_DIR");
  return folder ? folder : "";
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// The top fifth of a picture: sky, clear of the lane.
PixelRect Sky(const Shot& shot) {
  return {0, 0, static_cast<float>(shot.Size().width), static_cast<float>(shot.Size().height) / 5};
}

class ScreenshotTourTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterGameComponents(fixture.GetRegistry());
    GameSettings(fixture.Store()).SaveLevel(kLevelWithKinds);
    std::string why;
    std::filesystem::path folder = KeptFolder();
    if (folder.empty()) folder = std::filesystem::temp_directory_path() / ("hopway-tour-" + std::to_string(::getpid()));
    shots = testing_support::OffscreenShots::Open(engine, folder, why);
    if (!shots) GTEST_SKIP() << "no OpenGL context here: " << why;
  }
  void TearDown() override {
    if (shots && KeptFolder().empty()) std::filesystem::remove_all(shots->Folder());
  }

  /// Loads the game at a screen size and lets the opening transition play out.
  void Start(int width, int height) {
    engine.SetScreenSize(width, height);
    engine.LoadScene("Game");
    shots->Run(60);
  }

  platform::Node& Find(const std::string& path) const {
    platform::Node* node = engine.CurrentScene().Root().Find("Interface/ScreenOverlay/" + path);
    if (!node) throw std::runtime_error("no node " + path);
    return *node;
  }
  PixelRect RectOf(const std::string& path) const {
    return Find(path).GetComponent<platform::RectTransform>()->ScreenRect();
  }
  const std::string& TextOf(const std::string& path) const {
    return Find(path).GetComponent<platform::Text>()->GetText();
  }
  GameState State() const { return Main::Instance()->State(); }
  Hero& GetHero() const { return *Hero::Of(Main::Instance()); }

  /// A touch that goes down and comes up at one point, in screen pixels from the bottom left.
  void Touch(ScreenPoint point) {
    engine.GetInput().InjectTouchBegin(0, point);
    shots->Run(1);
    engine.GetInput().InjectTouchEnd(0, point);
    shots->Run(1);
  }

  /// Taps the middle of a button where it is drawn; false when it is not on screen to be tapped.
  [[nodiscard]] bool Tap(const std::string& path) {
    if (!Find(path).ActiveInHierarchy()) return false;
    const PixelRect rect = RectOf(path);
    Touch({rect.x + rect.width / 2, static_cast<float>(engine.ScreenSize().height) - (rect.y + rect.height / 2)});
    return true;
  }

  /// Waits for the hero to stand on a platform with the next one in place beside it, taps the half of the screen
  /// that sends it there and waits until it is on its way. False when no hop could be made.
  [[nodiscard]] bool Hop() {
    for (int frame = 0; frame < kFrameLimit; ++frame, shots->Run(1)) {
      const Hero& hero = GetHero();
      if (!hero.IsGrounded) continue;
      const platform::Vec3 at = hero.Position();
      lane.Look(engine.CurrentScene().Root(), at.z - kStep, at.z + 2 * kStep, at.z);
      const auto under = lane.At(at.x, at.z, kStep / 2);
      if (!under) continue;
      for (const int side : {1, -1}) {
        const platform::Vec3 from = under->platform->Position();
        const auto next = lane.At(from.x + static_cast<float>(side) * kStep, from.z + kStep);
        if (!next || std::abs(next->platform->Position().y - from.y) > 0.05f) continue;
        const platform::PixelSize screen = engine.ScreenSize();
        const int touched = hero.IsInvertedJump ? -side : side;
        Touch({static_cast<float>(screen.width) * (touched > 0 ? 0.75f : 0.25f), screen.height * 0.65f});
        return shots->RunUntil([&] { return GetHero().Position().z > from.z + 1; }, 60);
      }
    }
    return false;
  }

  [[nodiscard]] bool WaitFor(GameState state) {
    return shots->SkipUntil([&] { return State() == state; }, kFrameLimit);
  }

  /// The rectangles of these nodes lie on the screen and none covers another.
  void ExpectOnScreenAndApart(const std::vector<std::string>& paths) const {
    const platform::PixelSize screen = engine.ScreenSize();
    for (std::size_t i = 0; i < paths.size(); ++i) {
      const PixelRect rect = RectOf(paths[i]);
      EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= screen.width &&
                  rect.y + rect.height <= screen.height)
          << paths[i] << " is cut off at " << rect.x << ", " << rect.y << " size " << rect.width << " x "
          << rect.height;
      for (std::size_t j = i + 1; j < paths.size(); ++j) {
        EXPECT_FALSE(Overlap(rect, RectOf(paths[j]))) << paths[i] << " covers " << paths[j];
      }
    }
  }

  /// From a run under way, lets the camera leave the hero behind, spends the free continue, hops on and is left
  /// behind again: the game-over menu then shows the free continue greyed out.
  void ReachASecondGameOver() {
    ASSERT_TRUE(WaitFor(GameState::GAME_OVER));
    shots->Run(2);
    ASSERT_TRUE(Tap(kContinue));
    ASSERT_EQ(State(), GameState::IDLE);
    ASSERT_TRUE(Hop());
    ASSERT_TRUE(WaitFor(GameState::GAME_OVER));
    shots->Run(30);
  }

  /// The free continue is greyed out and cannot be tapped, beside the white title of the menu.
  void ExpectSpentContinueGreyedOut(const Shot& shot) const {
    EXPECT_FALSE(Find(kContinue).GetComponent<platform::Button>()->Interactable());
    const Rgb greyed = shot.Brightest(RectOf(kContinueText));
    const Rgb bright = shot.Brightest(RectOf(kGameOverText));
    EXPECT_GT(bright.Brightness(), 700);
    EXPECT_LT(greyed.Brightness(), bright.Brightness() - 150);
    EXPECT_LT(greyed.Colourfulness(), 20);
  }

  testing_support::EngineFixture fixture{HOPWAY_ASSETS};
  platform::Engine& engine = fixture.GetEngine();
  std::unique_ptr<testing_support::OffscreenShots> shots;
  app::LaneAhead lane;
};

TEST_F(ScreenshotTourTest, MainMenuBySettingsAndByNight) {
  Start(540, 960);
  const Shot day = shots->Take("01-main-menu-day");
  EXPECT_GT(day.CountColours(), 100u);
  EXPECT_EQ(TextOf(kTitle), "The level:  " + std::to_string(kLevelWithKinds));
  EXPECT_EQ(TextOf(kThemeText), "Night");
  ExpectOnScreenAndApart({kTitle, kScore, kHint, kPlay, kPlayText, kSettings, kSettingsText, kTheme, kThemeText});
  // The captions are in the dark theme colour on the light sky.
  EXPECT_LT(day.Darkest(RectOf(kPlayText)).Brightness(), 300);

  ASSERT_TRUE(Tap(kSettings));
  shots->Run(10);
  const Shot settings = shots->Take("02-settings-day");
  EXPECT_FALSE(Find(kPlay).ActiveInHierarchy());
  const PixelRect sound = RectOf(kSound);
  EXPECT_GT(settings.Brightest(sound).Brightness() - settings.Darkest(sound).Brightness(), 200);  // an icon on it

  ASSERT_TRUE(Tap(kBack));
  ASSERT_TRUE(Tap(kTheme));
  shots->Run(10);
  const Shot night = shots->Take("03-main-menu-night");
  EXPECT_EQ(TextOf(kThemeText), "Day");
  EXPECT_FALSE(GameSettings(fixture.Store()).IsDay());
  EXPECT_GT(day.Mean(Sky(day)).Brightness(), night.Mean(Sky(night)).Brightness() + 200);
  EXPECT_GT(night.Brightest(RectOf(kPlayText)).Brightness(), 700);  // white captions at night

  ASSERT_TRUE(Tap(kSettings));
  shots->Run(10);
  const Shot nightSettings = shots->Take("04-settings-night");
  EXPECT_GT(nightSettings.Brightest(RectOf(kSoundText)).Brightness(), 700);
}

TEST_F(ScreenshotTourTest, PlayPauseAndGameOverWithTheFreeContinueSpent) {
  Start(540, 960);
  ASSERT_TRUE(Tap(kPlay));
  ASSERT_EQ(State(), GameState::RESUME);
  for (int hop = 0; hop < 8; ++hop) ASSERT_TRUE(Hop()) << "hop " << hop;
  shots->Run(8);  // in the air, the trail behind
  const Shot play = shots->Take("05-play");
  EXPECT_GT(play.CountColours(), 100u);
  EXPECT_NE(TextOf(kScore), "0 %");
  EXPECT_LT(play.Darkest(RectOf(kScore)).Brightness(), 300);
  EXPECT_TRUE(Find(kPause).ActiveInHierarchy());
  EXPECT_FALSE(Find(kPlay).ActiveInHierarchy());

  ASSERT_TRUE(Tap(kPause));
  shots->Run(10);
  const Shot pause = shots->Take("06-pause");
  EXPECT_EQ(State(), GameState::PAUSED);
  EXPECT_LT(pause.Mean(pause.Whole()).Brightness(), play.Mean(play.Whole()).Brightness() - 100);  // dimmed
  EXPECT_GT(pause.Brightest(RectOf(kScore)).Brightness(), 700);  // the score turns white

  ASSERT_TRUE(Tap(kResume));
  ASSERT_EQ(State(), GameState::RESUME);
  ReachASecondGameOver();
  if (HasFatalFailure()) return;
  const Shot over = shots->Take("07-game-over");
  ExpectSpentContinueGreyedOut(over);
  ExpectOnScreenAndApart({kGameOverPanel, kTitle});
}

// Every caption of the settings menu is set on one line inside its row, and the rows clear of the title and the
// score, on a phone held upright and on wide desktop screens; the first-time hint makes way for the menu.
TEST_F(ScreenshotTourTest, TheSettingsCaptionsFitTheirRowsUprightAndWide) {
  struct Case {
    int width, height;
    const char* picture;
  };
  for (const Case& each : {Case{540, 960, "14-settings-540x960"},
                           {1920, 1080, "15-settings-1920x1080"},
                           {960, 540, "16-settings-960x540"}}) {
    SCOPED_TRACE(each.picture);
    Start(each.width, each.height);
    ASSERT_TRUE(Tap(kSettings));
    shots->Run(10);
    shots->Take(each.picture);
    EXPECT_FALSE(Find(kHint).ActiveInHierarchy());
    ExpectOnScreenAndApart({kTitle, kScore, "MenuSettings/PanelSound", "MenuSettings/PanelVibration",
                            "MenuSettings/PanelPolicy", "MenuSettings/PanelBack"});
    for (const char* row : {"PanelSound", "PanelVibration", "PanelPolicy", "PanelBack"}) {
      SCOPED_TRACE(row);
      const std::string panel = std::string("MenuSettings/") + row;
      platform::Node& caption = Find(panel).ChildAt(1);
      const auto& text = *caption.GetComponent<platform::Text>();
      const PixelRect box = caption.GetComponent<platform::RectTransform>()->ScreenRect();
      const PixelRect rowRect = RectOf(panel);
      const float pixelsPerUnit = box.height / 100;  // the captions' boxes are 100 units high
      const platform::TextStyle style{static_cast<int>(std::lround(text.FontSize() * pixelsPerUnit)), text.Bold(),
                                      static_cast<int>(box.width)};
      const auto glyphs = platform::RenderText(text.GetText(), style);
      ASSERT_TRUE(glyphs);
      const platform::TextStyle oneLine{style.pixelSize, style.bold};
      EXPECT_EQ(glyphs->height, platform::RenderText(text.GetText(), oneLine)->height) << text.GetText() << " wraps";
      EXPECT_LE(box.x + static_cast<float>(glyphs->width), rowRect.x + rowRect.width) << text.GetText();
    }
  }
}

TEST_F(ScreenshotTourTest, SavePlatformStandsOutAtTheEndOfTheFirstLevelByDayAndByNight) {
  GameSettings settings(fixture.Store());
  settings.SaveLevel(1);
  for (const bool isDay : {true, false}) {
    SCOPED_TRACE(isDay ? "day" : "night");
    settings.SetDay(isDay);
    Start(540, 960);
    ASSERT_TRUE(Tap(kPlay));
    for (int hop = 0; hop < 21; ++hop) ASSERT_TRUE(Hop()) << "hop " << hop;
    shots->Run(8);
    const Shot shot = shots->Take(isDay ? "08-save-ahead-day" : "09-save-ahead-night");
    int green = 0;  // the save platform's own colour is nowhere else in the game
    for (int y = 0; y < shot.Size().height; y += 2) {
      for (int x = 0; x < shot.Size().width; x += 2) {
        const Rgb pixel = shot.At(x, y);
        if (pixel.g > pixel.r + 100 && pixel.g > pixel.b + 40) ++green;
      }
    }
    EXPECT_GT(green, 50);
  }
}

TEST_F(ScreenshotTourTest, EndlessRunEndsOnANewBestScore) {
  GameSettings settings(fixture.Store());
  settings.SaveLevel(20);
  settings.SaveLevel();  // the last level saved: the endless lane
  Start(540, 960);
  EXPECT_EQ(TextOf(kTitle), "The best score:  0");
  ASSERT_TRUE(Tap(kPlay));
  for (int hop = 0; hop < 6; ++hop) ASSERT_TRUE(Hop()) << "hop " << hop;
  ASSERT_TRUE(WaitFor(GameState::GAME_OVER));
  shots->Run(30);
  const Shot over = shots->Take("13-endless-game-over-record");
  EXPECT_EQ(TextOf(kScore), "6");
  ASSERT_TRUE(Find(kRecord).ActiveInHierarchy());
  EXPECT_GT(over.Brightest(RectOf(kRecord)).Colourfulness(), 150);  // the record's orange
  ExpectOnScreenAndApart({kGameOverPanel, kTitle, kScore, kRecord});
}

TEST_F(ScreenshotTourTest, LandscapeLaysOutTheMenuAndTheGameOver) {
  Start(960, 540);
  const Shot menu = shots->Take("10-landscape-main-menu");
  EXPECT_GT(menu.CountColours(), 100u);
  ExpectOnScreenAndApart({kTitle, kScore, kHint, kPlay, kPlayText, kSettings, kSettingsText, kTheme, kThemeText});

  ASSERT_TRUE(Tap(kTheme));
  shots->Run(10);
  const Shot night = shots->Take("11-landscape-main-menu-night");
  EXPECT_GT(menu.Mean(Sky(menu)).Brightness(), night.Mean(Sky(night)).Brightness() + 200);

  ASSERT_TRUE(Tap(kPlay));
  for (int hop = 0; hop < 3; ++hop) ASSERT_TRUE(Hop()) << "hop " << hop;
  ReachASecondGameOver();
  if (HasFatalFailure()) return;
  const Shot over = shots->Take("12-landscape-game-over");
  ExpectSpentContinueGreyedOut(over);
  ExpectOnScreenAndApart({kGameOverPanel, kTitle});
  ASSERT_TRUE(Tap(kGameOverMenu));
  EXPECT_EQ(State(), GameState::RESTART);
}

}  // namespace
