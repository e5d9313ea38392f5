#include "platform/geometry/BoundsTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <glm/common.hpp>

#include "platform/geometry/Frustum.h"

namespace platform {
namespace {

// How much larger than asked a leaf is kept, as a share of the box's largest half-size: a box that moves less than
// that stays in its leaf.
constexpr float kSlack = 0.25f;
constexpr float kLeastSlack = 0.05f;
// A leaf that has to grow as its box moves is kept room for this many more moves of the same length ahead, up to
// this many times its largest half-size.
constexpr float kMovesAhead = 8;
constexpr float kMostAhead = 8;
// A rebuild splits the leaves at the median until a group is this small, then pairs a group's leaves bottom-up. That
// pairing looks at every pair for each merge, so its cost grows with the cube of the group: Bullet's own default of 128
// made one rebuild of 200 leaves cost as much as 500 frames of the lane.
constexpr int kBottomUpGroup = 8;

btDbvtVolume VolumeOf(const Bounds& bounds) {
  return btDbvtVolume::FromMM(btVector3(bounds.min.x, bounds.min.y, bounds.min.z),
                              btVector3(bounds.max.x, bounds.max.y, bounds.max.z));
}

float SlackOf(const Bounds& bounds) {
  const glm::vec3 extents = bounds.Extents();
  return std::max(kLeastSlack, kSlack * std::max({extents.x, extents.y, extents.z}));
}

btDbvtVolume WithSlack(const Bounds& bounds) {
  btDbvtVolume volume = VolumeOf(bounds);
  volume.Expand(btVector3(1, 1, 1) * SlackOf(bounds));
  return volume;
}

// Nodes made as Bullet makes its own, so that the tree frees those it is given as its own.
btDbvtNode* NewNode(const btDbvtVolume& volume) {
  auto* node = new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode();
  node->volume = volume;
  node->parent = nullptr;
  node->childs[0] = node->childs[1] = nullptr;
  return node;
}

void FreeNode(btDbvtNode* node) { btAlignedFree(node); }

/// A node over `a` and `b`.
btDbvtNode* Join(btDbvtNode* a, btDbvtNode* b) {
  btDbvtVolume both;
  Merge(a->volume, b->volume, both);
  btDbvtNode* parent = NewNode(both);
  parent->childs[0] = a;
  parent->childs[1] = b;
  a->parent = b->parent = parent;
  return parent;
}

/// One subtree over all the nodes, neighbours in the list paired level by level: as deep as the log of their count.
btDbvtNode* JoinAll(std::vector<btDbvtNode*> level) {
  while (level.size() > 1) {
    std::size_t joined = 0;
    for (std::size_t i = 0; i < level.size(); i += 2) {
      level[joined++] = i + 1 < level.size() ? Join(level[i], level[i + 1]) : level[i];
    }
    level.resize(joined);
  }
  return level.front();
}

}  // namespace

BoundsTree::BoundsTree() : tree_(std::make_unique<btDbvt>()) {}

BoundsTree::~BoundsTree() {
  for (btDbvtNode* leaf : waiting_) FreeNode(leaf);
}

BoundsTree::Leaf BoundsTree::Insert(const Bounds& bounds, void* object) {
  btDbvtNode* leaf = NewNode(WithSlack(bounds));
  leaf->data = object;
  waiting_.push_back(leaf);
  return leaf;
}

void BoundsTree::Update(Leaf leaf, const Bounds& bounds, glm::vec3 motion) {
  btDbvtVolume volume = VolumeOf(bounds);
  if (leaf->volume.Contain(volume)) return;
  const glm::vec3 extents = bounds.Extents();
  const float most = kMostAhead * std::max({extents.x, extents.y, extents.z});
  const glm::vec3 ahead = glm::clamp(motion * kMovesAhead, glm::vec3(-most), glm::vec3(most));
  const bool waiting = !leaf->parent && leaf != tree_->m_root;
  if (waiting) {
    leaf->volume = WithSlack(bounds);
    leaf->volume.SignedExpand(btVector3(ahead.x, ahead.y, ahead.z));
    return;
  }
  tree_->update(leaf, volume, btVector3(ahead.x, ahead.y, ahead.z), SlackOf(bounds));
  changedSinceRebalance_ = true;
}

void BoundsTree::Remove(Leaf leaf) {
  const bool waiting = !leaf->parent && leaf != tree_->m_root;
  if (!waiting) {
    tree_->remove(leaf);
    changedSinceRebalance_ = true;
    return;
  }
  leaf->data = nullptr;  // freed when the waiting leaves are taken in, with no search for it now
}

void BoundsTree::TakeInWaiting() {
  if (waiting_.empty()) return;
  std::erase_if(waiting_, [](btDbvtNode* leaf) {
    if (leaf->data) return false;
    FreeNode(leaf);
    return true;
  });
  if (waiting_.empty()) return;
  const int count = static_cast<int>(waiting_.size());
  changedSinceRebalance_ = true;
  if (count * 4 > tree_->m_leaves + count) {
    // Many at once: hung under the root as they stand, then the whole tree built anew, in a time that grows with
    // the count of leaves times its log.
    btDbvtNode* subtree = JoinAll(waiting_);
    tree_->m_root = tree_->m_root ? Join(tree_->m_root, subtree) : subtree;
    tree_->m_leaves += count;
    tree_->optimizeTopDown(kBottomUpGroup);
    insertsSinceBuilt_ = 0;
  } else {
    // A few: as one subtree (they mostly came together, as a block is laid), put where Bullet would put a leaf.
    TakeIn(JoinAll(waiting_));
    tree_->m_leaves += count;
    insertsSinceBuilt_ += count;
  }
  waiting_.clear();
}

void BoundsTree::TakeIn(btDbvtNode* subtree) {
  if (!tree_->m_root) {
    tree_->m_root = subtree;
    return;
  }
  // Hung beside the root, then moved by Bullet's own update to the place its insert would have found.
  tree_->m_root = Join(tree_->m_root, subtree);
  btDbvtVolume volume = subtree->volume;
  tree_->update(subtree, volume);
}

void BoundsTree::Rebalance() {
  TakeInWaiting();
  if (insertsSinceBuilt_ * 4 > tree_->m_leaves) {
    tree_->optimizeTopDown(kBottomUpGroup);
    insertsSinceBuilt_ = 0;
  } else if (changedSinceRebalance_) {
    tree_->optimizeIncremental(1);
  }
  changedSinceRebalance_ = false;
}

int BoundsTree::Depth() {
  TakeInWaiting();
  if (!tree_->m_root) return 0;
  int deepest = 0;
  std::vector<std::pair<const btDbvtNode*, int>> pending{{tree_->m_root, 1}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    deepest = std::max(deepest, depth);
    if (node->isinternal()) {
      pending.push_back({node->childs[0], depth + 1});
      pending.push_back({node->childs[1], depth + 1});
    }
  }
  return deepest;
}

void BoundsTree::Query(const Frustum& frustum, BoxOf boxOf, std::vector<void*>& found) {
  TakeInWaiting();
  Collect(
      [&frustum, boxOf](const btDbvtNode& node, Frustum::Settled& settled) {
        // A leaf's own box is all that matters of it, and no larger than its kept box.
        if (node.isleaf()) return frustum.Classify(boxOf(node.data), settled);
        return frustum.Classify(node.volume.Mins().m_floats, node.volume.Maxs().m_floats, settled);
      },
      found);
}

void BoundsTree::Query(const Bounds& box, std::vector<void*>& objects) {
  TakeInWaiting();
  const btDbvtVolume wanted = VolumeOf(box);
  Collect(
      [&wanted](const btDbvtNode& node, Frustum::Settled&) {
        return Intersect(node.volume, wanted) ? Frustum::Overlap::kPartly : Frustum::Overlap::kOutside;
      },
      objects);
}

template <class Test>
void BoundsTree::Collect(Test&& test, std::vector<void*>& found) {
  if (!tree_->m_root) return;
  stack_.assign(1, {tree_->m_root, Frustum::kNoneSettled});
  while (!stack_.empty()) {
    Pending pending = stack_.back();
    stack_.pop_back();
    const Frustum::Overlap overlap = test(*pending.node, pending.settled);
    if (overlap == Frustum::Overlap::kOutside) continue;
    if (overlap == Frustum::Overlap::kInside || pending.node->isleaf()) {
      TakeAll(pending.node, found);
    } else {
      stack_.push_back({pending.node->childs[0], pending.settled});
      stack_.push_back({pending.node->childs[1], pending.settled});
    }
  }
}

void BoundsTree::TakeAll(const btDbvtNode* node, std::vector<void*>& found) {
  for (; node->isinternal(); node = node->childs[1]) TakeAll(node->childs[0], found);
  found.push_back(node->data);
}

}  // namespace platform
