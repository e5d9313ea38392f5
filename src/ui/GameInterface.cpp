#include "ui/GameInterface.h"

#include <string>
#include <vector>

#include "actors/Hero.h"
#include "actors/Platform.h"
#include "core/Main.h"
#include "platform/engine/Engine.h"
#include "platform/scene/LoadError.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "ui/ColorUtils.h"
#include "ui/SceneLook.h"
#include "ui/ScoreText.h"
#include "ui/StringUtils.h"
#include "ui/TextViewScore.h"

namespace {

using platform::Color;
using platform::Node;

/// The interface tree is a fixed contract with the scene: a node that is not where the controller looks for it is
/// a broken scene, named here rather than found later as a missing menu.
Node& ChildOf(const Node& parent, std::string_view name) {
  Node* child = parent.Child(name);
  if (!child) throw platform::LoadError("The interface has no node \"" + parent.Path() + "/" + std::string(name) + "\"");
  return *child;
}

template <class T>
T& ComponentOf(const Node& node, std::string_view kind) {
  T* component = node.GetComponent<T>();
  if (!component) throw platform::LoadError("The interface node \"" + node.Path() + "\" has no " + std::string(kind));
  return *component;
}

platform::Image& ImageOf(const Node& node) { return ComponentOf<platform::Image>(node, "Image"); }

void SetSprite(const platform::Button& button, std::string sprite) {
  if (auto* image = button.GetNode().GetComponent<platform::Image>()) image->SetSprite(std::move(sprite));
}

platform::RawImage* BackgroundOf(const Node& node) {
  Node* background = node.Child("Background");
  return background ? background->GetComponent<platform::RawImage>() : nullptr;
}

}  // namespace

Main& GameInterface::GetMain() { return *Main::Instance(); }

GameSettings& GameInterface::Settings() { return *GetMain().GetGameSettings(); }

void GameInterface::Describe(platform::Fields<GameInterface>& fields) {
  fields.Field("dayPortraite", &GameInterface::dayPortraite)
      .Field("dayLandscape", &GameInterface::dayLandscape)
      .Field("nightPortraite", &GameInterface::nightPortraite)
      .Field("nightLandscape", &GameInterface::nightLandscape)
      .Field("particlesStar", &GameInterface::particlesStar)
      .Field("particlesWind", &GameInterface::particlesWind)
      .Field("privacyPolicyUrl", &GameInterface::privacyPolicyUrl);
}

void GameInterface::Needs(platform::ComponentNeeds& needs) { needs.InScene<Main>("Main"); }

