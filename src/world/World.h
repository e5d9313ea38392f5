#pragma once

#include "core/WorldController.h"
#include "platform/Vec3.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Task.h"

class CameraController;
class Level;
class Platform;

namespace platform {
class Node;
class Template;
}  // namespace platform

/// The world builder of the game scene: lays the stored level at the start, the next level behind it at every save
/// and, after the last level or in infinite mode, random blocks as the hero goes on. It keeps the restore point for
/// continues, counts the level's progress or the endless score, and speeds the camera up every 20 platforms.
class World : public WorldController {
 public:
  static constexpr int COUNT_LEVELS = 20;
  /// Blocks the random draw chooses from, numbered from 0; the higher numbers are for other worlds.
  static constexpr int COUNT_BLOCKS = 65;
  /// Distance between neighbouring platforms along z: a piece of n platforms is n × 5 long.
  static constexpr int PLATFORM_WIDTH = 5;
  static constexpr int PLATFORM_COUNT = 3;
  static constexpr int WORLD_VISIBLE_DISTANCE = 100;
  static constexpr int WORLD_WIDTH = 15;
  /// Platforms between two speed-ups of the camera.
  static constexpr int PLATFORMS_PER_SPEED_UP = 20;
  /// Blocks laid at the start of infinite mode and after a save in it.
  static constexpr int COUNT_START_BLOCKS = 10;
  /// Units of lane laid ahead of the hero beyond which a landing adds no block: a block for every second landing
  /// outgrows what the hero walks (blocks are longer than two rows), and an endless run would otherwise pile up
  /// blocks without end. The ten blocks of a start or a save are always laid.
  static constexpr int LANE_AHEAD_MAX = 800;

  static void Describe(platform::Fields<World>& fields);

  void SaveProgress() override;
  int GetScore() override;
  void UpdateScore(Platform* platform) override;
  void RestoreLastPosition(bool isWatchedVideo) override;

  /// The run's score beats the stored best score.
  bool IsNewRecord();
  void ResetWorld();

  /// The level laid last.
  Level* CurrentLevel() const { return currentLevel.Get(); }
  int CurrentNumLevel() const { return currentNumLevel; }
  /// Where the next piece goes along z.
  int PositionZ() const { return positionZ; }
  int Progress() const { return progress; }

  void OnStart() override;

 private:
  void CreateLevel(int loadLevel);
  platform::Task CreateBlocks(int countBlocks = 1);
  /// The number of the next random block: the first ten are favoured, less so as the score grows.
  int ChooseBlock();
  /// Instantiates a piece at the build point under the builder's node and moves the build point past it.
  platform::Node& LayPiece(const platform::Template& piece);
  /// Units of lane laid ahead of the hero.
  float LaidAhead() const;
  CameraController* Camera() const;
  /// The share of the level walked, as the score line shows it.
  int ProgressPercent() const;
  void RaiseSpeed();

  int worldDistance = WORLD_VISIBLE_DISTANCE;
  int positionX = 0;
  int positionY = 0;
  int positionZ = 0;
  int currentNumLevel = 1;
  bool isClearSettings = false;
  bool isTest = false;
  platform::Handle<platform::Node> worldTransform;
  platform::Handle<Platform> lastPlatform;
  platform::Vec3 lastPosition;
  int progress = -1;
  int score = -1;
  platform::Handle<Level> currentLevel;
};
