// The scene menu, played through the shipped scenes with touches alone: each of its buttons opens its scene, the
// clear button wipes the saves, and the settings menu of the game leads to it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "GameScene.h"
#include "core/GameSettings.h"
#include "platform/input/InputEvents.h"
#include "platform/ui/Text.h"

namespace {

using input_events::Key;
using input_events::PadButton;

constexpr const char* kMenu = "Menu/";
constexpr const char* kSettings = "MenuMain/PanelSettings/ButtonSettings";
constexpr const char* kScenes = "MenuSettings/PanelScenes/ButtonScenes";

constexpr const char* kKeep = "ClearSaves/Card/ButtonKeep";
constexpr const char* kClear = "ClearSaves/Card/ButtonClear";
constexpr const char* kQuestion = "ClearSaves/Card/Question";
constexpr const char* kClearDetail = "ButtonClear/Detail";

/// A value under every key the game saves, none of them its default.
const std::pair<std::string_view, int> kSaves[] = {
    {GameSettings::KEY_LEVEL, 20},
    {GameSettings::KEY_BEST_SCORE, 321},
    {GameSettings::KEY_INFINITE, 1},
    {GameSettings::KEY_DAY, 0},
    {GameSettings::KEY_SOUND, 0},
    {GameSettings::KEY_VIBRATION, 1},
    {GameSettings::KEY_TIME_USE_LIFE, 1234},
    {GameSettings::KEY_COUNT_ADS, 5},
    {GameSettings::kKeyJumped, 1},
};

class SceneMenuTest : public testing::Test, protected e2e::GameScene {
 protected:
  void TapRow(const std::string& row) { TapAt(kMenu + row); }
  std::string SceneName() { return engine().CurrentScene().Name(); }
  platform::Engine& engine() { return GetEngine(); }
  bool IsAsking() { return At(std::string(kMenu) + "ClearSaves").ActiveInHierarchy(); }
  const std::string& TextOf(const std::string& path) {
    return At(kMenu + path).GetComponent<platform::Text>()->GetText();
  }
  void StoreEverySave() {
    for (const auto& [key, value] : kSaves) Store().SetInt(key, value);
  }
  /// A key or button pressed between two frames.
  void Press(const SDL_Event& down) {
    GetEngine().GetInput().HandleEvent(down);
    Frames(2);
  }
};

TEST_F(SceneMenuTest, EachButtonOpensItsScene) {
  struct Case {
    const char* button;
    const char* scene;
  };
  // Two buttons lead to the same scene: going back opens "Game" as well.
  const Case cases[] = {
      {"ButtonGame", "Game"},
      {"ButtonGameTrial", "GameTrial"},
      {"ButtonGameParticlesRect", "GameParticlesRect"},
      {"ButtonGameParticles", "GameParticles"},
      {"ButtonGameCopy", "GameCopy"},
      {"ButtonBack", "Game"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.button);
    // Each case starts from the menu again, because the tap of the case before has left it.
    Start("Level");
    TapRow(each.button);
    Frames(1);
    EXPECT_EQ(SceneName(), each.scene);
    ASSERT_NE(Main::Instance(), nullptr);
    EXPECT_EQ(State(), Main::GameState::IDLE);
  }
}

TEST_F(SceneMenuTest, ClearSavesAsksFirstAndKeepKeepsEverySave) {
  struct Case {
    const char* how;
    std::function<void()> answer;
  };
  const Case keeps[] = {
      {"Keep tapped", [this] { TapRow(kKeep); }},
      {"Escape", [this] { Press(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)); }},
      {"Enter", [this] { Press(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN)); }},
      {"a pad's A button", [this] { Press(PadButton(SDL_CONTROLLERBUTTONDOWN, 0, SDL_CONTROLLER_BUTTON_A)); }},
  };
  StoreEverySave();
  Start("Level");
  for (const Case& each : keeps) {
    SCOPED_TRACE(each.how);
    TapRow("ButtonClear");
    ASSERT_TRUE(IsAsking());
    EXPECT_EQ(TextOf(kQuestion), "Clear every save?");
    Touch({10, 10});  // beside the card: the panel takes it, and nothing behind it opens
    EXPECT_TRUE(IsAsking());
    each.answer();
    EXPECT_FALSE(IsAsking());
    EXPECT_EQ(SceneName(), "Level");
    for (const auto& [key, value] : kSaves) EXPECT_EQ(Store().GetInt(key, -7), value) << key << " was not kept";
    EXPECT_EQ(TextOf(kClearDetail), "Every setting back to its default");
  }
}

