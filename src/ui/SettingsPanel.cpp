/*
 * Finds the settings menu's rows by node name and then switches visibility, sprites and caption
 * colours through the stored handles. Bind must run before the other methods, which all use what
 * it found. The sound and vibration states are not kept here: the caller passes them in, and has
 * to call again whenever one changes.
 */
#include "ui/SettingsPanel.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/InterfaceTree.h"

using interface_tree::BindPanel;
using interface_tree::ChildOf;
using interface_tree::SetSprite;

void SettingsPanel::Bind(const platform::Node& screenOverlay) {
  const platform::Node& menuSettings = ChildOf(screenOverlay, "MenuSettings");
  settingsMenu = &interface_tree::ImageOf(menuSettings);
  BindPanel(menuSettings, "PanelBack", "ButtonBack", "TextBack", buttonBack, textBack);
  BindPanel(menuSettings, "PanelSound", "ButtonSound", "TextSound", buttonSound, textSound);
  BindPanel(menuSettings, "PanelVibration", "ButtonVibration", "TextVibration", buttonVibration, textVibration);
  BindPanel(menuSettings, "PanelPolicy", "ButtonPolicy", "TextPolicy", buttonPolicy, textPolicy);
  textScenes_ = interface_tree::TextAt(ChildOf(menuSettings, "PanelScenes"), "TextScenes");
}

void SettingsPanel::Show(bool isShowing) { settingsMenu->GetNode().SetActive(isShowing); }

// Also false while an ancestor of the menu is inactive, even after Show(true).
bool SettingsPanel::IsShowing() const { return settingsMenu->GetNode().ActiveInHierarchy(); }

void SettingsPanel::ShowSound(bool isSoundOn, platform::Audio& audio) {
  // The flag is inverted, since sound on means not paused; pause and sprite follow the same
  // argument, so they agree.
  audio.SetPaused(!isSoundOn);
  SetSprite(*buttonSound, isSoundOn ? "UI/volume_on" : "UI/volume_off");
}

void SettingsPanel::ShowVibration(bool isVibrationOn) {
  SetSprite(*buttonVibration, isVibrationOn ? "UI/vibration_on" : "UI/vibration_off");
}

void SettingsPanel::SetTextColor(platform::Color color) {
  for (platform::Text* text :
       {textBack.Get(), textSound.Get(), textVibration.Get(), textPolicy.Get(), textScenes_.Get()}) {
    text->SetColor(color);
  }
}
