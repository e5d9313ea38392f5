/*
 * Each node carries its index in each reader's list, negative when unlisted, so noting it twice or
 * forgetting it needs no search.
 */
#include "platform/scene/MoveLog.h"

#include "platform/scene/Node.h"

namespace platform {

void MoveLog::Note(Node& node) {
  for (int reader = 0; reader < kReaders; ++reader) {
    std::int32_t& slot = node.moveLogSlots_[reader];
    if (slot >= 0) continue;
    slot = static_cast<std::int32_t>(listed_[reader].size());
    listed_[reader].push_back(&node);
  }
}

void MoveLog::Forget(Node& node) {
  for (int reader = 0; reader < kReaders; ++reader) {
    std::int32_t& slot = node.moveLogSlots_[reader];
    if (slot < 0) continue;
    listed_[reader][slot] = nullptr;
    slot = -1;
  }
}

// Runs before the visits, so that a node noted during one gets a fresh entry.
void MoveLog::Unlist(const std::vector<Node*>& nodes, Reader reader) {
  for (Node* node : nodes) {
    if (node) node->moveLogSlots_[reader] = -1;
  }
}

}  // namespace platform
