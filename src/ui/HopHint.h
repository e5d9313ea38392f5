#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Handle.h"

class GameInterface;

namespace platform {
class Node;
}

/// The first-time player's hint ("tap left or right to hop"), its bubble on a node below its own: shown from the
/// start of a scene as long as the settings have never seen a jump, and hidden for good at the first one. While a
/// panel is open (the settings, pause, the game over) it makes way, so that it never lies over the panel. It only
/// shows and hides a node: the game's timing is the same with it or without it.
class HopHint : public platform::Component {
 public:
  static void Describe(platform::Fields<HopHint>& fields);

  void OnStart() override;
  void OnUpdate() override;

 private:
  /// Hides the bubble for good, once the player has hopped.
  void Retire();

  platform::Handle<platform::Node> bubble_;
  platform::Handle<GameInterface> gameInterface;
};
