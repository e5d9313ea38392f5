#pragma once

#include "platform/scene/Component.h"

class Hero;

/// Keyboard and game-pad input: while the "Horizontal" axis is held, asks the hero for a jump to that side every
/// physics step (the hero jumps only when it may). Read in the physics step, so nothing is read while time stands
/// still.
class InputController : public platform::Component {
 public:
  void OnPhysicsStep() override;

 protected:
  /// The scene's hero, or nullptr before the main controller has one.
  static Hero* SceneHero();
};
