#include "ui/GameInterface.h"

#include <string>
#include <vector>

#include "actors/Hero.h"
#include "actors/Platform.h"
#include "core/ColorUtils.h"
#include "core/Main.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"
#include "platform/window/WebPages.h"
#include "ui/InterfaceTree.h"
#include "ui/SceneLook.h"
#include "ui/ScoreText.h"
#include "ui/StringUtils.h"
#include "ui/TextViewScore.h"
#include "ui/WebPage.h"

using interface_tree::ChildOf;
using platform::Color;
using platform::Node;

// Dereferences the instance unchecked, so a Main must exist before a method that reads the state
// or the settings runs. OnCreate gets by without one: it only binds nodes and starts the
// transition.
Main& GameInterface::GetMain() { return *Main::Instance(); }

GameSettings& GameInterface::Settings() { return *GetMain().GetGameSettings(); }

void GameInterface::Describe(platform::Fields<GameInterface>& fields) {
  fields.Field("dayPortraite", &GameInterface::dayPortraite)
      .Field("dayLandscape", &GameInterface::dayLandscape)
      .Field("nightPortraite", &GameInterface::nightPortraite)
      .Field("nightLandscape", &GameInterface::nightLandscape)
      .Field("particlesStar", &GameInterface::particlesStar)
      .Field("particlesWind", &GameInterface::particlesWind)
      .Field("privacyPolicyUrl", &GameInterface::privacyPolicyUrl_);
}

void GameInterface::Needs(platform::ComponentNeeds& needs) { needs.InScene<Main>("Main"); }

void GameInterface::OnCreate() {
  const Node& root = GetNode();
  const Node& screenCamera = ChildOf(root, "ScreenCamera");
  const Node& screenOverlay = ChildOf(root, "ScreenOverlay");
  canvasCamera = &interface_tree::ComponentOf<platform::Canvas>(screenCamera, "Canvas");
  canvasOverlay = &interface_tree::ComponentOf<platform::Canvas>(screenOverlay, "Canvas");
  mainMenu.Bind(screenOverlay);
  settingsMenu.Bind(screenOverlay);
  backdrop_.Bind(screenCamera);
  play_.Bind(screenOverlay);
  pauseMenu.Bind(screenOverlay);
  gameOverMenu.Bind(screenOverlay);
  ShowTransitionStart();
}

void GameInterface::OnStart() {
  // The interface follows the states of the Main that names it; the prototype scene wires its Main to the hero only
  // and lets the prototype's controller run the interface.
  if (GetMain().GetGameInterface() == static_cast<IGameInterface*>(this)) GetMain().ListenToStates(this);
  sceneLook_ = GetScene().FindComponent<SceneLook>();
  SetGameOverMenu();
  SetTitle();
  // A night scene's theme is not the player's to switch there.
  const bool isNightScene = sceneLook_ && sceneLook_->IsNight();
  mainMenu.ShowThemeSwitch(!isNightScene);
  isDay = !isNightScene && Settings().IsDay();
  SetTheme(isDay);
  isSound = Settings().IsSound();
  SetSound(isSound);
  isVibration = Settings().IsVibration();
  SetVibration(isVibration);
}

// ----------------------------------------------------------------------------------------------------------------
// Main menu and settings menu.

void GameInterface::SetTitle() {
  // A lane without levels is titled for what it is.
  if (sceneLook_ && !sceneLook_->Caption().empty()) {
    play_.ShowTitle(sceneLook_->Caption());
    return;
  }
  // The prefixes end in a blank, and the title adds one more before the number: the level that is laid, which a
  // damaged store may name only by a number outside the levels.
  const GameSettings& settings = Settings();
  const int level = GameSettings::PlayableLevel(settings.LoadLevel());
  play_.ShowTitle(settings.IsInfinite()
                      ? std::string(StringUtils::KEY_SCORE) + " " + std::to_string(settings.LoadBestScore())
                      : std::string(StringUtils::KEY_LEVEL) + " " + std::to_string(level));
  // Under the progress figure, the best ever reached on the level the menu will play; nothing before a first try
  // got anywhere, and nothing in infinite mode, whose title shows the best score.
  mainMenu.ShowBest(settings.IsInfinite() ? 0 : settings.LoadBestProgress(level));
}

