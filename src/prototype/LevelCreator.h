#pragma once

#include <optional>
#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Task.h"
#include "prototype/LaneDraws.h"
#include "prototype/PlatformCreator.h"

namespace platform {
class Node;
}  // namespace platform

/// The prototype's lane: single platforms laid one after another along z, each one step of 5 to the left or the
/// right of the one before, within a band around the middle of the world, chosen by `PlatformCreator`. When created
/// it puts the hero at the start and lays the first platforms; after every frame it lays more while the watched
/// node (the camera unless the scene names another) is within 160 units of the end of the lane.
class LevelCreator : public platform::Component {
 public:
  static constexpr int BLOCK_WIDTH = 5;
  static constexpr int BLOCKS_COUNT = 3;
  /// How far ahead of the watched node the lane reaches, and how far each look-ahead pushes the laying limit.
  static constexpr int WORLD_STEP = 160;
  static constexpr int STEP_X = 5;
  static constexpr int STEP_Z = 5;
  static constexpr int WORLD_WIDTH = 15;

  static void Describe(platform::Fields<LevelCreator>& fields);

  /// Gives every platform under the generator's node the day or the night look.
  void setDayTheme(bool day);
  /// New platforms get the night look.
  bool IsDarkTheme() const { return isDarkTheme; }

  /// Replaces the engine's random source; takes effect only when given before the component is created.
  void SetDraws(LaneDraws laneDraws) { draws_ = std::move(laneDraws); }

  /// Lays the start of the lane: the hero is put over the middle, the first platform laid, and a lane task started.
  void OnCreate() override;
  /// The interface gives every platform the stored theme before its first frame; a lane laid by night keeps the
  /// night look it was laid with. (Put the generator after the interface in the scene, so that this comes second.)
  void OnStart() override;
  /// Starts another lane task while the end of the lane is within reach of the watched node.
  void OnLateUpdate() override;

 private:
  void createHero();
  void createPlatform(const std::string& name);
  /// Lays platforms, one a frame, until it reaches a bound of the band (where it lays one more, back toward the
  /// middle) or the laying limit.
  platform::Task createPlatforms();

  const std::string LOG = "LevelCreator";
  int worldVisibleDistance = WORLD_STEP;
  int positionX = 0;
  int positionY = 18;
  int positionZ = -5;
  int maxPositionX = 0;
  int minPositionX = 0;
  int stepMax = 5;
  platform::Handle<platform::Node> target;
  int maxMutates = 3;
  bool isDarkTheme = false;
  std::optional<PlatformCreator> platformCreator;
  std::optional<LaneDraws> draws_;
};
