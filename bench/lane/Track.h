#pragma once

#include <vector>

#include "platform/Vec3.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace lane {

class Platform;

/// What happened during a run.
struct Tally {
  long landings = 0;
  long falls = 0;
  long ignoredTouches = 0;  // touches while the hero was still rising: not landings
  long recycled = 0;
  long becameVisible = 0;
  long becameInvisible = 0;
};

/// The endless zig-zag: a fixed ring of platforms, the oldest moved to the far end as the hero lands further on,
/// and the hero put back on the lane should it ever miss.
class Track : public platform::Component {
 public:
  static constexpr float kSpacing = 5;      // platforms every 5 units along z
  static constexpr float kZig = 2.5f;       // x alternates +2.5 / -2.5: each hop moves 5 in x
  static constexpr float kDropHeight = 20;  // recycled platforms drop this far into place
  static constexpr int kKeepBehind = 1;     // platforms kept behind the one just landed on
  static constexpr float kFallY = -30;      // below this the hero has missed

  /// Where slot `slot` of the zig-zag rests.
  static platform::Vec3 SlotPosition(int slot);

  /// Lays `count` platforms in place under a new "Platforms" child, slots 0 to count - 1, and keeps the hero's
  /// body to put it back after a fall.
  void Lay(int count, platform::RigidBody& hero);

  /// The hero landed on `platform`: counts it and moves every platform more than kKeepBehind slots behind it to
  /// the far end, where it drops into place.
  void OnLanding(const Platform& platform);

  /// Puts the hero back above the slot after the last one landed on once it has fallen off.
  void OnPhysicsStep() override;

  Tally& Counts() { return tally_; }
  /// The platforms in view at the last visibility pass.
  int OnScreenCount() const;

 private:
  std::vector<platform::Handle<Platform>> ring_;  // the oldest slot at ring_[head_]
  std::size_t head_ = 0;
  int nextSlot_ = 0;
  int lastSlot_ = -1;
  platform::Handle<platform::RigidBody> hero_;
  Tally tally_;
};

}  // namespace lane
