#pragma once

#include "core/Main.h"
#include "prototype/GameBehaviour.h"

/// Lets the prototype's controller run the prototype scene. The hero, the platforms, the camera and the interface
/// change and read the main controller's state; in the prototype scene the main controller is wired to the hero
/// only, so that it serves them without touching the camera or the interface, and this passes every state it
/// enters on to the prototype's controller, which applies it. Checked after every frame's updates: a state set
/// later in a frame (a game over, when the hero leaves the view) is passed on in the next.
class JumperStateRelay : public GameBehaviour {
 public:
  void OnLateUpdate() override;

 private:
  Main::GameState seen_ = Main::GameState::IDLE;  // both controllers start in IDLE without applying it
};
