#pragma once

#include <optional>
#include <vector>

#include "platform/Vec3.h"
#include "platform/input/Touch.h"
#include "platform/scene/Handle.h"

class BaseObjectScene;

namespace platform {
class Camera;
class Node;
}  // namespace platform

namespace app {

/// What a player reads off a platform at a glance: its pattern, or a mover's mark.
enum class PlatformKind { kPlain, kFalling, kLying, kSave, kMover };

/// "plain", "fall", "lie", "save" or "move".
const char* KindName(PlatformKind kind);
/// The kind a player sees the platform as.
PlatformKind KindOf(BaseObjectScene& platform);

/// The lane as the screen shows it to a player: only the platforms in the camera's view, each where it is drawn.
/// A platform's centre is projected onto the screen and read back onto the plane the hero stands on, so that one
/// still dropping into place, falling away or sliding shows off the grid of lanes and rows, as it does to the eye.
/// A mover is known by its mark, which tells where it goes; the view remembers that place while the mover
/// slides, as a player keeps an eye on it.
class PlayerView {
 public:
  struct Seen {
    BaseObjectScene* platform = nullptr;
    PlatformKind kind = PlatformKind::kPlain;
    /// Where the screen shows it, on the hero's plane; on the grid when it rests in a lane and a row.
    platform::Vec3 spot;
    bool onGrid = false;
  };

  /// Looks at the platforms under `root` through `camera`, for a hero whose platforms' tops are at `laneTop`.
  void Look(platform::Node& root, const platform::Camera& camera, float heroZ, float laneTop);

  /// The platform that stands at the grid place (x, z), or that a mover's mark says is on its way there; nothing
  /// while none is seen there yet (a platform still dropping in is not there to the eye).
  std::optional<Seen> At(float x, float z) const;

  /// Where the hero is drawn, as a share of the screen's height from its top (1: the bottom edge).
  static std::optional<float> ScreenHeight(const platform::Camera& camera, platform::Vec3 point);

 private:
  struct Mover {
    platform::Handle<BaseObjectScene> platform;
    platform::Vec3 destination;
  };

  void Collect(platform::Node& node, float fromZ, float toZ, const platform::Camera& camera, float laneTop);
  const Mover* KnownMover(const BaseObjectScene& platform) const;

  std::vector<Seen> seen_;
  std::vector<Mover> movers_;
};

}  // namespace app
