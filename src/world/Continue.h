#pragma once

#include "platform/Vec3.h"

class Platform;

namespace platform {
class Node;
}  // namespace platform

/// The continue that every world builder gives after a game over: the platform reported last (if any is left) is
/// destroyed and a fresh plain platform, in the stored theme, is laid at `position` under `parent`; then the hero is
/// put back above it, spending a continue of the kind asked for, the camera is set behind it, the game-over menu
/// hides and the game returns to IDLE.
void ContinueFrom(platform::Node& parent, Platform* lastPlatform, platform::Vec3 position, bool isWatchedVideo);
