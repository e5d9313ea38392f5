/*
 * Turns block and level templates into records and writes them out as data files. Each export task
 * hands its collector to Save, which waits, collects, then writes. The collectors instantiate the
 * templates in a temporary scene, pick those with the right root component and copy their values,
 * so the records outlive that scene. Levels reuse the block conversion for each of their blocks.
 */
#include "world/JsonUtils.h"

#include "actors/Platform.h"
#include "actors/PlatformMove.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "world/Block.h"
#include "world/Level.h"
#include "world/LevelDataFile.h"

namespace {

PlatformInfo ToPlatformInfo(const Platform& platform) {
  PlatformInfo info;
  info.Position = platform.Position();
  info.IsFall = platform.IsFall;
  info.IsLie = platform.IsLie;
  info.IsSave = platform.IsSave;
  // Two-axis movers are movers too; every other platform keeps the record's defaults.
  if (const auto* mover = platform.As<PlatformMove>()) {
    info.IsMoveLeft = mover->isMoveLeft;
    info.IsMoveRight = mover->isMoveRight;
    info.IsMoveUp = mover->isMoveUp;
    info.IsMoveDown = mover->isMoveDown;
    info.StepScaleX = mover->stepScaleX;
    info.StepScaleZ = mover->stepScaleZ;
    info.DistanceScaleToMove = mover->distanceScaleToMove;
  }
  return info;
}

/// Calls `inspect` with the root component of type T of every template under `folder` that has one, each made in
/// `scene` as it is stored.
template <class T, class F>
void ForEachTemplate(platform::Engine& engine, platform::Scene& scene, const char* folder, F&& inspect) {
  for (const auto& piece : engine.GetResources().LoadAll(folder)) {
    // Only the root is asked for a T, so a template that merely holds one deeper down is skipped.
    // The instances stay in `scene` until it is destroyed.
    if (const T* root = scene.Instantiate(*piece, scene.Root()).GetComponent<T>()) inspect(*root);
  }
}

/// An export task: waits, collects the whole list, and only then logs and writes it.
template <class Record>
platform::Task Save(platform::Engine& engine, std::vector<Record> (*collect)(platform::Engine&), std::string_view file,
                    ExportResult& result) {
  // The coroutine keeps references to `engine` and `result` across this wait, so both must live
  // until it ends.
  co_await platform::Wait{JsonUtils::kTimeWait};
  // Runs outside the try block: a LoadError from a template leaves the task with `finished` still
  // false and no file written.
  const std::vector<Record> records = collect(engine);
  platform::Log::Info("SaveJSON");
  // Set before writing, so that the result names the file even when the write fails.
  result.file = engine.GetResources().DataFile(file);
  try {
    WriteRecordList(records, result.file);
  } catch (const std::filesystem::filesystem_error& error) {
    result.error = error.what();
    platform::Log::Error(result.error);
  }
  // Reached after a failed write too; success is `finished` together with an empty `error`.
  result.finished = true;
}

}  // namespace

BlockInfo JsonUtils::ToBlockInfo(const Block& block) {
  BlockInfo info;
  info.Position = block.Position();
  info.CountPlaforms = block.CountPlatforms;
  info.Distance = block.Distance();
  std::vector<Platform*> platforms;
  block.GetNode().GetComponentsInChildren(platforms);
  // Creates an empty list first, so a block without platforms is stored as an empty list and not
  // as null.
  info.Platforms.emplace();
  for (const Platform* platform : platforms) info.Platforms->push_back(ToPlatformInfo(*platform));
  return info;
}

std::vector<BlockInfo> JsonUtils::CollectBlocks(platform::Engine& engine) {
  platform::Scene inspection(engine, "Export");
  std::vector<BlockInfo> blocks;
  ForEachTemplate<Block>(engine, inspection, kBlocksFolder,
                         [&](const Block& block) { blocks.push_back(ToBlockInfo(block)); });
  return blocks;
}

std::vector<LevelInfo> JsonUtils::CollectLevels(platform::Engine& engine) {
  platform::Scene inspection(engine, "Export");
  std::vector<LevelInfo> levels;
  ForEachTemplate<Level>(engine, inspection, kLevelsFolder, [&](const Level& level) {
    // The reference stays valid because nothing else is added to `levels` before this call
    // returns.
    LevelInfo& info = levels.emplace_back();
    // Taken from the level's own field, not summed over its blocks, so a template that leaves it
    // at 0 exports a distance of 0.
    info.CountPlaforms = level.CountPlatforms;
    info.Distance = level.Distance();
    std::vector<Block*> blocks;
    level.GetNode().GetComponentsInChildren(blocks);
    info.Blocks.emplace();
    for (const Block* block : blocks) info.Blocks->push_back(ToBlockInfo(*block));
  });
  return levels;
}

platform::Task JsonUtils::SaveBlocksToJSON(platform::Engine& engine, ExportResult& result) {
  return Save(engine, &JsonUtils::CollectBlocks, kBlocksFile, result);
}

platform::Task JsonUtils::SaveLevelsToJSON(platform::Engine& engine, ExportResult& result) {
  return Save(engine, &JsonUtils::CollectLevels, kLevelsFile, result);
}
