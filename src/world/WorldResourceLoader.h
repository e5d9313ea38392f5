#pragma once

#include "core/WorldController.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Task.h"
#include "world/WorldBuilder.h"

class Level;
class Platform;

namespace platform {
class AsyncOperation;
}  // namespace platform

/// A world builder that lays a run as World does, levels and then random blocks, but loads the blocks of the endless
/// part in the background: a landing asks for a block template and the block is laid when its load completes, so
/// no frame of the run waits for a template to be parsed. It speeds the camera up every 40 points in infinite mode,
/// favours the first ten blocks less than World does, lays its start in test mode too, and after the last level
/// lays one block and shows no message. It also keeps operations that preload the whole block set far behind the
/// start of the run, synchronously or in the background; nothing in the game starts them.
class WorldResourceLoader : public WorldBuilder<WorldController> {
 public:
  /// Points between two speed-ups of the camera in infinite mode.
  static constexpr int kPointsPerSpeedUp = 40;
  /// Points of score that lower the chance of a favoured block by a step.
  static constexpr int kScorePerChanceStep = 100;
  /// Seconds of game time the preload operations wait before they load.
  static constexpr double kPreloadDelay = 5.2;

  static void Describe(platform::Fields<WorldResourceLoader>& fields) { DescribeBuilder(fields); }

  void SaveProgress() override;
  void UpdateScore(Platform* platform) override;
  /// The game-over sound is the audio controller's; this world plays none of its own.
  void RunGameOverSound() {}

  /// Lays ten random blocks at once, one behind the other.
  void CreateBlocks();
  /// After the preload delay, lays every block template in one go, block i at z = −70 − 50 i; the build point stays.
  platform::Task LoadAllBlocks();
  /// After the preload delay, asks for "blocks/block_1" in the background; Request_completed lays it at z = −200.
  platform::Task LoadAsyncAllBlocks();

  /// The level laid last; a save makes it the current one.
  Level* NextLevel() const { return nextLevel.Get(); }

  void OnStart() override;

 private:
  void CreateLevel(int loadLevel);
  platform::Task CreateLevelBlocks(int countBlocks = 1);
  platform::Task CreateAsyncLevelBlocks();
  /// A block's load completed: the block goes at the build point of this moment.
  void Request_completed_1(platform::AsyncOperation& operation);
  /// The preloaded block_1's load completed.
  void Request_completed(platform::AsyncOperation& operation);
  float BlockChance() const;

  platform::Handle<Level> nextLevel;
};
