#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/settings/TempDirectory.h"
#include "world/BlockInfo.h"
#include "world/LevelInfo.h"

namespace records_testing {

inline std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(HOPWAY_TEST_DATA) / "world/records/fixtures" / name;
}

inline std::string FixtureText(const std::string& name) { return platform::testing::ReadFile(Fixture(name)); }

inline PlatformInfo Platform(platform::Vec3 position) {
  PlatformInfo info;
  info.Position = position;
  return info;
}

/// The records of "blocks.json". Each flag is true on its own set of platforms, so two members mixed up anywhere
/// change the text.
inline std::vector<BlockInfo> FixtureBlocks() {
  PlatformInfo falling = Platform({2.5f, 0, 5});
  falling.IsFall = falling.IsMoveRight = falling.IsMoveUp = falling.IsMoveDown = true;
  PlatformInfo moving = Platform({-70, 0.100000009f, 10});
  moving.IsSave = moving.IsMoveLeft = moving.IsMoveRight = moving.IsMoveDown = true;
  moving.StepScaleX = 2;
  moving.DistanceScaleToMove = 3;
  PlatformInfo lying = Platform({0.3f, 1234567.75f, -5});
  lying.IsLie = lying.IsMoveLeft = lying.IsMoveUp = lying.IsMoveDown = true;
  lying.StepScaleZ = -4;

  BlockInfo full{4, 20, {0, 18, -5}, std::vector{Platform({0, 0, 0}), falling, moving, lying}};
  BlockInfo empty{2, 10, {16777216, -0.5f, 0.3f}, std::vector<PlatformInfo>{}};
  return {full, empty, BlockInfo{}};
}

/// FixtureBlocks as a reader gives them back: the block stored without a list reads with an empty one.
inline std::vector<BlockInfo> FixtureBlocksAsRead() {
  auto blocks = FixtureBlocks();
  blocks[2].Platforms.emplace();
  return blocks;
}

/// The records of "levels.json".
inline std::vector<LevelInfo> FixtureLevels() {
  return {LevelInfo{2, 10, std::vector{FixtureBlocks()[1]}}, LevelInfo{}};
}

}  // namespace records_testing
