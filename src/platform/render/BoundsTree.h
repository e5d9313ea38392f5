#pragma once

#include <memory>
#include <vector>

#include "platform/render/Bounds.h"

class btDbvt;
struct btDbvtNode;

namespace platform {

class Frustum;

/// Boxes with a number each, in a tree of nested boxes (Bullet's dynamic bounding volume tree), so that finding the
/// boxes in a camera's view costs about as much as there are boxes near it, not as many as there are. Each box is
/// kept a little larger than asked, so that one that moves a little costs nothing.
class BoundsTree {
 public:
  using Leaf = btDbvtNode*;

  BoundsTree();
  ~BoundsTree();
  BoundsTree(const BoundsTree&) = delete;
  BoundsTree& operator=(const BoundsTree&) = delete;

  Leaf Insert(const Bounds& bounds, int key);
  /// Makes the leaf hold at least `bounds`.
  void Update(Leaf leaf, const Bounds& bounds);
  void Remove(Leaf leaf);

  /// Appends to `keys` the keys of the leaves whose kept boxes may be in the frustum (a superset of the boxes that
  /// are), in no particular order.
  void Query(const Frustum& frustum, std::vector<int>& keys);

 private:
  std::unique_ptr<btDbvt> tree_;
  std::vector<const btDbvtNode*> stack_;  // the query's nodes still to look at; kept to reuse its storage
};

}  // namespace platform
