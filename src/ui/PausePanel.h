#pragma once

#include "platform/scene/Handle.h"

namespace platform {
class Button;
class Node;
}  // namespace platform

/// The pause button over the game and the pause menu it opens (resume and back to the menu).
class PausePanel {
 public:
  /// Binds the menu and the game's buttons under the screen overlay (throws LoadError naming a missing node).
  void Bind(const platform::Node& screenOverlay);

  void Show(bool isShowing);
  bool IsShowing() const;
  /// The pause button shows during a run, not over the main menu.
  void ShowPauseButton(bool isShowing);

 private:
  platform::Handle<platform::Node> pauseMenu;
  platform::Handle<platform::Node> gameButtons;
  platform::Handle<platform::Button> buttonPause;
};
