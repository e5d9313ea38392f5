#pragma once

#include "core/Main.h"

/// What hears the main controller's state changes: the interface, whose menus and transitions follow the state, so
/// that the controller never calls the interface itself. Main tells each listener of every state it is set to, at
/// a fixed point of that state's effect: after the time scale and the camera, before the best score, the world, the
/// screen and the restart (so a game-over menu still sees the best score of the earlier runs).
class IGameStateListener {
 public:
  virtual ~IGameStateListener() = default;

  virtual void OnGameStateChanged(Main::GameState state) = 0;
};
