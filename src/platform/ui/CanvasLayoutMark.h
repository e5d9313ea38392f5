#pragma once

#include <cstdint>
#include <optional>

#include "platform/ui/UiGeometry.h"

namespace platform {

class Node;

/// What a canvas was last laid out for: its size in canvas units and the tree's stamp then. Laying it out again
/// gives the same sizes unless the screen, the scale factor or the tree below it has changed since.
class CanvasLayoutMark {
 public:
  /// True when `canvasNode`'s tree of `size` may lay out to other sizes than at the last Record.
  bool Stale(const Node& canvasNode, Vec2 size) const;
  /// Called as a layout starts: a change the layout's own size reports make shows at the next check.
  void Record(Vec2 size);
  /// The canvas's tree was laid out as part of another canvas, so what is recorded no longer holds.
  void Forget() { size_.reset(); }

 private:
  std::optional<Vec2> size_;
  std::uint64_t treeStamp_ = 0;
};

}  // namespace platform
