#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace platform {

/// The started components that override one per-frame hook, in start order. Removal leaves a hole that the next
/// pass closes, so a component can go away in the middle of a pass.
class HookList {
 public:
  explicit HookList(int slot) : slot_(slot) {}

  void Add(Component& component);
  void Remove(Component& component);
  std::size_t Size() const { return items_.size(); }

  /// Calls `call` on every component whose node is active in the scene and which is enabled.
  template <class F>
  void ForEach(F&& call) {
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* component = items_[i];
      if (component && component->enabled_ && IsActive(*component)) call(*component);
    }
    if (holes_) Compact();
  }

 private:
  static bool IsActive(const Component& component);
  void Compact();

  int slot_;
  std::vector<Component*> items_;
  bool holes_ = false;
};

}  // namespace platform
