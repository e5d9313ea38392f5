/*
 * Lays the platforms once, then reuses them as a ring. Each landing reported by the hero moves
 * platforms left behind to new slots at the far end, and the physics step catches a hero that
 * fell.
 */
#include "lane/Track.h"

#include "lane/Platform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"

namespace lane {

platform::Vec3 Track::SlotPosition(int slot) { return {slot % 2 == 0 ? kZig : -kZig, 0, kSpacing * slot}; }

void Track::Lay(int count, platform::RigidBody& hero) {
  hero_ = &hero;
  const platform::Vec3 size{5, 1, 5};
  platform::Node& platforms = GetNode().AddChild("Platforms");
  ring_.reserve(count);
  for (int slot = 0; slot < count; ++slot) {
    platform::Node& node = platforms.AddChild("Platform");
    // Placed before its collider is made, so that no two platforms ever share the origin in the broadphase.
    node.SetLocalPosition(SlotPosition(slot));
    node.AddComponent<platform::BoxCollider>().SetSize(size);
    node.AddComponent<platform::MeshRenderer>().SetSize(size);
    Platform& platform = node.AddComponent<Platform>(platform::Handle<Track>(this));
    platform.Place(slot, 0);
    ring_.emplace_back(&platform);
  }
  nextSlot_ = count;
}

void Track::OnLanding(const Platform& platform) {
  ++tally_.landings;
  lastSlot_ = platform.Slot();
  // Slots rise from the head on, so the loop can stop at the first one near enough. With 200
  // platforms, landing on slot 2 turns slot 0 into slot 200 and stops at slot 1.
  while (ring_[head_]->Slot() < platform.Slot() - kKeepBehind) {
    ring_[head_]->Place(nextSlot_++, kDropHeight);
    ++tally_.recycled;
    head_ = (head_ + 1) % ring_.size();
  }
}

void Track::OnPhysicsStep() {
  platform::Node& hero = hero_->GetNode();
  if (hero.Position().y >= kFallY) return;
  ++tally_.falls;
  // Before any landing lastSlot_ is -1, so the hero returns above slot 0.
  hero.SetPosition(SlotPosition(lastSlot_ + 1) + platform::Vec3{0, 3, 0});
  hero_->SetVelocity({});
}

int Track::OnScreenCount() const {
  int count = 0;
  for (const auto& platform : ring_) count += platform->OnScreen() ? 1 : 0;
  return count;
}

}  // namespace lane
