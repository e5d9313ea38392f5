#pragma once

class BaseObjectScene;

namespace platform {
class Node;
}  // namespace platform

// The two kinds of platform component the hero lands on, seen alike: the platforms of laid pieces (`Platform`,
// moving ones included) and the pooled platforms of the endless world (`PlatformBase`).

/// The platform component on `node`, or nullptr when the node carries none.
BaseObjectScene* LandingPlatformOn(const platform::Node& node);
/// The platform falls away shortly after a touch.
bool IsFalling(const BaseObjectScene& platform);
/// The platform makes the hero's next jump go to the other side.
bool IsLying(const BaseObjectScene& platform);
