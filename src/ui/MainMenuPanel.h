#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/scene/Handle.h"

namespace platform {
class Button;
class Image;
class Node;
class Text;
}  // namespace platform

/// The main menu: the theme switch, Play and Settings, each a button with its caption, and under the progress figure
/// the best reached on the level Play will start.
class MainMenuPanel {
 public:
  /// Binds the menu under the screen overlay (throws LoadError naming a missing node).
  void Bind(const platform::Node& screenOverlay);

  void Show(bool isShowing);
  /// A night scene's theme is not the player's to switch there.
  void ShowThemeSwitch(bool isShowing);
  /// The theme button shows the theme a click switches to.
  void ShowTheme(bool isDayTheme);
  /// The best progress line; nothing when `best` is 0.
  void ShowBest(int best);
  void SetTextColor(platform::Color color);

 private:
  platform::Handle<platform::Image> mainMenu;
  platform::Handle<platform::Button> buttonTheme;
  platform::Handle<platform::Button> buttonLevel;
  platform::Handle<platform::Button> buttonSettings;
  platform::Handle<platform::Text> textTheme;
  platform::Handle<platform::Text> textPlay;
  platform::Handle<platform::Text> textSettings;
  /// The best progress on the level the main menu will play, under the progress figure.
  platform::Handle<platform::Text> textBest;
};
