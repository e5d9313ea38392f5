#pragma once

#include <memory>
#include <vector>

#include "platform/geometry/Bounds.h"
#include "platform/geometry/Frustum.h"

class btDbvt;
struct btDbvtNode;

namespace platform {

/// Boxes, each standing for an object, in a tree of nested boxes (Bullet's dynamic bounding volume tree), so that
/// finding the boxes in a camera's view costs about as much as there are boxes near it, not as many as there are. Each
/// box is kept a little larger than asked, so that one that moves a little costs nothing.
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
  /// Makes the leaf hold at least `bounds`. `motion` is how far the box moved since it was last given: a leaf that
  /// must grow is kept room for a few more such moves ahead, so that a box that keeps moving changes the tree every
  /// few moves rather than at each.
  void Update(Leaf leaf, const Bounds& bounds, glm::vec3 motion);
  void Remove(Leaf leaf);
  /// Takes in the waiting leaves and keeps the tree shallow, as leaves inserted one after another along a line would
  /// make it a list: rebuilt after many inserts, a little better each call after a change otherwise. Once a pass.
  void Rebalance();
  /// The most nodes on a path from the root to a leaf, the waiting leaves taken in first: how well the tree is kept.
  int Depth();

  /// An object's own box, as it last gave it; the kept box holds it.
  using BoxOf = const Bounds& (*)(const void* object);

  /// Appends to `found` the objects whose own boxes are at least partly in the frustum, as Frustum::Classify counts
  /// them, in no particular order: those whose kept boxes lie wholly in it untested, each of the others by its own
  /// box where the kept boxes around it do not settle it.
  void Query(const Frustum& frustum, BoxOf boxOf, std::vector<void*>& found);
  /// Appends to `objects` those whose kept boxes overlap `box`, in no particular order.
  void Query(const Bounds& box, std::vector<void*>& objects);

 private:
  struct Pending {
    const btDbvtNode* node;
    Frustum::Settled settled;  // the frustum's planes its parent's box, and so its own, lies wholly in front of
  };

  /// Puts the waiting leaves into the tree, in one go when they are many.
  void TakeInWaiting();
  /// Puts a subtree of waiting leaves into the tree where Bullet would have put a leaf of its box.
  void TakeIn(btDbvtNode* subtree);

  std::unique_ptr<btDbvt> tree_;
  std::vector<btDbvtNode*>
      waiting_;  // inserted leaves not yet in the tree (no parent, not the root); removed: no object
  int insertsSinceBuilt_ = 0;
  bool changedSinceRebalance_ = false;  // a leaf came, went or was put elsewhere
  /// Appends to `found` the object of each leaf that `test(node, settled)` does not find outside, where nodes above
  /// it were found partly inside, and of every leaf below a node it finds wholly inside.
  template <class Test>
  void Collect(Test&& test, std::vector<void*>& found);
  static void TakeAll(const btDbvtNode* node, std::vector<void*>& found);

  std::vector<Pending> stack_;  // the query's nodes still to look at; kept to reuse its storage
};

}  // namespace platform
