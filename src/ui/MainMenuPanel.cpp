/*
 * Binds the main menu's buttons and captions and changes their look on request; it decides nothing
 * about theme or level itself. Bind must run before the other methods, which use the handles
 * untested.
 */
#include "ui/MainMenuPanel.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/InterfaceTree.h"
#include "ui/ScoreText.h"

using interface_tree::BindPanel;
using interface_tree::ChildOf;
using interface_tree::ImageOf;
using interface_tree::SetSprite;
using interface_tree::TextAt;

void MainMenuPanel::Bind(const platform::Node& screenOverlay) {
  const platform::Node& menuMain = ChildOf(screenOverlay, "MenuMain");
  // Holds the image rather than the node, so a MenuMain without an image already fails here.
  mainMenu = &ImageOf(menuMain);
  BindPanel(menuMain, "PanelTheme", "ButtonTheme", "TextTheme", buttonTheme, textTheme);
  BindPanel(menuMain, "PanelPlay", "ButtonPlay", "TextPlay", buttonLevel, textPlay);
  BindPanel(menuMain, "PanelSettings", "ButtonSettings", "TextSettings", buttonSettings, textSettings);
  textBest = TextAt(menuMain, "TextBest");
}

void MainMenuPanel::Show(bool isShowing) { mainMenu->GetNode().SetActive(isShowing); }

// Hides the button's parent panel, so that the caption goes with the button.
void MainMenuPanel::ShowThemeSwitch(bool isShowing) { buttonTheme->GetNode().Parent()->SetActive(isShowing); }

void MainMenuPanel::ShowTheme(bool isDayTheme) {
  SetSprite(*buttonTheme, isDayTheme ? "UI/night" : "UI/day");
  textTheme->SetText(isDayTheme ? "Night" : "Day");
}

// At 0 or below the text is emptied, while its node stays active.
void MainMenuPanel::ShowBest(int best) { textBest->SetText(best > 0 ? "Best " + score_text::Progress(best) : ""); }

void MainMenuPanel::SetTextColor(platform::Color color) {
  for (platform::Text* text : {textTheme.Get(), textSettings.Get(), textPlay.Get(), textBest.Get()}) {
    text->SetColor(color);
  }
}
