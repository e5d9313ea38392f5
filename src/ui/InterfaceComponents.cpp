/*
 * Ties the names written in scene files to C++ component types and to the member functions that
 * button clicks run. The compiler does not check these strings against the scenes, so a renamed
 * class or method must keep its old string here, or the scene files must change with it. The
 * registration has to be done before a scene that uses the names is loaded.
 */
#include "ui/InterfaceComponents.h"

#include "platform/ui/ClickHandlers.h"
#include "ui/ClearSavesQuestion.h"
#include "ui/Cloud.h"
#include "ui/GameInterface.h"
#include "ui/HopHint.h"
#include "ui/Menu.h"
#include "ui/SceneLook.h"
#include "ui/ScreenCamera.h"
#include "ui/ScreenOverlay.h"
#include "ui/Star.h"
#include "ui/TextViewFPS.h"
#include "ui/TextViewScore.h"

void RegisterInterfaceComponents(platform::ComponentRegistry& registry) {
  registry.Add<GameInterface>("GameInterface");
  registry.Add<ScreenCamera>("ScreenCamera");
  registry.Add<ScreenOverlay>("ScreenOverlay");
  registry.Add<Cloud>("Cloud");
  registry.Add<Star>("Star");
  registry.Add<TextViewScore>("TextViewScore");
  registry.Add<TextViewFPS>("TextViewFPS");
  registry.Add<Menu>("Menu");
  registry.Add<HopHint>("HopHint");
  registry.Add<ClearSavesQuestion>("ClearSavesQuestion");
  registry.Add<SceneLook>("SceneLook");

  using platform::ClickHandlers;
  // Each key is the component's registered name, a dot and the method, so a new button action
  // needs a line here as well as its method.
  ClickHandlers::Add("GameInterface.OnClickButtonTheme", &GameInterface::OnClickButtonTheme);
  ClickHandlers::Add("GameInterface.OnClickButtonPlay", &GameInterface::OnClickButtonPlay);
  ClickHandlers::Add("GameInterface.OnClickButtonSettings", &GameInterface::OnClickButtonSettings);
  ClickHandlers::Add("GameInterface.OnClickButtonBack", &GameInterface::OnClickButtonBack);
  ClickHandlers::Add("GameInterface.OnClickButtonSound", &GameInterface::OnClickButtonSound);
  ClickHandlers::Add("GameInterface.OnClickButtonVibration", &GameInterface::OnClickButtonVibration);
  ClickHandlers::Add("GameInterface.OnClickButtonPrivacy", &GameInterface::OnClickButtonPrivacy);
  // Pause works as a toggle: a click in PAUSED resumes through the same SetResume that Continue
  // calls.
  ClickHandlers::Add("GameInterface.OnClickButtonPause", &GameInterface::OnClickButtonPause);
  ClickHandlers::Add("GameInterface.OnClickButtonContinue", &GameInterface::OnClickButtonContinue);
  // Asks for an ad when there is a controller, then sets RESTART, on which the interface plays its
  // closing transition.
  ClickHandlers::Add("GameInterface.OnClickButtonMenu", &GameInterface::OnClickButtonMenu);
  // Takes the free continue: it stores the current time first, which starts the next cooldown.
  ClickHandlers::Add("GameInterface.OnClickButtonRestore", &GameInterface::OnClickButtonRestore);
  ClickHandlers::Add("GameInterface.OnClickButtonWatchVideo", &GameInterface::OnClickButtonWatchVideo);

  // The method names differ from the scenes they open: loadLevelMenu, for one, opens "Level".
  ClickHandlers::Add("Menu.loadAdventure", &Menu::loadAdventure);
  ClickHandlers::Add("Menu.loadLevelDay", &Menu::loadLevelDay);
  ClickHandlers::Add("Menu.loadLevelDayNoScore", &Menu::loadLevelDayNoScore);
  ClickHandlers::Add("Menu.loadLevelNight", &Menu::loadLevelNight);
  ClickHandlers::Add("Menu.loadLevelMenu", &Menu::loadLevelMenu);
  ClickHandlers::Add("Menu.loadWorldCopy", &Menu::loadWorldCopy);
  // Wipes the settings at once, with no question of its own.
  ClickHandlers::Add("Menu.clear", &Menu::clear);
  ClickHandlers::Add("ClearSavesQuestion.OnClickButtonAsk", &ClearSavesQuestion::OnClickButtonAsk);
  ClickHandlers::Add("ClearSavesQuestion.OnClickButtonClear", &ClearSavesQuestion::OnClickButtonClear);
  ClickHandlers::Add("ClearSavesQuestion.OnClickButtonKeep", &ClearSavesQuestion::OnClickButtonKeep);
}
