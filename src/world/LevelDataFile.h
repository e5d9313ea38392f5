#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

#include "world/BlockInfo.h"
#include "world/LevelInfo.h"

/// The block list: read by the endless world, written by the template export. Named as in the source tree
/// (platform::Resources::DataFile finds it in the data folder, wherever that is).
inline constexpr std::string_view kBlocksFile = "Assets/JSON/blocks.json";
/// The level list, written by the template export.
inline constexpr std::string_view kLevelsFile = "Assets/JSON/levels.json";

/// The largest block list file read: far above what the game's export writes (about 100 KB).
inline constexpr std::size_t kMaxRecordListBytes = 8 * 1024 * 1024;

/// Reads a block list file (see BlockListFromStoredForm). The file is not created when missing and is closed
/// before this returns. Throws platform::LoadError naming the file, and the member for a wrong value, when the
/// file is missing, unreadable, larger than kMaxRecordListBytes or not a block list.
std::vector<BlockInfo> ReadBlockList(const std::filesystem::path& file);

/// Writes a record list to a file in the stored form, creating it or replacing all it held. The text goes to a
/// temporary file beside it, synced and renamed over it, so a crash leaves either the old file or the new one and
/// never part of one. Throws std::filesystem::filesystem_error naming the file when it cannot be written (for
/// instance when its folder is missing); the old file is then kept as it was.
void WriteRecordList(const std::vector<BlockInfo>& blocks, const std::filesystem::path& file);
void WriteRecordList(const std::vector<LevelInfo>& levels, const std::filesystem::path& file);
