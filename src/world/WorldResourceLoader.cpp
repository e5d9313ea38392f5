/*
 * Lays a level or a row of blocks at the start, then extends the lane on landings and saves. A
 * landing runs from UpdateScore to CreateAsyncLevelBlocks, which draws a block and requests its
 * template, and on to Request_completed_1, which lays the piece and advances the build point. A
 * save lays the next level directly or, past the last one, starts a task for one block. The
 * preload operations use fixed positions and never call Advance, so they leave the lane's front
 * where it is.
 */
#include "world/WorldResourceLoader.h"

#include <string>

#include "actors/Platform.h"
#include "core/Main.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/resources/AsyncOperation.h"
#include "platform/scene/Node.h"
#include "world/Block.h"
#include "world/Level.h"
#include "world/World.h"

namespace {

constexpr const char* kBlocksFolder = "blocks/";
constexpr const char* kPreloadedBlock = "blocks/block_1";
/// Where the preload operations put their blocks: behind the start of the run, out of the way.
constexpr float kPreloadZ = -70;
constexpr float kPreloadSpacing = 50;
constexpr float kPreloadedBlockZ = -200;

Main& TheMain() { return *Main::Instance(); }

/// The template of a finished resource load, or nullptr for anything else (a failed load was logged already).
platform::Template* LoadedTemplate(const platform::AsyncOperation& operation) {
  const auto* request = dynamic_cast<const platform::ResourceRequest*>(&operation);
  return request && request->IsDone() ? request->Asset().get() : nullptr;
}

}  // namespace

void WorldResourceLoader::OnStart() {
  StartBuilder();
  GameSettings& settings = *TheMain().GetGameSettings();
  // Unlike World, the start lays the run in test mode too.
  if (settings.IsInfinite()) {
    // The first save raises this above COUNT_LEVELS, so in infinite mode SaveProgress takes its
    // block branch and asks for no level.
    currentNumLevel = COUNT_LEVELS;
    // One block a frame, where CreateBlocks lays the same number within a single call.
    StartTask(CreateLevelBlocks(World::kCountStartBlocks));
  } else {
    currentNumLevel = settings.LoadPlayableLevel();
    CreateLevel(currentNumLevel);
    // CreateLevel fills only nextLevel, so the level to be played first is looked up under
    // worldTransform.
    currentLevel = worldTransform->GetComponentInChildren<Level>();
  }
}

void WorldResourceLoader::CreateLevel(int loadLevel) { nextLevel = LayLevel(loadLevel); }

float WorldResourceLoader::BlockChance() const { return FavouredChance(score, 0.5f, kScorePerChanceStep); }

platform::Task WorldResourceLoader::CreateLevelBlocks(int countBlocks) {
  for (int i = 0; i < countBlocks; ++i) {
    // The chance is read afresh for each block, so points scored while the task runs already count
    // for the blocks still to come.
    LayRandomBlock(BlockChance(), World::COUNT_BLOCKS);
    co_await platform::NextFrame{};
  }
}

platform::Task WorldResourceLoader::CreateAsyncLevelBlocks() {
  // The block is chosen now, at the present score, but its place is settled only when the load
  // completes.
  const int number = ChooseBlock(GetEngine().GetRandom(), BlockChance(), World::COUNT_BLOCKS);
  const std::string path = kBlockPath + std::to_string(number);
  GetEngine().GetResources().LoadTemplateAsync(path)->AddCompletedHandler(
      *this, [this](platform::AsyncOperation& operation) { Request_completed_1(operation); });
  // This does not wait for the load. It makes the function a coroutine, which it must be to return
  // a Task without a return statement.
  co_await platform::NextFrame{};
}

void WorldResourceLoader::Request_completed_1(platform::AsyncOperation& operation) {
  platform::Template* loaded = LoadedTemplate(operation);
  if (!loaded) return;
  // Tested on the template before anything is laid, because the Block of the laid piece is
  // dereferenced below without a null check.
  if (!loaded->Root().FindComponent("Block")) {
    platform::Log::Warning(loaded->ResourcePath() + " is not a block: nothing is laid");
    return;
  }
  // The build point of this moment: loads pending together are laid in the order they complete.
  platform::Node& piece = LayPiece(*loaded, BuildPoint());
  piece.GetComponent<Block>()->IsMutated = true;
  // Without this step the next piece would be laid at the same build point.
  Advance(BlockLength(piece));
}

void WorldResourceLoader::UpdateScore(Platform* platform) {
  if (!RecordLanding(platform)) return;
  // Raised before the even test below: while the lane is short, scores 2, 4 and 6 each ask for one
  // block, and scores 1, 3 and 5 for none.
  ++score;
  // As in World, a lane laid far enough ahead asks for no more, or an endless run would pile blocks up.
  if (score % 2 == 0 && LaidAhead() < World::kLaneAheadMax) StartTask(CreateAsyncLevelBlocks());
  if (IGameInterface* ui = TheMain().GetGameInterface()) ui->UpdateScore(score);
  SpeedUpEvery(score, kPointsPerSpeedUp);
}

void WorldResourceLoader::SaveProgress() {
  KeepBestProgress(100);
  TheMain().GetGameSettings()->SaveLevel();
  ++currentNumLevel;
  // Compares the number already raised: with 20 levels, a save at 19 lays level 20, while a save
  // at 20 gives 21 and lays a block.
  if (currentNumLevel <= COUNT_LEVELS) {
    CreateLevel(currentNumLevel);
    progress = 0;
    // CreateLevel has just filled nextLevel, so the order matters: lay, hand over, then clear.
    currentLevel = nextLevel;
    nextLevel = nullptr;
  } else {
    StartTask(CreateLevelBlocks(1));
  }
  FinishSave();
}

void WorldResourceLoader::CreateBlocks() {
  for (int i = 0; i < World::kCountStartBlocks; ++i) LayRandomBlock(BlockChance(), World::COUNT_BLOCKS);
}

platform::Task WorldResourceLoader::LoadAllBlocks() {
  co_await platform::Wait{kPreloadDelay};
  const auto blocks = GetEngine().GetResources().LoadAll(kBlocksFolder);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    LayPiece(*blocks[i], {0, 0, kPreloadZ - kPreloadSpacing * static_cast<float>(i)});
  }
}

platform::Task WorldResourceLoader::LoadAsyncAllBlocks() {
  co_await platform::Wait{kPreloadDelay};
  GetEngine()
      .GetResources()
      .LoadTemplateAsync(kPreloadedBlock)
      ->AddCompletedHandler(*this, [this](platform::AsyncOperation& operation) { Request_completed(operation); });
}

void WorldResourceLoader::Request_completed(platform::AsyncOperation& operation) {
  if (!dynamic_cast<platform::ResourceRequest*>(&operation)) return;
  platform::Log::Info("11");
  // A load that gave no template ends here with nothing laid.
  if (platform::Template* loaded = LoadedTemplate(operation)) {
    LayPiece(*loaded, {0, 0, kPreloadedBlockZ});
  }
}
