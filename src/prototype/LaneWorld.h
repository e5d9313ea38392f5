#pragma once

#include "core/WorldController.h"
#include "platform/Vec3.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Handle.h"

class CameraController;
class IGameInterface;
class LevelCreator;
class Platform;

/// The world builder of the prototype scene, where the lane is laid by `LevelCreator`: it counts every landing as
/// the score, speeds the camera up every 20 of them, keeps the last platform landed on and continues from it. The
/// lane has no save platforms, so a save does nothing.
class LaneWorld : public WorldController {
 public:
  /// Landings between two speed-ups of the camera.
  static constexpr int kPlatformsPerSpeedUp = 20;

  static void Describe(platform::Fields<LaneWorld>& fields);
  /// A continue reaches the hero and the settings through Main.
  static void Needs(platform::ComponentNeeds& needs);

  void SaveProgress() override {}
  int GetScore() override;
  void UpdateScore(Platform* platform) override;
  void RestoreLastPosition(bool isWatchedVideo) override;

 private:
  platform::Handle<CameraController> cameraController;
  platform::Handle<IGameInterface> gameInterface;
  platform::Handle<LevelCreator> lane_;
  platform::Handle<Platform> lastPlatform;
  platform::Vec3 lastPosition;
  int score = -1;  // the first landing, on the start platform, counts 0
};
