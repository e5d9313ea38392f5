#pragma once

#include <optional>
#include <vector>

#include "world/BlockInfo.h"

/// One level as the level data files store it; a level has no position of its own.
struct LevelInfo {
  /// The level template's `CountPlatforms`; the stored name is spelled so.
  int CountPlaforms = 0;
  /// Length of the level along z: `CountPlaforms` × 5.
  int Distance = 0;
  /// The level's blocks in the tree order of its nodes; no list until one is given (stored as null).
  std::optional<std::vector<BlockInfo>> Blocks;
};
