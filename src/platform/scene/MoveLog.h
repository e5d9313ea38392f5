#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

class Node;

/// The nodes that may stand somewhere else in the world since each engine system that follows them last looked: a
/// transform was written, the parent changed, or the node was activated or deactivated. A node is listed once for
/// each reader however often it changes; the nodes below it are not listed, as they move with it, so a reader looks
/// below every node it takes. This lets a system with thousands of still objects visit only those that moved.
class MoveLog {
 public:
  enum Reader : std::uint8_t { kVisibility, kPhysics, kReaders };

  /// Lists `node` for every reader that does not have it yet.
  void Note(Node& node);
  /// Takes a node that is going out of every list.
  void Forget(Node& node);

  bool Empty(Reader reader) const { return listed_[reader].empty(); }
  /// Calls `visit` on every node listed for `reader` and empties its list; nodes noted while visiting wait for the
  /// next take. A visit must not destroy nodes.
  template <class F>
  void Take(Reader reader, F&& visit) {
    std::vector<Node*>& list = listed_[reader];
    if (list.empty()) return;
    taking_.swap(list);
    Unlist(taking_, reader);
    for (Node* node : taking_) {
      if (node) visit(*node);
    }
    taking_.clear();
  }

 private:
  static void Unlist(const std::vector<Node*>& nodes, Reader reader);

  std::array<std::vector<Node*>, kReaders> listed_;  // a forgotten node leaves a hole until its reader's next take
  std::vector<Node*> taking_;                        // the list being taken; kept to reuse its storage
};

}  // namespace platform
