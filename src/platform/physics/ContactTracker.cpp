/*
 * Reduces the manifolds Bullet holds after a step to one sorted key per touching pair, and returns
 * the pairs whose key the previous call did not have. Each call replaces the remembered keys and
 * the returned list.
 */
#include "platform/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace platform {
namespace {

bool Touches(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    // A manifold can exist while its objects are still apart, so one near enough point is
    // required.
    if (manifold.getContactPoint(i).getDistance() <= ContactTracker::kTouchDistance) return true;
  }
  return false;
}

}  // namespace

const std::vector<ContactTracker::Pair>& ContactTracker::Update(btDispatcher& dispatcher) {
  touching_.clear();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    if (!Touches(manifold)) continue;
    const btCollisionObject* a = manifold.getBody0();
    const btCollisionObject* b = manifold.getBody1();
    // Bullet may report a pair either way round: indices 7 and 2 become (2, 7), with 2 in the
    // key's upper half and 7 in the lower.
    if (a->getUserIndex() > b->getUserIndex()) std::swap(a, b);
    const auto key =
        static_cast<std::uint64_t>(a->getUserIndex()) << 32 | static_cast<std::uint32_t>(b->getUserIndex());
    touching_.push_back({key, {a, b}});
  }
  // A body with several shapes has a manifold per shape.
  std::sort(touching_.begin(), touching_.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
  touching_.erase(
      std::unique(touching_.begin(), touching_.end(), [](const Touch& x, const Touch& y) { return x.key == y.key; }),
      touching_.end());

  begun_.clear();
  for (const Touch& touch : touching_) {
    if (!std::binary_search(previous_.begin(), previous_.end(), touch.key)) begun_.push_back(touch.pair);
  }
  // Filled in key order, which the next call's binary search needs.
  previous_.clear();
  for (const Touch& touch : touching_) previous_.push_back(touch.key);
  return begun_;
}

}  // namespace platform
