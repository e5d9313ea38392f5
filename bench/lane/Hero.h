#pragma once

#include "platform/physics/RigidBody.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace lane {

class Track;

/// The hero's hop: on touching a platform it is put on the platform's centre line and launched toward the next one.
/// Its node carries the rigid body, added before this component.
class Hero : public platform::Component {
 public:
  static constexpr float kLaunchSideways = 12.85f;  // along x toward the next platform, and along z
  static constexpr float kLaunchUp = 32;
  /// A touch while still rising faster than this is the contact flickering right after a launch, not a landing.
  static constexpr float kRising = 1;

  explicit Hero(platform::Handle<Track> track) : track_(std::move(track)) {}

  void OnCreate() override;
  void OnCollisionBegin(platform::Node& other) override;

 private:
  platform::Handle<Track> track_;
  platform::Handle<platform::RigidBody> body_;
};

}  // namespace lane
