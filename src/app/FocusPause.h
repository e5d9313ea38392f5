#pragma once

#include "platform/engine/Engine.h"

namespace app {

/// The node name of the interface's pause button.
inline constexpr const char* kPauseButtonName = "ButtonPause";

/// A run loses the player's eyes when the window loses the focus or is minimised: during a run (`RESUME`) the game
/// pauses itself as a tap on the pause button would, by clicking the scene's "ButtonPause" when it is active,
/// enabled and interactable. In any other state, or without such a button, nothing happens.
void PauseOnFocusLoss(platform::Engine& engine);

}  // namespace app
