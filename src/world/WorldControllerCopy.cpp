/*
 * Keeps the lane laid through OnStart and a check after each frame. Levels pass through
 * CreateLevel, which leaves its result in nextLevel; blocks pass through LayBlock, whose odds
 * follow the score. SaveProgress lays nothing itself but moves currentNumLevel on, which decides
 * what the frame check lays next.
 */
#include "world/WorldControllerCopy.h"

#include "core/Main.h"
#include "platform/scene/Node.h"
#include "world/Level.h"

namespace {

Main& TheMain() { return *Main::Instance(); }

}  // namespace

void WorldControllerCopy::OnStart() {
  StartBuilder();
  GameSettings& settings = *TheMain().GetGameSettings();
  if (isTest) return;
  if (settings.IsInfinite()) {
    // With the number at COUNT_LEVELS the frame check finds no level left to lay and starts block
    // tasks.
    currentNumLevel = COUNT_LEVELS;
    CreateBlocks();
  } else {
    currentNumLevel = settings.LoadPlayableLevel();
    CreateLevel(currentNumLevel);
    currentLevel = worldTransform->GetComponentInChildren<Level>();
  }
}

void WorldControllerCopy::OnLateUpdate() {
  if (isTest || LaidAhead() > WORLD_VISIBLE_DISTANCE) return;
  // Until a save moves currentNumLevel on, every level laid here is the one after it.
  if (currentNumLevel < COUNT_LEVELS) {
    CreateLevel(currentNumLevel + 1);
  } else {
    StartTask(CreateLevelBlocks());
  }
}

void WorldControllerCopy::CreateLevel(int loadLevel) { nextLevel = LayLevel(loadLevel); }

void WorldControllerCopy::LayBlock() { LayRandomBlock(FavouredChance(score, 0.5f, kScorePerChanceStep), COUNT_BLOCKS); }

void WorldControllerCopy::CreateBlocks() {
  for (int i = 0; i < kCountBatchBlocks; ++i) LayBlock();
}

platform::Task WorldControllerCopy::CreateLevelBlocks() {
  for (int i = 0; i < kCountBatchBlocks; ++i) {
    LayBlock();
    co_await platform::NextFrame{};
  }
}

void WorldControllerCopy::UpdateScore(Platform* platform) {
  // A landing that RecordLanding turns down changes neither score nor speed.
  if (!RecordLanding(platform)) return;
  ++score;
  if (IGameInterface* ui = TheMain().GetGameInterface()) ui->UpdateScore(score);
  SpeedUpEvery(score, kPointsPerSpeedUp);
}

void WorldControllerCopy::SaveProgress() {
  TheMain().GetGameSettings()->SaveLevel();
  progress = 0;
  // Handed over before nextLevel is cleared; the next CreateLevel call fills it again.
  currentLevel = nextLevel;
  nextLevel = nullptr;
  ++currentNumLevel;
  // Nothing is laid here: the distance check lays what comes next.
  FinishSave();
}
