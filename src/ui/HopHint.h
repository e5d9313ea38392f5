#pragma once

#include "platform/scene/Component.h"

/// The first-time player's hint ("tap left or right to hop") on its own node: shown from the start of a scene as
/// long as the settings have never seen a jump, and hidden for good at the first one. It only shows and hides a
/// node: the game's timing is the same with it or without it.
class HopHint : public platform::Component {
 public:
  void OnStart() override;
  void OnUpdate() override;
};
