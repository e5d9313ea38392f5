#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/Task.h"
#include "world/BlockInfo.h"
#include "world/LevelInfo.h"

class Block;

namespace platform {
class Engine;
}  // namespace platform

/// How an export task ended: the file it wrote, or could not write and why.
struct ExportResult {
  std::filesystem::path file;
  /// Empty when the file was written.
  std::string error;
  bool finished = false;
};

/// The authoring tool that writes the level data files from the templates: "Assets/JSON/levels.json" from every
/// level template and "Assets/JSON/blocks.json" from every block template, the list the endless world reads. The
/// game never starts it. The templates are inspected as they are stored, in a scene of the tool's own that never
/// runs a frame, so every position is the one the template holds, its root's included.
class JsonUtils {
 public:
  /// Game seconds a task waits before it does its work.
  static constexpr double kTimeWait = 5;
  static constexpr const char* kBlocksFolder = "blocks";
  static constexpr const char* kLevelsFolder = "levels";

  /// Timed task: waits, collects the block records, logs "SaveJSON" and writes the block list. A file that cannot
  /// be written ends the task with the error logged and kept in `result`.
  static platform::Task SaveBlocksToJSON(platform::Engine& engine, ExportResult& result);
  /// The same for the level list.
  static platform::Task SaveLevelsToJSON(platform::Engine& engine, ExportResult& result);

  /// A record for every template under "blocks" whose root is a block, in the resource store's order. Throws
  /// platform::LoadError for a template that cannot be loaded.
  static std::vector<BlockInfo> CollectBlocks(platform::Engine& engine);
  /// A record for every template under "levels" whose root is a level, each with the records of its blocks.
  static std::vector<LevelInfo> CollectLevels(platform::Engine& engine);
  /// A block and its active platforms (moving ones included, pooled ones not), in tree order.
  static BlockInfo ToBlockInfo(const Block& block);
};
