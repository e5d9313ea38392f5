#pragma once

#include <optional>
#include <vector>

#include "platform/Vec3.h"
#include "platform/scene/Handle.h"

class BaseObjectScene;
class PlatformMove;

namespace platform {
class Node;
}  // namespace platform

namespace app {

/// Where a mover goes from `from`, where it waits, by its flags.
platform::Vec3 MoveEnd(const PlatformMove& mover, platform::Vec3 from);

/// What a player sees of the lane ahead: the platforms near the hero, laid or pooled, and where each will be when
/// the hero lands on it. A moving platform is remembered where it waited, before the hero came near enough to set
/// it off, so that its place after the move is known while it still waits off the path.
class LaneAhead {
 public:
  /// A platform and the place it will stand on.
  struct Spot {
    BaseObjectScene* platform = nullptr;
    platform::Vec3 place;
  };

  /// Looks at the platforms under `root` from `fromZ` to `toZ` (pieces outside that stretch are skipped whole), for
  /// a hero at `heroZ`.
  void Look(platform::Node& root, float fromZ, float toZ, float heroZ);

  /// The platform that will stand at (x, z), give or take `tolerance` along each axis, or nothing.
  std::optional<Spot> At(float x, float z, float tolerance = 0.5f) const;
  /// Every platform looked at.
  const std::vector<Spot>& Spots() const { return spots_; }

 private:
  struct Mover {
    platform::Handle<PlatformMove> platform;
    platform::Vec3 place;
  };

  void Collect(platform::Node& node, float fromZ, float toZ);
  platform::Vec3 PlaceOf(BaseObjectScene& platform, float heroZ);

  std::vector<Spot> spots_;
  std::vector<Mover> movers_;
};

}  // namespace app
