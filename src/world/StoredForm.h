#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "world/BlockInfo.h"
#include "world/LevelInfo.h"

// The text of the level data files: one JSON array of records on a single line, UTF-8 without a byte-order mark.

/// The stored text of a record list: every member written, defaults too, each object's members in ordinal order
/// of their names, a missing list as null, no whitespace. Throws std::invalid_argument for a float that is not
/// finite, which JSON cannot hold.
std::string ToStoredForm(const std::vector<BlockInfo>& blocks);
std::string ToStoredForm(const std::vector<LevelInfo>& levels);

/// A float as the files write it: seven significant digits at most when they read back to the same float, nine
/// otherwise (which always do); a whole value carries no fraction ("5", "-70", "2.5", "-0"), and one too large or
/// too small for those digits takes an exponent ("1e+07").
std::string StoredFloat(float value);

/// Bounds on a block list, far above what the game's export writes (79 blocks, a few hundred platforms) and low
/// enough that a broken or hostile file cannot fill the memory of the world that restores it.
inline constexpr std::size_t kMaxBlocksInAList = 10'000;
inline constexpr std::size_t kMaxPlatformsInAList = 100'000;

/// Parses a block list. Members are matched by name in any order, unknown ones are skipped and absent ones read as
/// zero (so a missing `StepScaleX` is 0, not 1); a block whose `Platforms` are absent or null reads with an empty
/// list, so whoever restores it has nothing to place. Throws platform::LoadError saying what is wrong and where
/// ("[0].Platforms[1].IsFall: expected true or false, found \"yes\""), also for JSON it cannot parse and for a list
/// past the bounds above.
std::vector<BlockInfo> BlockListFromStoredForm(std::string_view text);
