#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Handle.h"

namespace platform {
class RectTransform;
}  // namespace platform

/// A decoration that drifts sideways across a band around its anchor, a quarter of its scaled width to each side,
/// and jumps back to the far end of the band when it reaches the end it drifts towards. It moves in game time, so
/// it stands still while the game is paused.
class Cloud : public platform::Component {
 public:
  static void Describe(platform::Fields<Cloud>& fields);

  /// Takes the node's rectangle and the band's half-width; a leftward cloud turns its speed round.
  void OnStart() override;
  void OnUpdate() override;

 private:
  float speed = 10;
  bool isInverseSpeed = false;
  float width = 0;
  platform::Handle<platform::RectTransform> rect_;
};
