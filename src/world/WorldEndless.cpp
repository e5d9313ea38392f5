#include "world/WorldEndless.h"

#include <algorithm>
#include <string>

#include "actors/Hero.h"
#include "actors/Platform.h"
#include "actors/PlatformBase.h"
#include "core/Main.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/LoadError.h"
#include "platform/scene/Node.h"
#include "world/Block.h"
#include "world/LevelDataFile.h"
#include "world/World.h"

namespace {

/// The records the easy-first draw favours: those of the first ten blocks.
constexpr std::size_t kFavouredRecords = 10;

Main& TheMain() { return *Main::Instance(); }

/// A record fits a pool block when it spans the block's rows (so that the next block follows on), has one entry for
/// each pooled platform (so that none is left where an earlier record put it) and moves none of them (a pooled
/// platform stands where it is put).
bool Fits(const BlockInfo& record, const Block& block) {
  if (!record.Platforms || record.CountPlaforms != block.CountPlatforms) return false;
  if (record.Platforms->size() != block.Platforms().size()) return false;
  return std::none_of(record.Platforms->begin(), record.Platforms->end(), [](const PlatformInfo& platform) {
    return platform.IsMoveLeft || platform.IsMoveRight || platform.IsMoveUp || platform.IsMoveDown;
  });
}

}  // namespace

void WorldEndless::OnCreate() {
  const std::filesystem::path file = GetEngine().GetResources().DataFile(kBlocksFile);
  try {
    infoBlocks = ReadBlockList(file);
  } catch (const platform::LoadError& error) {
    // The scene still opens: the run has what stands in it and no more.
    platform::Log::Error(std::string("no blocks to lay: ") + error.what());
    return;
  }
  std::vector<Block*> found;
  GetScene().Root().GetComponentsInChildren(found);
  for (Block* block : found) {
    block->Init();
    blocks.emplace_back(block);
  }
  sizeBlocks = static_cast<int>(blocks.size());
  MatchRecordsToPool();
}

void WorldEndless::MatchRecordsToPool() {
  fittingRecords_.assign(blocks.size(), {});
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    for (std::size_t record = 0; record < infoBlocks->size(); ++record) {
      if (Fits((*infoBlocks)[record], *blocks[i])) fittingRecords_[i].push_back(record);
    }
    if (fittingRecords_[i].empty()) {
      platform::Log::Error(std::string(kBlocksFile) + ": no record fits the pooled block \"" +
                           blocks[i]->GetNode().Path() + "\" (" + std::to_string(blocks[i]->CountPlatforms) +
                           " rows, " + std::to_string(blocks[i]->Platforms().size()) + " platforms, none moving)");
    }
  }
}

void WorldEndless::OnStart() {
  StartBuilder();
  StartTask(CreateBlocks());
  if (!isTest) StartTask(SlowUpdate());
}

platform::Task WorldEndless::SlowUpdate() {
  for (;;) {
    const Hero* hero = Hero::Of(&TheMain());
    const float heroZ = hero ? hero->Position().z : 0.0f;
    if (static_cast<float>(positionZ) - heroZ <= kDistanceToCreate) StartTask(CreateBlocks());
    co_await platform::Wait{kTimeSlowUpdate};
  }
}

platform::Task WorldEndless::CreateBlocks() {
  for (int step = 0; step < kBlocksPerTask; ++step) {
    CreateBlock();
    co_await platform::NextFrame{};
  }
}

void WorldEndless::CreateBlock() {
  // Without a pool, or without a block list, there is nothing to lay.
  if (sizeBlocks == 0) return;
  const auto index = static_cast<std::size_t>(numberOfUsedBlock);
  const std::optional<std::size_t> record = ChooseRecord(index);
  if (Block* block = blocks[index].Get()) {
    block->SetPosition(BuildPoint());
    if (record) block->Restore((*infoBlocks)[*record]);
    Advance(block->Distance());
  }
  numberOfUsedBlock = numberOfUsedBlock + 1 == sizeBlocks ? 0 : numberOfUsedBlock + 1;
}

std::optional<std::size_t> WorldEndless::ChooseRecord(std::size_t index) {
  const std::vector<std::size_t>& fitting = fittingRecords_[index];
  if (fitting.empty()) return std::nullopt;
  // The level world's draw: the first ten blocks are favoured, less so as the score grows.
  platform::Random& random = GetEngine().GetRandom();
  const std::size_t range = random.Value() < World::BlockChance(score) ? kFavouredRecords : World::COUNT_BLOCKS;
  // Among the records that fit and lie in the range drawn; a block that no favoured record fits takes from the
  // whole range, and one that fits only records beyond it from those.
  const auto below = [&](std::size_t limit) {
    return static_cast<int>(std::lower_bound(fitting.begin(), fitting.end(), limit) - fitting.begin());
  };
  int candidates = below(range);
  if (candidates == 0) candidates = below(World::COUNT_BLOCKS);
  if (candidates == 0) candidates = static_cast<int>(fitting.size());
  return fitting[static_cast<std::size_t>(random.Range(0, candidates))];
}

void WorldEndless::UpdateScore(Platform* platform) {
  lastPlatform = platform;
  lastPosition = platform->Position();
  lastPlatformTime_ = GetScene().Time();
  if (isTest) return;
  ++score;
  if (IGameInterface* ui = TheMain().GetGameInterface()) ui->UpdateScore(score);
  SpeedUpEvery(score, kPlatformsPerSpeedUp);
}

void WorldEndless::RestoreLastPosition(bool isWatchedVideo) {
  if (!TheMain().GetGameSettings()->IsInfinite()) --progress;
  // Pooled platforms report no landings, so the restore point is the platform touched last of either kind. A
  // pooled one is not destroyed but cleared, and stays in its block for the block's next use.
  PlatformBase* pooled = LastTouchedPooledPlatform();
  if (!pooled || pooled->LastTouchTime() <= lastPlatformTime_) {
    ContinueAt(lastPlatform.Get(), lastPosition, isWatchedVideo);
    return;
  }
  pooled->Clear();
  ContinueAt(nullptr, pooled->LastTouchPosition(), isWatchedVideo);
}

PlatformBase* WorldEndless::LastTouchedPooledPlatform() const {
  PlatformBase* latest = nullptr;
  for (const platform::Handle<Block>& block : blocks) {
    if (!block) continue;
    for (const platform::Handle<PlatformBase>& platform : block->Platforms()) {
      if (platform && platform->LastTouchTime() >= 0 &&
          (!latest || platform->LastTouchTime() > latest->LastTouchTime())) {
        latest = platform.Get();
      }
    }
  }
  return latest;
}
