#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

class Hero;

/// Keyboard and game-pad input: while the "Horizontal" axis is held, asks the hero for a jump to that side every
/// physics step (the hero jumps only when it may). Nothing is read while time stands still.
class InputController : public platform::Component {
 public:
  using Kinds = platform::KindList<InputController>;
  void OnPhysicsStep() override;
  /// Reads the axis of a frame that had no physics step (frames are shorter than a step), so that a key tapped
  /// between two frames, which shows as held for one frame only, still asks for its jump.
  void OnUpdate() override;

 protected:
  /// The scene's hero, or nullptr before the main controller has one.
  static Hero* SceneHero();

 private:
  void ReadAxis();

  std::uint64_t lastReadFrame = 0;
};