void GameInterface::SetTheme(bool isDayTheme) {
  std::vector<Platform*> platforms;
  GetScene().Root().GetComponentsInChildren(platforms);
  for (Platform* platform : platforms) platform->SetDayTheme(isDayTheme);

  mainMenu.ShowTheme(isDayTheme);
  platform::Fog& fog = GetScene().GetFog();
  fog.enabled = true;
  fog.color = isDayTheme ? Color::White() : Color{0, 0, 0, 1};
  fog.density = isDayTheme ? 0.008f : 0.006f;
  backdrop_.ShowTheme(isDayTheme, particlesStar, particlesWind);
  if (Hero* hero = Hero::Of(&GetMain())) hero->SetTheme(isDayTheme);

  const Color themeColor = isDayTheme ? ColorUtils::GetColorNight() : Color::White();
  mainMenu.SetTextColor(themeColor);
  settingsMenu.SetTextColor(themeColor);
  play_.SetTextColor(themeColor);
}

void GameInterface::SetSound(bool isSoundOn) { settingsMenu.ShowSound(isSoundOn, GetEngine().GetAudio()); }

void GameInterface::SetVibration(bool isVibrationOn) { settingsMenu.ShowVibration(isVibrationOn); }

// isDay has to change along with the scene, because SetTextColorTheme reads it later when a pause
// or game-over menu closes.
void GameInterface::OnClickButtonTheme() {
  isDay = !isDay;
  Settings().SetDay(isDay);
  SetTheme(isDay);
}

// Hiding the menus also brings up the pause button, so the run can be paused as soon as it starts.
void GameInterface::OnClickButtonPlay() {
  GetMain().SetState(Main::GameState::RESUME);
  ShowUI(false);
}

void GameInterface::OnClickButtonSettings() {
  mainMenu.Show(false);
  settingsMenu.Show(true);
}

void GameInterface::OnClickButtonBack() {
  settingsMenu.Show(false);
  mainMenu.Show(true);
}

void GameInterface::OnClickButtonSound() {
  isSound = !isSound;
  Settings().SetSound(isSound);
  SetSound(isSound);
}

void GameInterface::OnClickButtonVibration() {
  isVibration = !isVibration;
  // A buzz confirms that vibration is now on.
  if (isVibration) {
    if (auto* vibration = GetMain().GetVibration()) vibration->Vibrate(kVibrationConfirmMs);
  }
  Settings().SetVibration(isVibration);
  SetVibration(isVibration);
}

void GameInterface::OnClickButtonPrivacy() {
  if (const auto address = PageAddress(privacyPolicyUrl_, GetEngine().GetResources().DataFolder())) {
    if (auto* pages = GetEngine().FindService<platform::WebPages>()) pages->Open(*address);
  }
}

void GameInterface::ShowUI(bool isShowing) {
  mainMenu.Show(isShowing);
  settingsMenu.Show(false);
  pauseMenu.ShowPauseButton(!isShowing);
}

// ----------------------------------------------------------------------------------------------------------------
// Screen shape.

bool GameInterface::IsLandscape() const {
  // The comparison is strict, so a square screen counts as portrait: 1920 x 1080 is landscape,
  // 1080 x 1080 is not.
  const platform::PixelSize screen = GetEngine().ScreenSize();
  return screen.width > screen.height;
}

void GameInterface::OnScreenCameraTransformDimensionsChange() {
  const bool isLandscape = IsLandscape();
  backdrop_.FitScreen(isLandscape ? dayLandscape : dayPortraite, isLandscape ? nightLandscape : nightPortraite);
  if (auto* scoreView = GetScene().FindComponent<TextViewScore>()) {
    if (auto* text = scoreView->GetNode().GetComponent<platform::Text>()) text->SetFontSize(kScoreFontSize);
  }
}

void GameInterface::OnScreenOverlayTransformDimensionsChange() {
  auto* scaler = canvasOverlay->GetNode().GetComponent<platform::CanvasScaler>();
  if (!scaler) return;
  // The height is matched on any screen wider than the shape the menus are laid out for, not only on a landscape
  // one: matched by the width, a near-square window would be shorter than the layout, and its texts would meet.
  const platform::PixelSize screen = GetEngine().ScreenSize();
  const platform::Vec2 reference = scaler->ReferenceResolution();
  const bool isWider = static_cast<float>(screen.width) * reference.y > static_cast<float>(screen.height) * reference.x;
  scaler->SetMatchWidthOrHeight(isWider ? 1.0f : 0.0f);
}
