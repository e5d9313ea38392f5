/*
 * Drops a platform to its slot's resting place frame by frame, and passes its visibility changes
 * to the track's tally.
 */
#include "lane/Platform.h"

#include "lane/Track.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace lane {

void Platform::Place(int slot, float dropHeight) {
  // The slot changes at once, while the node still has to fall: 20 units at 30 per second take
  // about 0.67 s.
  slot_ = slot;
  target_ = Track::SlotPosition(slot);
  GetNode().SetLocalPosition(target_ + platform::Vec3{0, dropHeight, 0});
}

void Platform::OnUpdate() {
  platform::Node& node = GetNode();
  const platform::Vec3 position = node.LocalPosition();
  if (position == target_) return;
  node.SetLocalPosition(platform::Vec3::MoveTowards(position, target_, kDropSpeed * GetScene().DeltaTime()));
}

void Platform::OnBecameVisible() {
  onScreen_ = true;
  ++track_->Counts().becameVisible;
}

void Platform::OnBecameInvisible() {
  onScreen_ = false;
  ++track_->Counts().becameInvisible;
}

}  // namespace lane
