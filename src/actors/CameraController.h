#pragma once

#include "actors/BaseObjectScene.h"
#include "core/ICameraController.h"
#include "platform/scene/ComponentRegistry.h"

/// The camera rig. During a run it advances at `Speed` whatever the hero does, so the hero must keep jumping to
/// stay in view, and eases forward to stay `distance` behind a hero that gets far ahead; while the game idles it
/// settles that far behind the hero. It keeps the current and the last set speed.
class CameraController : public BaseObjectScene, public ICameraController {
 public:
  static constexpr float SPEED_DEFAULT = 2.0f;
  static constexpr float SPEED_DELTA = 2.5f;
  static constexpr float SPEED_STEP = 2.0f;
  static constexpr float SPEED_MAX = 12.0f;

  CameraController() { Speed = SPEED_DEFAULT; }

  static void Describe(platform::Fields<CameraController>& fields);
  /// The rig moves the camera that shows the run: without one below it, nothing of the run is seen.
  static void Needs(platform::ComponentNeeds& needs);

  /// Stores the speed, at least 2 and at most 12; a speed above 12 raises the game's time scale one step instead.
  void SetSpeed(float value);
  void IncreaseSpeed() { SetSpeed(Speed + SPEED_DELTA); }
  void DecreaseSpeed() { SetSpeed(Speed - SPEED_DELTA); }
  void SetDefaultSpeed() { SetSpeed(SPEED_DEFAULT); }
  float GetLastSpeed() override { return lastSpeed; }
  /// After a continue: puts the rig `distance` behind the hero and one speed step slower.
  void RestoreCamera();
  /// Switches the audio listener on the child node "Camera".
  void SetSound(bool isSound);
  /// White background by day, the night colour by night.
  void SetBackground(bool day);

  void OnStart() override;
  void OnLateUpdate() override;

 private:
  /// Half of the way toward the point `distance` behind the hero on the rig's own line and height.
  void StepTowardHero(float heroZ);

  float lastSpeed = SPEED_DEFAULT;
  float distance = 21;
  float center = 0;
};
