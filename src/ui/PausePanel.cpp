/*
 * Shows and hides the pause menu and, separately, the pause button; Bind must run first.
 */
#include "ui/PausePanel.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "ui/InterfaceTree.h"

void PausePanel::Bind(const platform::Node& screenOverlay) {
  pauseMenu = &interface_tree::ChildOf(screenOverlay, "MenuPause");
  gameButtons = &interface_tree::ChildOf(screenOverlay, "ButtonsGame");
  buttonPause = interface_tree::ButtonAt(*gameButtons, "ButtonPause");
}

void PausePanel::Show(bool isShowing) { pauseMenu->SetActive(isShowing); }

bool PausePanel::IsShowing() const { return pauseMenu->ActiveInHierarchy(); }

// The button sits under ButtonsGame, not MenuPause, so Show leaves it as it is.
void PausePanel::ShowPauseButton(bool isShowing) { buttonPause->GetNode().SetActive(isShowing); }
