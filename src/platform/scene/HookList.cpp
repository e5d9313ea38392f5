/*
 * Stores each component's index in the component itself, so removal needs no search and only
 * empties the entry, which keeps the indices of a running pass valid.
 */
#include "platform/scene/HookList.h"

#include "platform/scene/Node.h"

namespace platform {

bool HookList::IsActive(const Component& component) { return component.node_->ActiveInHierarchy(); }

void HookList::Add(Component& component) {
  component.hookSlots_[slot_] = static_cast<int>(items_.size());
  items_.push_back(&component);
}

void HookList::Remove(Component& component) {
  int& slot = component.hookSlots_[slot_];
  if (slot < 0) return;
  items_[slot] = nullptr;
  slot = -1;
  holes_ = true;
}

void HookList::Compact() {
  // Order is kept: [A, null, B] becomes [A, B], and B's stored index drops from 2 to 1.
  std::size_t kept = 0;
  for (Component* component : items_) {
    if (!component) continue;
    component->hookSlots_[slot_] = static_cast<int>(kept);
    items_[kept++] = component;
  }
  items_.resize(kept);
  holes_ = false;
}

}  // namespace platform
