/*
 * Turns button clicks into scene loads by name, all through LoadByName, plus one wipe of the
 * settings.
 */
#include "ui/Menu.h"

#include "core/GameSettings.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/LoadError.h"

void Menu::loadAdventure() { LoadByName("Game"); }
void Menu::loadLevelDay() { LoadByName("GameParticles"); }
void Menu::loadLevelDayNoScore() { LoadByName("GameParticlesRect"); }
void Menu::loadLevelNight() { LoadByName("GameTrial"); }
void Menu::loadLevelMenu() { LoadByName("Level"); }
void Menu::loadWorldCopy() { LoadByName("GameCopy"); }

// A temporary GameSettings over the engine's store is enough, as Delete acts on what is stored
// there.
void Menu::clear() { GameSettings(GetEngine().Settings()).Delete(); }

void Menu::LoadByName(const std::string& name) {
  try {
    GetEngine().LoadScene(name);
  } catch (const platform::LoadError& error) {
    // Caught here, so a failed load does not leave the click handler as an exception.
    platform::Log::Error("cannot open the scene \"" + name + "\": " + error.what());
  }
}
