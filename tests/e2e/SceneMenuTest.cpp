// The scene menu, played through the shipped scenes with touches alone: each of its buttons opens its scene, the
// clear button wipes the saves, and the settings menu of the game leads to it.
#include <gtest/gtest.h>

#include <string>

#include "GameScene.h"
#include "core/GameSettings.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kMenu = "Menu/";
constexpr const char* kSettings = "MenuMain/PanelSettings/ButtonSettings";
constexpr const char* kScenes = "MenuSettings/PanelScenes/ButtonScenes";

class SceneMenuTest : public testing::Test, protected e2e::GameScene {
 protected:
  // The row's name is appended to the menu's path: "ButtonGame" is tapped at "Menu/ButtonGame".
  void TapRow(const std::string& row) { TapAt(kMenu + row); }
  std::string SceneName() { return engine().CurrentScene().Name(); }
  platform::Engine& engine() { return GetEngine(); }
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

TEST_F(SceneMenuTest, ClearWipesTheSavesAndTheGameThenStartsAsOnAFirstInstall) {
  // The store is filled before the menu starts; on an empty one, finding no keys after the clear
  // would prove nothing.
  GameSettings settings(Store());
  settings.SaveLevel(20);
  settings.SaveLevel();  // infinite mode
  settings.SaveBestScore(321);
  settings.SetDay(false);
  settings.SetSound(false);
  settings.SetVibration(true);
  settings.SetTime(1234);
  settings.AddCountAds();
  Start("Level");
  TapRow("ButtonClear");
  EXPECT_EQ(SceneName(), "Level");  // clearing opens nothing
  for (const std::string_view key : {GameSettings::KEY_LEVEL, GameSettings::KEY_BEST_SCORE, GameSettings::KEY_INFINITE,
                                     GameSettings::KEY_DAY, GameSettings::KEY_SOUND, GameSettings::KEY_VIBRATION,
                                     GameSettings::KEY_TIME_USE_LIFE, GameSettings::KEY_COUNT_ADS}) {
    // The fallback of -7 comes back only for a key that is absent. A flag stored as 0 would return
    // 0 and fail here, so resetting values instead of removing them is not enough.
    EXPECT_EQ(Store().GetInt(key, -7), -7) << key << " is still stored";
  }

  TapRow("ButtonGame");
  Frames(60);
  ASSERT_EQ(SceneName(), "Game");
  // Level 20 and infinite mode were saved above, so a title with level 1 shows that neither
  // survived.
  EXPECT_EQ(Overlay("Title").GetComponent<platform::Text>()->GetText(), "The level:  1");
  EXPECT_EQ(Overlay("MenuMain/PanelTheme/TextTheme").GetComponent<platform::Text>()->GetText(), "Night");
  // Day was stored as false, so the day background is back by default; the theme caption reads
  // "Night" while it is day.
  EXPECT_TRUE(At("Interface/ScreenCamera/BackgroundDay").ActiveInHierarchy());
  // Sound was stored as off, and audio that is not paused shows that this is forgotten too.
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

}  // namespace
