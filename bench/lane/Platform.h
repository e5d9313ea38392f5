#pragma once

#include "platform/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace lane {

class Track;

/// One platform of the lane: drops toward its resting place every frame, and keeps checking once it is there, as a
/// per-frame component does. Tells the track when it comes into view and when it leaves it.
class Platform : public platform::Component {
 public:
  static constexpr float kDropSpeed = 30;  // units per second

  explicit Platform(platform::Handle<Track> track) : track_(std::move(track)) {}

  /// The slot of the zig-zag the platform stands for.
  int Slot() const { return slot_; }
  /// Moves the platform to `slot`, `dropHeight` above where it comes to rest.
  void Place(int slot, float dropHeight);
  bool OnScreen() const { return onScreen_; }

  void OnUpdate() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

 private:
  platform::Handle<Track> track_;
  platform::Vec3 target_;
  int slot_ = 0;
  bool onScreen_ = false;
};

}  // namespace lane
