#pragma once

#include "core/WorldController.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Task.h"
#include "world/WorldBuilder.h"

class Platform;

/// The world builder of the game scene: lays the stored level at the start, the next level behind it at every save
/// and, after the last level or in infinite mode, random blocks as the hero goes on. It keeps the restore point for
/// continues, counts the level's progress or the endless score, and speeds the camera up every 20 platforms.
class World : public WorldBuilder<WorldController> {
 public:
  /// Blocks the random draw chooses from, numbered from 0; the higher numbers are for other worlds.
  static constexpr int COUNT_BLOCKS = 65;
  /// Points between two speed-ups of the camera in infinite mode.
  static constexpr int kPointsPerSpeedUp = 20;
  /// Points of score that lower the chance of a favoured block by a step.
  static constexpr int kScorePerChanceStep = 25;
  /// Blocks laid at the start of infinite mode and after a save in it.
  static constexpr int kCountStartBlocks = 10;
  /// Units of lane laid ahead of the hero beyond which a landing adds no block: a block for every second landing
  /// outgrows what the hero walks (blocks are longer than two rows), and an endless run would otherwise pile up
  /// blocks without end. The ten blocks of a start or a save are always laid.
  static constexpr int kLaneAheadMax = 800;

  static void Describe(platform::Fields<World>& fields) { DescribeBuilder(fields); }

  /// The chance that a random block is one of the first ten, the short and easy ones: 0.6, less 0.1 for every 25
  /// points, but at least 0.3.
  static float BlockChance(int score) { return FavouredChance(score, 0.6f, kScorePerChanceStep); }

  void SaveProgress() override;
  void UpdateScore(Platform* platform) override;

  /// The run's score beats the stored best score.
  bool IsNewRecord();

  void OnStart() override;

 private:
  void CreateLevel(int loadLevel);
  platform::Task CreateBlocks(int countBlocks = 1);
};
