#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/scene/Handle.h"

namespace platform {
class Audio;
class Button;
class Image;
class Node;
class Text;
}  // namespace platform

/// The settings menu: back, the sound and vibration switches, the privacy policy and the scenes row, whose button
/// calls the scene menu beside it (only its caption takes the theme from here).
class SettingsPanel {
 public:
  /// Binds the menu under the screen overlay (throws LoadError naming a missing node).
  void Bind(const platform::Node& screenOverlay);

  void Show(bool isShowing);
  bool IsShowing() const;
  /// The sound button's sprite; a global pause silences what is already playing, not only what comes next.
  void ShowSound(bool isSoundOn, platform::Audio& audio);
  void ShowVibration(bool isVibrationOn);
  void SetTextColor(platform::Color color);

 private:
  platform::Handle<platform::Image> settingsMenu;
  platform::Handle<platform::Button> buttonBack;
  platform::Handle<platform::Button> buttonSound;
  platform::Handle<platform::Button> buttonVibration;
  platform::Handle<platform::Button> buttonPolicy;
  platform::Handle<platform::Text> textBack;
  platform::Handle<platform::Text> textSound;
  platform::Handle<platform::Text> textVibration;
  platform::Handle<platform::Text> textPolicy;
  platform::Handle<platform::Text> textScenes;
};
