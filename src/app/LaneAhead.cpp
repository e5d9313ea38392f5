/*
 * Walks the scene tree for platforms within a stretch of z and works out where each will stand
 * when the hero lands on it. Look gathers them into spots_ and then gives each its place; At
 * searches that list, so it answers from the latest Look. spots_ is rebuilt every time, while
 * movers_ carries over between calls, because a mover's destination can be worked out only while
 * it still waits.
 */
#include "app/LaneAhead.h"

#include <algorithm>
#include <cmath>

#include "actors/LandingPlatform.h"
#include "actors/PlatformMove.h"
#include "platform/scene/Node.h"
#include "world/Block.h"
#include "world/Level.h"
#include "world/World.h"

namespace app {
namespace {

/// The stretch of z a piece covers, when the node is a level or a block.
std::optional<std::pair<float, float>> PieceStretch(const platform::Node& node) {
  int count = -1;
  if (const auto* level = node.GetComponent<Level>()) count = level->CountPlatforms;
  if (const auto* block = node.GetComponent<Block>()) count = block->CountPlatforms;
  if (count < 0) return std::nullopt;
  // With a count of 10 the stretch runs from two widths before the node to eleven widths past it.
  const float start = node.Position().z;
  // Movers may wait a row beyond either end.
  return std::make_pair(start - 2 * World::PLATFORM_WIDTH,
                        start + static_cast<float>((count + 1) * World::PLATFORM_WIDTH));
}

}  // namespace

platform::Vec3 MoveEnd(const PlatformMove& mover, platform::Vec3 from) {
  const float stepX = static_cast<float>(World::PLATFORM_WIDTH * mover.stepScaleX);
  const float stepZ = static_cast<float>(World::PLATFORM_WIDTH * mover.stepScaleZ);
  if (mover.isMoveLeft) from.x -= stepX;
  if (mover.isMoveRight) from.x += stepX;
  if (mover.isMoveUp) from.z += stepZ;
  if (mover.isMoveDown) from.z -= stepZ;
  return from;
}

void LaneAhead::Look(platform::Node& root, float fromZ, float toZ, float heroZ) {
  std::erase_if(movers_, [](const Mover& mover) { return !mover.platform; });
  spots_.clear();
  Collect(root, fromZ, toZ);
  for (Spot& spot : spots_) spot.place = PlaceOf(*spot.platform, heroZ);
}

void LaneAhead::Collect(platform::Node& node, float fromZ, float toZ) {
  if (!node.ActiveInHierarchy() || node.IsDestroyed()) return;
  // Drops a whole level or block before its children are visited; a node that is neither has no
  // stretch and is walked through.
  if (const auto stretch = PieceStretch(node); stretch && (stretch->second < fromZ || stretch->first > toZ)) return;
  if (auto* platform = LandingPlatformOn(node)) {
    const float z = platform->Position().z;
    if (z >= fromZ - World::PLATFORM_WIDTH && z <= toZ + World::PLATFORM_WIDTH) spots_.push_back({platform, {}});
    return;
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) Collect(node.ChildAt(i), fromZ, toZ);
}

platform::Vec3 LaneAhead::PlaceOf(BaseObjectScene& platform, float heroZ) {
  auto* mover = platform.As<PlatformMove>();
  const platform::Vec3 now = platform.Position();
  if (!mover) return now;
  const auto known =
      std::find_if(movers_.begin(), movers_.end(), [&](const Mover& each) { return each.platform.Get() == mover; });
  // Checked before the distance, so the stored destination still holds once the mover has set off.
  if (known != movers_.end()) return known->place;
  // Still waiting: the hero sets it off once it is nearer than this.
  const float startDistance = static_cast<float>(World::PLATFORM_WIDTH * mover->distanceScaleToMove - 1);
  // Nothing is stored here, so a later Look reads the position again.
  if (now.z - heroZ < startDistance) return now;  // first seen on its way: where it stands is all there is
  const platform::Vec3 end = MoveEnd(*mover, now);
  movers_.push_back({mover, end});
  return end;
}

std::optional<LaneAhead::Spot> LaneAhead::At(float x, float z, float tolerance) const {
  for (const Spot& spot : spots_) {
    // The bounds are strict: at the default tolerance, a platform exactly 0.5 away does not match.
    if (std::abs(spot.place.x - x) < tolerance && std::abs(spot.place.z - z) < tolerance) return spot;
  }
  return std::nullopt;
}

}  // namespace app
