#pragma once

#include <memory>
#include <vector>

#include "platform/render/Bounds.h"

class btDbvt;
struct btDbvtNode;

namespace platform {

class Frustum;

/// Boxes, each standing for an object, in a tree of nested boxes (Bullet's dynamic bounding volume tree), so that finding the
/// boxes in a camera's view costs about as much as there are boxes near it, not as many as there are. Each box is
/// kept a little larger than asked, so that one that moves a little costs nothing.
class BoundsTree {
 public:
  using Leaf = btDbvtNode*;

  BoundsTree();
  ~BoundsTree();
  BoundsTree(const BoundsTree&) = delete;
  BoundsTree& operator=(const BoundsTree&) = delete;

  Leaf Insert(const Bounds& bounds, void* object);
  /// Makes the leaf hold at least `bounds`.
  void Update(Leaf leaf, const Bounds& bounds);
  void Remove(Leaf leaf);
  /// Keeps the tree shallow, as leaves inserted one after another along a line would make it a list: rebuilt after
  /// many inserts, a little better each call otherwise. Once a pass.
  void Rebalance();

  /// Appends to `objects` those whose kept boxes may be in the frustum (a superset of those whose boxes are), in no
  /// particular order.
  void Query(const Frustum& frustum, std::vector<void*>& objects);
  /// Appends to `objects` those whose kept boxes overlap `box`, in no particular order.
  void Query(const Bounds& box, std::vector<void*>& objects);

 private:
  std::unique_ptr<btDbvt> tree_;
  int insertsSinceBuilt_ = 0;
  template <class Test>
  void Collect(Test&& test, std::vector<void*>& objects);

  std::vector<const btDbvtNode*> stack_;  // the query's nodes still to look at; kept to reuse its storage
};

}  // namespace platform
