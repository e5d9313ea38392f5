#pragma once

#include "platform/Vec3.h"
#include "platform/scene/Component.h"

/// A decoration that turns slowly about its own axis in game time, so it stands still while the game is paused.
class Star : public platform::Component {
 public:
  /// Degrees per second of game time: a full turn every six minutes.
  static constexpr float kSpeed = 1;

  void OnCreate() override;
  void OnUpdate() override;

 private:
  platform::Vec3 axis;
  float speed = kSpeed;
};
