/*
 * Turns a touch on a platform into the next hop: recentre, relaunch, then report the landing to
 * the track.
 */
#include "lane/Hero.h"

#include "lane/Platform.h"
#include "lane/Track.h"
#include "platform/scene/Node.h"

namespace lane {

void Hero::OnCreate() { body_ = GetNode().GetComponent<platform::RigidBody>(); }

void Hero::OnCollisionBegin(platform::Node& other) {
  const Platform* platform = other.GetComponent<Platform>();
  if (!platform) return;
  if (body_->Velocity().y > kRising) {
    ++track_->Counts().ignoredTouches;
    return;
  }
  const platform::Vec3 centre = other.Position();
  platform::Node& node = GetNode();
  // Taking x and z from the platform's centre keeps landing errors from adding up from hop to hop;
  // y stays as it is.
  node.SetPosition({centre.x, node.Position().y, centre.z});
  const float toward = Track::SlotPosition(platform->Slot() + 1).x > centre.x ? 1.0f : -1.0f;
  body_->SetVelocity({toward * kLaunchSideways, kLaunchUp, kLaunchSideways});
  track_->OnLanding(*platform);
}

}  // namespace lane