void GameInterface::OnCreate() {
  const Node& root = GetNode();
  const Node& screenCamera = ChildOf(root, "ScreenCamera");
  const Node& screenOverlay = ChildOf(root, "ScreenOverlay");
  canvasCamera = &ComponentOf<platform::Canvas>(screenCamera, "Canvas");
  canvasOverlay = &ComponentOf<platform::Canvas>(screenOverlay, "Canvas");

  auto button = [](const Node& parent, std::string_view name) {
    return platform::Handle<platform::Button>(&ComponentOf<platform::Button>(ChildOf(parent, name), "Button"));
  };
  auto text = [](const Node& parent, std::string_view name) {
    return platform::Handle<platform::Text>(&ComponentOf<platform::Text>(ChildOf(parent, name), "Text"));
  };

  // A menu panel holds a button and its caption.
  auto bindPanel = [&](const Node& menu, std::string_view panelName, std::string_view buttonName,
                       std::string_view textName, platform::Handle<platform::Button>& buttonField,
                       platform::Handle<platform::Text>& textField) {
    const Node& panel = ChildOf(menu, panelName);
    buttonField = button(panel, buttonName);
    textField = text(panel, textName);
  };

  const Node& menuMain = ChildOf(screenOverlay, "MenuMain");
  mainMenu = &ImageOf(menuMain);
  bindPanel(menuMain, "PanelTheme", "ButtonTheme", "TextTheme", buttonTheme, textTheme);
  bindPanel(menuMain, "PanelPlay", "ButtonPlay", "TextPlay", buttonLevel, textPlay);
  bindPanel(menuMain, "PanelSettings", "ButtonSettings", "TextSettings", buttonSettings, textSettings);
  textBest = text(menuMain, "TextBest");

  const Node& menuSettings = ChildOf(screenOverlay, "MenuSettings");
  settingsMenu = &ImageOf(menuSettings);
  bindPanel(menuSettings, "PanelBack", "ButtonBack", "TextBack", buttonBack, textBack);
  bindPanel(menuSettings, "PanelSound", "ButtonSound", "TextSound", buttonSound, textSound);
  bindPanel(menuSettings, "PanelVibration", "ButtonVibration", "TextVibration", buttonVibration, textVibration);
  bindPanel(menuSettings, "PanelPolicy", "ButtonPolicy", "TextPolicy", buttonPolicy, textPolicy);
  // The scenes row's button calls the scene menu beside it; only its caption takes the theme from here.
  textScenes = text(ChildOf(menuSettings, "PanelScenes"), "TextScenes");

  backgroundDay = &ChildOf(screenCamera, "BackgroundDay");
  backgroundNight = &ChildOf(screenCamera, "BackgroundNight");

  textScore = text(screenOverlay, "Score");
  textRecord = text(screenOverlay, "Record");
  textFPS = text(screenOverlay, "FPS");
  textTitle = text(screenOverlay, "Title");
  textMessage = &ChildOf(screenOverlay, "Message");
  pauseMenu = &ChildOf(screenOverlay, "MenuPause");
  gameButtons = &ChildOf(screenOverlay, "ButtonsGame");
  buttonPause = button(*gameButtons, "ButtonPause");

  gameOverMenu = &ChildOf(screenOverlay, "MenuGameOver");
  const Node& panelMenuGameOver = ChildOf(*gameOverMenu, "PanelMenuGameOver");
  const Node& panelContinueVideo = ChildOf(panelMenuGameOver, "PanelContinueVideo");
  const Node& panelContinue = ChildOf(panelMenuGameOver, "PanelContinue");
  buttonContinueVideo = button(panelContinueVideo, "ButtonContinueVideo");
  textContinueVideo = text(panelContinueVideo, "TextContinueVideo");
  textContinueVideoDetail = text(panelContinueVideo, "TextContinueVideoDetail");
  buttonContinue = button(panelContinue, "ButtonContinue");
  textContinue = text(panelContinue, "TextContinue");
  textContinueDetail = text(panelContinue, "TextContinueDetail");

  transition = &ImageOf(ChildOf(screenOverlay, "Transition"));

  ShowTransitionStart();
}

void GameInterface::OnStart() {
  sceneLook = GetScene().FindComponent<SceneLook>();
  SetGameOverMenu();
  SetTitle();
  // A night scene's theme is not the player's to switch there.
  const bool isNightScene = sceneLook && sceneLook->IsNight();
  buttonTheme->GetNode().Parent()->SetActive(!isNightScene);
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
  if (sceneLook && !sceneLook->Caption().empty()) {
    textTitle->SetText(sceneLook->Caption());
    return;
  }
  // The prefixes end in a blank, and the title adds one more before the number: the level that is laid, which a
  // damaged store may name only by a number outside the levels.
  const GameSettings& settings = Settings();
  const int level = GameSettings::PlayableLevel(settings.LoadLevel());
  const std::string title = settings.IsInfinite()
                                ? std::string(StringUtils::KEY_SCORE) + " " + std::to_string(settings.LoadBestScore())
                                : std::string(StringUtils::KEY_LEVEL) + " " + std::to_string(level);
  textTitle->SetText(title);
  // Under the progress figure, the best ever reached on the level the menu will play; nothing before a first try
  // got anywhere, and nothing in infinite mode, whose title shows the best score.
  const int best = settings.IsInfinite() ? 0 : settings.LoadBestProgress(level);
  textBest->SetText(best > 0 ? "Best " + score_text::Progress(best) : "");
}

