#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class btCollisionObject;
class btDispatcher;

namespace platform {

/// Tells which pairs of collision objects began to touch in a step: those touching now that did not touch after the
/// step before. Objects are told apart by their user index, a number the physics world never gives twice, so an
/// object that leaves the world and comes back begins its touches again.
class ContactTracker {
 public:
  using Pair = std::pair<const btCollisionObject*, const btCollisionObject*>;

  /// Two objects whose closest points are at most this far apart touch.
  static constexpr float kTouchDistance = 0.01f;

  /// Reads the touching pairs from the manifolds of the step that just ran and returns those that are new, ordered
  /// by the objects' numbers.
  const std::vector<Pair>& Update(btDispatcher& dispatcher);

 private:
  struct Touch {
    std::uint64_t key;
    Pair pair;
  };

  std::vector<Touch> touching_;
  std::vector<std::uint64_t> previous_;  // keys of the pairs touching after the step before, sorted
  std::vector<Pair> begun_;
};

}  // namespace platform
