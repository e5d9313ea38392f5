#pragma once

#include <optional>
#include <vector>

#include "core/PlatformInfo.h"
#include "platform/Vec3.h"

/// One block of platforms as the level data files store it.
struct BlockInfo {
  /// The block template's `CountPlatforms`; the stored name is spelled so.
  int CountPlaforms = 0;
  /// Length of the block along z: `CountPlaforms` × 5.
  int Distance = 0;
  /// Where the block node stands.
  platform::Vec3 Position;
  /// The block's platforms in the tree order of its nodes; no list until one is given (stored as null).
  std::optional<std::vector<PlatformInfo>> Platforms;
};
