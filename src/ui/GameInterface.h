#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/IGameInterface.h"
#include "core/IGameStateListener.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Task.h"
#include "ui/Backdrop.h"
#include "ui/GameOverPanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/PausePanel.h"
#include "ui/PlayDisplay.h"
#include "ui/ScreenOrientation.h"
#include "ui/SettingsPanel.h"
#include "ui/WallClock.h"

class GameSettings;
class Main;
class SceneLook;

namespace platform {
class Canvas;
class Node;
}  // namespace platform

/// The game scene's interface controller, on the root node of the interface tree. It binds itself to the tree by
/// node names when created and then runs the menus: the main menu with its theme switch, the settings menu with
/// the sound, vibration and privacy buttons, the title and score lines, pause, the game-over menu with its two
/// continues, the new-record label, the notice after the last level and the opening and closing transitions.
/// Each menu or panel is a piece of its own that knows its part of the tree; this component is the one the scene
/// names and its buttons call, and it runs what goes across pieces: the settings, the theme, the states.
class GameInterface : public platform::Component,
                      public IGameInterface,
                      public IGameStateListener,
                      public ScreenOrientation::IScreenOrientation {
 public:
  /// The privacy-policy page unless the scene names another: the page that ships in the data folder. A build may
  /// name a web address instead.
  static constexpr std::string_view kPrivacyPolicyUrl = "privacy.html";
  /// Scaled seconds the opening transition plays before its node is hidden.
  static constexpr double kTimeTransition = 0.6;
  /// Scaled seconds the notice after the last level stays up.
  static constexpr double kTimeMessage = 3;
  /// Milliseconds of the buzz that confirms vibration was switched on.
  static constexpr int kVibrationConfirmMs = 40;
  /// Font size of the score line on every screen.
  static constexpr int kScoreFontSize = 180;
  /// The figure of a saved level.
  static constexpr int kLevelDonePercent = 100;
  /// Scaled seconds a saved level's full figure shows under its title before the title moves on.
  static constexpr double kTimeLevelDone = 1.5;

  static void Describe(platform::Fields<GameInterface>& fields);
  /// Every menu reads and writes the settings, and starts and ends runs, through Main.
  static void Needs(platform::ComponentNeeds& needs);

  /// The clock of the free continue's cooldown; the system's unless a test gives another.
  void SetClock(WallClock clock) { gameOverMenu.SetClock(std::move(clock)); }

  // Main menu and settings menu.
  void ShowUI(bool isShowing) override;
  void OnClickButtonTheme();
  void OnClickButtonPlay();
  void OnClickButtonSettings();
  void OnClickButtonBack();
  void OnClickButtonSound();
  void OnClickButtonVibration();
  void OnClickButtonPrivacy();

  // Screen shape.
  void OnScreenCameraTransformDimensionsChange() override;
  void OnScreenOverlayTransformDimensionsChange() override;

  // Play, pause and game over.
  void UpdateScore(int score) override;
  void UpdateProgress(int value) override;
  /// Shows the saved level's full figure, then the title of the level that follows (see kTimeLevelDone).
  void UpdateTitle() override;
  void OnClickButtonPause();
  void OnClickButtonContinue();
  void OnClickButtonMenu();
  void OnClickButtonRestore();
  void OnClickButtonWatchVideo();
  void ShowGameOverMenu() override;
  void HideGameOverMenu() override;
  void ShowTransitionStart() override;
  void ShowTransitionEnd() override;
  void ShowMessage() override;
  /// The opening or closing transition covers the screen (its node is shown).
  bool IsTransitionShowing() const;
  /// A panel is open over the game: the settings, the pause menu or the game-over menu.
  bool IsPanelOpen() const;

  /// Binds every field to its node of the interface tree (throws LoadError naming a missing one), then starts the
  /// opening transition.
  void OnCreate() override;
  /// Listens to the states of the Main that names it, sets up the continues and the title, then applies the stored
  /// theme (a night scene's night, see SceneLook), sound and vibration.
  void OnStart() override;
  /// A run hides the menus, a game over opens the game-over menu, a restart plays the closing transition.
  void OnGameStateChanged(Main::GameState state) override;

 private:
  void SetTitle();
  void SetTheme(bool isDayTheme);
  void SetSound(bool isSound);
  void SetVibration(bool isVibration);
  void SetPause();
  void SetResume();
  void SetGameOverMenu();
  void ShowTextRecord(bool isShowing);
  /// Hides the opening transition now, if it still shows.
  void EndOpeningTransition();
  platform::Task DisableNode(platform::Handle<platform::Node> node, double time);
  platform::Task MoveTitleOn();
  /// A landing on the next level while a saved level's figure shows: the title moves on at once.
  void MoveTitleOnNow();

  static Main& GetMain();
  static GameSettings& Settings();
  bool IsLandscape() const;

  // What the scene sets.
  std::string dayPortraite;
  std::string dayLandscape;
  std::string nightPortraite;
  std::string nightLandscape;
  platform::Handle<platform::Node> particlesStar;
  platform::Handle<platform::Node> particlesWind;
  std::string privacyPolicyUrl_{kPrivacyPolicyUrl};

  // The pieces, each bound to its part of the interface tree when created.
  MainMenuPanel mainMenu;
  SettingsPanel settingsMenu;
  PausePanel pauseMenu;
  GameOverPanel gameOverMenu;
  PlayDisplay play_;
  Backdrop backdrop_;
  platform::Handle<platform::Canvas> canvasCamera;
  platform::Handle<platform::Canvas> canvasOverlay;

  /// What the scene says of itself, when it is not the adventure.
  platform::Handle<SceneLook> sceneLook_;
  platform::TaskHandle titleMove_;
  platform::TaskHandle openingEnd_;  // hides the opening transition once it has played
  bool isDay = true;
  bool isSound = true;
  bool isVibration = false;
};
