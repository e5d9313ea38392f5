#pragma once

namespace platform {

/// Rumbles every open game pad at full strength for `milliseconds` (> 0), and returns how many did. Nothing
/// happens before the application has started SDL's game-controller subsystem (headless runs, tests).
int RumbleOpenPads(int milliseconds);

}  // namespace platform
