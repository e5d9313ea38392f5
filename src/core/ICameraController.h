#pragma once

/// What the main controller asks of the camera rig.
class ICameraController {
 public:
  virtual ~ICameraController() = default;

  /// The camera advances at this speed in RESUME; 0 stops it.
  float Speed = 0;
  /// The last speed the world builders set.
  virtual float GetLastSpeed() = 0;
};
