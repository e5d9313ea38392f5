/*
 * Runs the game scene's lane in two modes. OnStart lays a level or starts random blocks; landings
 * come in through UpdateScore, where RecordLanding decides whether they score here; SaveProgress
 * lays the next level or goes on with blocks.
 */
#include "world/World.h"

#include "core/Main.h"
#include "platform/engine/Engine.h"
#include "world/Level.h"

namespace {

Main& TheMain() { return *Main::Instance(); }

}  // namespace

void World::OnStart() {
  StartBuilder();
  GameSettings& settings = *TheMain().GetGameSettings();
  if (isTest) return;
  if (settings.IsInfinite()) {
    // The first save raises this past COUNT_LEVELS, so SaveProgress lays blocks, not a level.
    currentNumLevel = COUNT_LEVELS;
    StartTask(CreateBlocks(kCountStartBlocks));
  } else {
    currentNumLevel = settings.LoadPlayableLevel();
    CreateLevel(currentNumLevel);
  }
}

void World::CreateLevel(int loadLevel) { currentLevel = LayLevel(loadLevel); }

platform::Task World::CreateBlocks(int countBlocks) {
  for (int i = 0; i < countBlocks; ++i) {
    LayRandomBlock(BlockChance(score), COUNT_BLOCKS);
    co_await platform::NextFrame{};
  }
}

void World::UpdateScore(Platform* platform) {
  if (!RecordLanding(platform)) return;
  ++score;
  // The score starts at -1, so the first landing makes it 0, which is even and can add a block.
  if (score % 2 == 0 && LaidAhead() < kLaneAheadMax) StartTask(CreateBlocks(1));
  if (IGameInterface* ui = TheMain().GetGameInterface()) ui->UpdateScore(score);
  SpeedUpEvery(score, kPointsPerSpeedUp);
}

void World::SaveProgress() {
  // Stores under currentNumLevel, so it must run before the increment.
  KeepBestProgress(100);
  TheMain().GetGameSettings()->SaveLevel();
  ++currentNumLevel;
  if (currentNumLevel <= COUNT_LEVELS) {
    CreateLevel(currentNumLevel);
    progress = 0;
  } else {
    if (IGameInterface* ui = TheMain().GetGameInterface()) ui->ShowMessage();
    StartTask(CreateBlocks(kCountStartBlocks));
  }
  FinishSave();
}

bool World::IsNewRecord() { return score > TheMain().GetGameSettings()->LoadBestScore(); }