void GameInterface::SetTheme(bool isDayTheme) {
  std::vector<Platform*> platforms;
  GetScene().Root().GetComponentsInChildren(platforms);
  for (Platform* platform : platforms) platform->SetDayTheme(isDayTheme);

  // The theme button shows the theme a click switches to.
  SetSprite(*buttonTheme, isDayTheme ? "UI/night" : "UI/day");
  platform::Fog& fog = GetScene().GetFog();
  fog.enabled = true;
  fog.color = isDayTheme ? Color::White() : Color{0, 0, 0, 1};
  fog.density = isDayTheme ? 0.008f : 0.006f;
  const Color themeColor = isDayTheme ? ColorUtils::GetColorNight() : Color::White();
  backgroundDay->SetActive(isDayTheme);
  backgroundNight->SetActive(!isDayTheme);
  textTheme->SetText(isDayTheme ? "Night" : "Day");
  // One effect goes before the other comes.
  if (auto* hidden = (isDayTheme ? particlesStar : particlesWind).Get()) hidden->SetActive(false);
  if (auto* shown = (isDayTheme ? particlesWind : particlesStar).Get()) shown->SetActive(true);

  if (Hero* hero = GetMain().GetHero()) hero->SetTheme(isDayTheme);

  for (platform::Text* text : {textTheme.Get(), textSettings.Get(), textPlay.Get(), textScore.Get(), textTitle.Get(),
                               textBack.Get(), textSound.Get(), textVibration.Get(), textPolicy.Get(), textFPS.Get(),
                               textScenes.Get(), textBest.Get()}) {
    text->SetColor(themeColor);
  }
}

void GameInterface::SetSound(bool isSoundOn) {
  // The global pause silences what is already playing, not only what comes next.
  GetEngine().GetAudio().SetPaused(!isSoundOn);
  SetSprite(*buttonSound, isSoundOn ? "UI/volume_on" : "UI/volume_off");
}

void GameInterface::SetVibration(bool isVibrationOn) {
  SetSprite(*buttonVibration, isVibrationOn ? "UI/vibration_on" : "UI/vibration_off");
}

void GameInterface::OnClickButtonTheme() {
  isDay = !isDay;
  Settings().SetDay(isDay);
  SetTheme(isDay);
}

void GameInterface::OnClickButtonPlay() {
  GetMain().SetState(Main::GameState::RESUME);
  ShowUI(false);
}

void GameInterface::OnClickButtonSettings() {
  mainMenu->GetNode().SetActive(false);
  settingsMenu->GetNode().SetActive(true);
}

void GameInterface::OnClickButtonBack() {
  settingsMenu->GetNode().SetActive(false);
  mainMenu->GetNode().SetActive(true);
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
    if (auto* vibration = GetMain().GetVibration()) vibration->Vibrate(VIBRATION_CONFIRM_MS);
  }
  Settings().SetVibration(isVibration);
  SetVibration(isVibration);
}

void GameInterface::OnClickButtonPrivacy() {
  if (const auto address = PageAddress(privacyPolicyUrl, GetEngine().GetResources().DataFolder())) {
    openWebPage(*address);
  }
}

void GameInterface::ShowUI(bool isShowing) {
  mainMenu->GetNode().SetActive(isShowing);
  settingsMenu->GetNode().SetActive(false);
  buttonPause->GetNode().SetActive(!isShowing);
}

void GameInterface::SetTextColorWhite() {
  textScore->SetColor(Color::White());
  textTitle->SetColor(Color::White());
}

void GameInterface::SetTextColorTheme() {
  if (!isDay) {
    SetTextColorWhite();
    return;
  }
  textScore->SetColor(ColorUtils::GetColorNight());
  textTitle->SetColor(ColorUtils::GetColorNight());
}

// ----------------------------------------------------------------------------------------------------------------
// Screen shape.

bool GameInterface::IsLandscape() const {
  const platform::PixelSize screen = GetEngine().ScreenSize();
  return screen.width > screen.height;
}

void GameInterface::OnScreenCameraTransformDimensionsChange() {
  const bool isLandscape = IsLandscape();
  if (auto* day = BackgroundOf(*backgroundDay)) day->SetTexture(isLandscape ? dayLandscape : dayPortraite);
  if (auto* night = BackgroundOf(*backgroundNight)) night->SetTexture(isLandscape ? nightLandscape : nightPortraite);
  if (auto* scoreView = GetScene().FindComponent<TextViewScore>()) {
    if (auto* text = scoreView->GetNode().GetComponent<platform::Text>()) text->SetFontSize(SCORE_FONT_SIZE);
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
