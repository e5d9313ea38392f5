#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/IGameInterface.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Task.h"
#include "ui/ScreenOrientation.h"
#include "ui/WallClock.h"
#include "ui/WebPage.h"

class GameSettings;
class Main;
class SceneLook;

namespace platform {
class Button;
class Canvas;
class Image;
class Node;
class Text;
}  // namespace platform

/// The game scene's interface controller, on the root node of the interface tree. It binds itself to the tree by
/// node names when created and then runs the menus: the main menu with its theme switch, the settings menu with
/// the sound, vibration and privacy buttons, the title and score lines, pause, the game-over menu with its two
/// continues, the new-record label, the notice after the last level and the opening and closing transitions.
class GameInterface : public platform::Component, public IGameInterface, public ScreenOrientation::IScreenOrientation {
 public:
  /// The privacy-policy page unless the scene names another: the page that ships in the data folder. A build may
  /// name a web address instead.
  static constexpr std::string_view PRIVACY_POLICY_URL = "privacy.html";
  /// Scaled seconds the opening transition plays before its node is hidden.
  static constexpr double TIME_TRANSITION = 0.6;
  /// Scaled seconds the notice after the last level stays up.
  static constexpr double TIME_MESSAGE = 3;
  /// Milliseconds of the buzz that confirms vibration was switched on.
  static constexpr int VIBRATION_CONFIRM_MS = 40;
  /// Font size of the score line on every screen.
  static constexpr int SCORE_FONT_SIZE = 180;
  /// The figure of a saved level.
  static constexpr int LEVEL_DONE_PERCENT = 100;
  /// Scaled seconds a saved level's full figure shows under its title before the title moves on.
  static constexpr double TIME_LEVEL_DONE = 1.5;

  static void Describe(platform::Fields<GameInterface>& fields);
  /// Every menu reads and writes the settings, and starts and ends runs, through Main.
  static void Needs(platform::ComponentNeeds& needs);

  /// The clock of the free continue's cooldown; the system's unless a test gives another.
  void SetClock(WallClock clock) { wallClock = std::move(clock); }
  /// How the privacy page is opened; the system browser unless a test gives another.
  void SetWebPageOpener(WebPageOpener opener) { openWebPage = std::move(opener); }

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
  /// Shows the saved level's full figure, then the title of the level that follows (see TIME_LEVEL_DONE).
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
  /// Sets up the continues and the title, then applies the stored theme (a night scene's night, see SceneLook), sound
  /// and vibration.
  void OnStart() override;

 private:
  void SetTitle();
  void SetTheme(bool isDayTheme);
  void SetSound(bool isSound);
  void SetVibration(bool isVibration);
  void SetTextColorWhite();
  void SetTextColorTheme();
  void SetPause();
  void SetResume();
  void SetGameOverMenu();
  void ShowTextRecord(bool isShowing);
  void ShowTransition(std::string_view trigger);
  /// Hides the opening transition now, if it still shows.
  void EndOpeningTransition();
  platform::Task DisableNode(platform::Handle<platform::Node> node, double time);
  platform::Task MoveTitleOn();
  /// A landing on the next level while a saved level's figure shows: the title moves on at once.
  void MoveTitleOnNow();

  static Main& GetMain();
  static GameSettings& Settings();
  bool IsLandscape() const;
  /// The current wall-clock time cut to 32 bits, as the settings store keeps it.
  int Now() const;
  /// Greys out a continue that cannot be used now; its texts show white or the disabled colour.
  static void SetContinue(platform::Button& button, platform::Text& text, platform::Text& detail, bool isAvailable);

  std::string dayPortraite;
  std::string dayLandscape;
  std::string nightPortraite;
  std::string nightLandscape;
  platform::Handle<platform::Node> particlesStar;
  platform::Handle<platform::Node> particlesWind;
  platform::Handle<platform::Canvas> canvasCamera;
  platform::Handle<platform::Canvas> canvasOverlay;
  platform::Handle<platform::Image> mainMenu;
  platform::Handle<platform::Button> buttonTheme;
  platform::Handle<platform::Button> buttonLevel;
  platform::Handle<platform::Button> buttonSettings;
  platform::Handle<platform::Text> textTheme;
  platform::Handle<platform::Text> textPlay;
  platform::Handle<platform::Text> textSettings;
  platform::Handle<platform::Image> settingsMenu;
  platform::Handle<platform::Button> buttonBack;
  platform::Handle<platform::Button> buttonSound;
  platform::Handle<platform::Button> buttonVibration;
  platform::Handle<platform::Button> buttonPolicy;
  platform::Handle<platform::Text> textBack;
  platform::Handle<platform::Text> textSound;
  platform::Handle<platform::Text> textVibration;
  platform::Handle<platform::Text> textPolicy;
  platform::Handle<platform::Text> textScenes;
  platform::Handle<platform::Text> textScore;
  platform::Handle<platform::Text> textTitle;
  /// The best progress on the level the main menu will play, under the progress figure.
  platform::Handle<platform::Text> textBest;
  platform::Handle<platform::Text> textFPS;
  platform::Handle<platform::Text> textRecord;
  platform::Handle<platform::Node> textMessage;
  platform::Handle<platform::Node> backgroundDay;
  platform::Handle<platform::Node> backgroundNight;
  platform::Handle<platform::Node> pauseMenu;
  platform::Handle<platform::Node> gameButtons;
  platform::Handle<platform::Button> buttonPause;
  platform::Handle<platform::Node> gameOverMenu;
  platform::Handle<platform::Button> buttonContinueVideo;
  platform::Handle<platform::Button> buttonContinue;
  platform::Handle<platform::Text> textContinueVideo;
  platform::Handle<platform::Text> textContinue;
  platform::Handle<platform::Text> textContinueVideoDetail;
  platform::Handle<platform::Text> textContinueDetail;
  platform::Handle<platform::Image> transition;
  /// What the scene says of itself, when it is not the adventure.
  platform::Handle<SceneLook> sceneLook;
  platform::TaskHandle titleMove;
  platform::TaskHandle openingEnd;  // hides the opening transition once it has played
  bool isDay = true;
  bool isSound = true;
  bool isVibration = false;

  std::string privacyPolicyUrl{PRIVACY_POLICY_URL};
  WallClock wallClock = SystemUnixSeconds;
  WebPageOpener openWebPage = OpenInSystemBrowser;
};
