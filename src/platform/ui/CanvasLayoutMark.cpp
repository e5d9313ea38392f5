/*
 * Tells whether a canvas needs laying out again by comparing its size and tree stamp with the
 * recorded ones.
 */
#include "platform/ui/CanvasLayoutMark.h"

#include "platform/scene/Node.h"

namespace platform {

bool CanvasLayoutMark::Stale(const Node& canvasNode, Vec2 size) const {
  // Before the first Record and after Forget there is no size, which counts as stale.
  return !size_ || *size_ != size || canvasNode.TreeStamp() > treeStamp_;
}

void CanvasLayoutMark::Record(Vec2 size) {
  size_ = size;
  treeStamp_ = Node::LatestTreeStamp();
}

}  // namespace platform