TEST_F(SceneMenuTest, ClearWipesTheSavesSaysSoAndTheGameThenStartsAsOnAFirstInstall) {
  StoreEverySave();
  Start("Level");
  TapRow("ButtonClear");
  TapRow(kClear);
  EXPECT_FALSE(IsAsking());
  EXPECT_EQ(SceneName(), "Level");  // clearing opens nothing
  for (const auto& [key, value] : kSaves) EXPECT_EQ(Store().GetInt(key, -7), -7) << key << " is still stored";
  EXPECT_EQ(TextOf(kClearDetail), "Saves cleared");

  TapRow("ButtonGame");
  Frames(60);
  ASSERT_EQ(SceneName(), "Game");
  EXPECT_EQ(Overlay("Title").GetComponent<platform::Text>()->GetText(), "The level:  1");
  EXPECT_EQ(Overlay("MenuMain/PanelTheme/TextTheme").GetComponent<platform::Text>()->GetText(), "Night");
  EXPECT_TRUE(At("Interface/ScreenCamera/BackgroundDay").ActiveInHierarchy());
  EXPECT_FALSE(GetEngine().GetAudio().IsPaused());
}

TEST_F(SceneMenuTest, TheGamesSettingsMenuLeadsToTheSceneMenu) {
  // The same two paths are tapped in both scenes, so their settings menus have to keep the same
  // node names.
  for (const char* scene : {"Game", "GameTrial"}) {
    SCOPED_TRACE(scene);
    Start(scene);
    Tap(kSettings);
    Tap(kScenes);
    Frames(1);
    EXPECT_EQ(SceneName(), "Level");
  }
}

// A lane without levels is titled as the scene menu calls it; a lane of levels by its level.
TEST_F(SceneMenuTest, EachSceneIsTitledForWhatItIs) {
  struct Case {
    const char* row;
    const char* scene;
    bool hasLevels;
  };
  const Case cases[] = {
      {"ButtonGame", "Game", true},
      {"ButtonGameParticles", "GameParticles", true},
      {"ButtonGameParticlesRect", "GameParticlesRect", false},
      {"ButtonGameTrial", "GameTrial", false},
      {"ButtonGameCopy", "GameCopy", false},
  };
  GameSettings(Store()).SaveLevel(3);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.scene);
    Start("Level");
    const std::string caption = TextOf(std::string(each.row) + "/Caption");
    TapRow(each.row);
    Frames(60);
    ASSERT_EQ(SceneName(), each.scene);
    EXPECT_EQ(Overlay("Title").GetComponent<platform::Text>()->GetText(), each.hasLevels ? "The level:  3" : caption);
  }
}

// The night lane lies under its night sky, with its stars, also for a player whose stored theme is day, and the
// stored theme stays day; it has no theme switch of its own.
TEST_F(SceneMenuTest, TheNightSceneDrawsItsNightSkyWhateverThemeIsStored) {
  GameSettings(Store()).SetDay(true);
  Start("GameTrial");
  EXPECT_TRUE(At("Interface/ScreenCamera/BackgroundNight").ActiveInHierarchy());
  EXPECT_FALSE(At("Interface/ScreenCamera/BackgroundDay").ActiveInHierarchy());
  EXPECT_TRUE(At("Interface/ScreenCamera/Stars").ActiveInHierarchy());
  EXPECT_FALSE(At("Interface/ScreenCamera/Wind").ActiveInHierarchy());
  EXPECT_FALSE(Overlay("MenuMain/PanelTheme").ActiveInHierarchy());
  EXPECT_EQ(Overlay("Title").GetComponent<platform::Text>()->GetColor(), platform::Color::White());
  EXPECT_TRUE(GameSettings(Store()).IsDay());

  Start("Game");  // the player's own theme again
  EXPECT_TRUE(At("Interface/ScreenCamera/BackgroundDay").ActiveInHierarchy());
  EXPECT_TRUE(Overlay("MenuMain/PanelTheme").ActiveInHierarchy());
}

}  // namespace
