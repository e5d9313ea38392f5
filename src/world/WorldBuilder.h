#pragma once

#include "platform/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Handle.h"

class Level;
class Platform;

namespace platform {
class Node;
class Random;
class Template;
}  // namespace platform

/// What every world builder keeps and does alike: the build point and the node its pieces go under, the restore
/// point, the counters of a level's progress and of the endless score, and the steps of laying pieces, counting a
/// landing, ending a save and putting the hero back for a continue.
///
/// `Base` is WorldController for the builders the main controller takes (World, WorldResourceLoader), whose
/// contract RestoreLastPosition and GetScore below fulfil, and a plain component for the standalone copy, on which
/// they are plain operations.
template <class Base>
class WorldBuilder : public Base {
 public:
  using Kinds = platform::KindList<WorldBuilder, Base>;
  /// Every builder reads and saves the settings, and reaches the hero, the camera and the interface, through Main.
  static void Needs(platform::ComponentNeeds& needs);
  static constexpr int COUNT_LEVELS = 20;
  /// Resource paths of the numbered level and block templates, without their numbers.
  static constexpr const char* kLevelPath = "levels/Level_";
  static constexpr const char* kBlockPath = "blocks/Block_";
  /// Distance between neighbouring platforms along z: a piece of n platforms is n × 5 long.
  static constexpr int PLATFORM_WIDTH = 5;
  static constexpr int PLATFORM_COUNT = 3;
  static constexpr int WORLD_VISIBLE_DISTANCE = 100;
  static constexpr int WORLD_WIDTH = 15;
  /// Random blocks favour the first ten, which are short and easy.
  static constexpr int kFavouredBlocks = 10;
  /// Platforms between two speed-ups of the camera in level mode.
  static constexpr int kPlatformsPerSpeedUp = 20;

  /// The chance that a random block is one of the favoured ones: `start`, less 0.1 for every `pointsPerStep`
  /// points of score (whole steps only), but at least 0.3.
  static float FavouredChance(int score, float start, int pointsPerStep);
  /// A random block number below `countBlocks`; with probability `favouredChance` one of the first ten.
  static int ChooseBlock(platform::Random& random, float favouredChance, int countBlocks);

  /// A continue: the restore point's platform is replaced by a plain one in the current theme, the hero and the
  /// camera are put back, the game-over menu hides and the game is IDLE. In level mode the landing on the new
  /// platform counts again; in infinite mode it adds a point.
  void RestoreLastPosition(bool isWatchedVideo);
  /// The run's score, never negative.
  int GetScore();
  void ResetWorld();
  /// The run has ended: the progress reached on the level being played is kept as its best when it beats it.
  void EndRun();

  /// The level being played.
  Level* CurrentLevel() const { return currentLevel.Get(); }
  int CurrentNumLevel() const { return currentNumLevel; }
  /// Where the next piece goes along z: the front of the run.
  int PositionZ() const { return positionZ; }
  int Progress() const { return progress; }
  /// The restore point: the platform of the last landing, and where it stood.
  Platform* LastPlatform() const { return lastPlatform.Get(); }
  platform::Vec3 LastPosition() const { return lastPosition; }

 protected:
  /// Keeps `percent` as the best progress on the level being played, in level mode, when it beats the stored one.
  void KeepBestProgress(int percent);
  /// The fields a scene may set on every builder.
  template <class T>
  static void DescribeBuilder(platform::Fields<T>& fields) {
    fields.template Field<int>("currentNumLevel", &T::currentNumLevel)
        .template Field<bool>("isClearSettings", &T::isClearSettings)
        .template Field<bool>("isTest", &T::isTest);
  }

  /// The start every builder runs first: its own node takes the pieces, and the settings are emptied when the
  /// scene asks, so that the rest of the start reads defaults.
  void StartBuilder();
  platform::Vec3 BuildPoint() const;
  /// Moves the build point past a piece of `length` units.
  void Advance(int length);
  /// Units of lane laid ahead of the hero.
  float LaidAhead() const;
  /// Instantiates a piece at `at` under the builder's node.
  platform::Node& LayPiece(const platform::Template& piece, platform::Vec3 at);
  /// Lays level `number` at the build point and moves the build point past it. Returns the level, or nullptr for a
  /// template without one.
  Level* LayLevel(int number);
  /// Lays a random block at the build point and moves the build point past it. The block's template is marked
  /// mutated first, so that this block and every later one made from it mutate their platforms.
  void LayRandomBlock(float favouredChance, int countBlocks);
  /// The length along z of a laid block; 0 for a piece that is not one.
  static int BlockLength(const platform::Node& piece);

  /// Records the landing as the restore point and, in level mode, counts it: the camera speeds up every 20
  /// platforms and the score line shows the share of the level walked. True for a landing of infinite mode,
  /// which the builder counts itself; false in test mode and in level mode.
  bool RecordLanding(Platform* platform);
  /// Raises the camera's speed by a step when `count` is a positive multiple of `every`.
  static void SpeedUpEvery(int count, int every);
  /// The end of every save: both kinds of continue refilled, the camera back at its first speed, the title
  /// refreshed, and the game IDLE until the next jump.
  static void FinishSave();
  /// The continue itself: `replaced` (if any is left) is destroyed and a plain platform in the current theme is
  /// laid at `position`; the hero is put back above it, spending a continue of the kind asked for, the camera is
  /// set behind it, the game-over menu hides and the game is IDLE.
  void ContinueAt(Platform* replaced, platform::Vec3 position, bool isWatchedVideo);

  int worldDistance = WORLD_VISIBLE_DISTANCE;  // grows by every piece laid; nothing reads it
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

 private:
  /// The share of the level walked, as the score line shows it: 0 … 99, and 0 for anything else.
  int ProgressPercent() const;
};
