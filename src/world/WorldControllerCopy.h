#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Task.h"
#include "world/WorldBuilder.h"

class Level;
class Platform;

/// An older world builder that stands on its own: a plain component, not a WorldController, so the main controller
/// never takes it as the world builder and no landing, save or continue reaches it in play. What it does on its own
/// is lay the lane: after every frame it looks how far the run's front lies ahead of the hero and, within 100
/// units, lays the next level (up to level 20) or a batch of ten random blocks from a library of 79.
class WorldControllerCopy : public WorldBuilder<platform::Component> {
 public:
  /// Blocks the random draw chooses from, numbered from 0: the whole library, the hardest ones included.
  static constexpr int COUNT_BLOCKS = 79;
  /// Blocks laid at the start of infinite mode, and by each block task.
  static constexpr int kCountBatchBlocks = 10;
  /// Points between two speed-ups of the camera in infinite mode.
  static constexpr int kPointsPerSpeedUp = 40;
  /// Points of score that lower the chance of a favoured block by a step.
  static constexpr int kScorePerChanceStep = 100;

  static void Describe(platform::Fields<WorldControllerCopy>& fields) { DescribeBuilder(fields); }

  void UpdateScore(Platform* platform);
  void SaveProgress();
  /// The game-over sound is the audio controller's; this world plays none of its own.
  void RunGameOverSound() {}

  /// The level laid last; a save makes it the current one.
  Level* NextLevel() const { return nextLevel.Get(); }

  void OnStart() override;
  /// The distance check: lays more while the front is 100 units or less ahead of the hero.
  void OnLateUpdate() override;

 private:
  void CreateLevel(int loadLevel);
  /// Lays ten random blocks at once.
  void CreateBlocks();
  platform::Task CreateLevelBlocks();
  void LayBlock();

  platform::Handle<Level> nextLevel;
};
