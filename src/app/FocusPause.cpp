#include "app/FocusPause.h"

#include <vector>

#include "app/PlayedGame.h"
#include "platform/ui/Button.h"

namespace app {
namespace {

/// The pause button as a tap could reach it now, or nullptr.
platform::Button* TappablePauseButton(const platform::Scene& scene) {
  std::vector<platform::Button*> buttons;
  scene.Root().GetComponentsInChildren(buttons, true);
  for (platform::Button* button : buttons) {
    if (button->GetNode().Name() == kPauseButtonName && button->Tappable()) return button;
  }
  return nullptr;
}

}  // namespace

void PauseOnFocusLoss(platform::Engine& engine) {
  if (!engine.HasScene() || !played_game::Running()) return;
  if (platform::Button* pause = TappablePauseButton(engine.CurrentScene())) pause->Click();
}

}  // namespace app
