#pragma once

#include <optional>
#include <vector>

#include "core/WorldController.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Task.h"
#include "world/BlockInfo.h"
#include "world/WorldBuilder.h"

class Block;
class Platform;
class PlatformBase;

/// The world builder of a run that instantiates nothing: a fixed pool of blocks stands in the scene, and the
/// builder moves them, one after another in pool order, to the front of the run, restoring each from a record of
/// the stored block list. A check every 1.2 s lays four more blocks once the front comes within 20 units of the
/// hero. It counts a score, speeds the camera up every 40 points, ignores save platforms and gives the level
/// world's continue.
class WorldEndless : public WorldBuilder<WorldController> {
 public:
  /// Points between two speed-ups of the camera.
  static constexpr int kPlatformsPerSpeedUp = 40;
  /// Game seconds between two looks at how far the run reaches ahead of the hero.
  static constexpr double kTimeSlowUpdate = 1.2;
  /// Units of lane ahead of the hero at or below which a look lays more blocks.
  static constexpr float kDistanceToCreate = 20;
  /// Blocks a creation task lays, one a frame.
  static constexpr int kBlocksPerTask = 4;

  static void Describe(platform::Fields<WorldEndless>& fields) { DescribeBuilder(fields); }

  /// Save platforms change nothing in this world.
  void SaveProgress() override {}
  void UpdateScore(Platform* platform) override;
  void RestoreLastPosition(bool isWatchedVideo) override;

  /// The pool block the next creation step takes.
  int NumberOfUsedBlock() const { return numberOfUsedBlock; }

  /// Reads the stored block list and makes every active block of the scene one of the pool. Every pooled platform
  /// must have been created before: the pool stands before this builder's node in the scene.
  void OnCreate() override;
  void OnStart() override;

 private:
  platform::Task SlowUpdate();
  platform::Task CreateBlocks();
  /// One step of a creation task: the next pool block goes to the build point, restored from a record that fits.
  void CreateBlock();
  /// The index of a record that fits pool block `index`, easy ones first, or nothing when none fits.
  std::optional<std::size_t> ChooseRecord(std::size_t index);
  /// Notes, for every pool block, the records that can be laid on it; reports a block that none fits.
  void MatchRecordsToPool();
  /// The pooled platform touched last, or nullptr before the first touch.
  PlatformBase* LastTouchedPooledPlatform() const;

  std::optional<std::vector<BlockInfo>> infoBlocks;  // none when the list could not be read
  std::vector<platform::Handle<Block>> blocks;
  int sizeBlocks = 0;
  int numberOfUsedBlock = 0;
  std::vector<std::vector<std::size_t>> fittingRecords_;  // by pool block, in list order
  double lastPlatformTime_ = -1;                          // game time of the last landing reported
};
