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
///
/// Inserted leaves wait outside the tree until the next Rebalance() or query takes them in: a few are put in one by
/// one, and many (a scene's first frame, a level laid at once) make the tree be built anew in one go. Putting a long
/// row of boxes in one by one, as a lane is laid, would grow a branch as long as the row, and every insert walks it.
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
  /// Takes in the waiting leaves and keeps the tree shallow, as leaves inserted one after another along a line would
  /// make it a list: rebuilt after many inserts, a little better each call otherwise. Once a pass.
  void Rebalance();
  /// The most nodes on a path from the root to a leaf, the waiting leaves taken in first: how well the tree is kept.
  int Depth();

  struct Found {
    void* object;
    bool inside;  // its kept box, and so its own, lies wholly in the frustum
  };

  /// Appends to `found` those whose kept boxes may be in the frustum (a superset of those whose boxes are), in no
  /// particular order.
  void Query(const Frustum& frustum, std::vector<Found>& found);
  /// Appends to `objects` those whose kept boxes overlap `box`, in no particular order.
  void Query(const Bounds& box, std::vector<void*>& objects);

 private:
  struct Pending {
    const btDbvtNode* node;
    bool inside;  // its box is known to lie wholly in what is asked for, so its leaves are taken untested
  };

  /// Puts the waiting leaves into the tree, in one go when they are many.
  void TakeInWaiting();
  /// Puts a subtree of waiting leaves into the tree where Bullet would have put a leaf of its box.
  void TakeIn(btDbvtNode* subtree);

  std::unique_ptr<btDbvt> tree_;
  std::vector<btDbvtNode*> waiting_;  // inserted leaves not yet in the tree (no parent, not the root); removed: no object
  int insertsSinceBuilt_ = 0;
  /// Calls `take(object, inside)` for each leaf that `test` does not find outside.
  template <class Test, class Take>
  void Collect(Test&& test, Take&& take);

  std::vector<Pending> stack_;  // the query's nodes still to look at; kept to reuse its storage
};

}  // namespace platform
