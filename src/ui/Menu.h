#pragma once

#include <string>

#include "platform/scene/Component.h"

/// The scene menu: each operation is the click action of one button and opens a scene in place of the current one
/// (the one shown too, which then starts again from scratch), and one wipes the saved settings. It keeps no state.
/// A scene missing from the game's data is reported in the log with its name, and the current scene stays.
class Menu : public platform::Component {
 public:
  /// "Game": the levels, then the endless lane.
  void loadAdventure();
  /// "GameParticles".
  void loadLevelDay();
  /// "GameParticlesRect".
  void loadLevelDayNoScore();
  /// "GameTrial", the prototype's lane by night.
  void loadLevelNight();
  /// "Level", the scene menu itself.
  void loadLevelMenu();
  /// "GameCopy".
  void loadWorldCopy();
  /// Deletes every saved setting; each then reads its default. A scene already running keeps what it has read.
  void clear();

 private:
  void LoadByName(const std::string& name);
};
