#include "platform/render/BoundsTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

#include "platform/render/Frustum.h"

namespace platform {
namespace {

// How much larger than asked a leaf is kept, as a share of the box's largest half-size: a box that moves less than
// that stays in its leaf.
constexpr float kSlack = 0.25f;
constexpr float kLeastSlack = 0.05f;
// A rebuild splits the leaves at the median until a group is this small, then pairs a group's leaves bottom-up. That
// pairing looks at every pair for each merge, so its cost grows with the cube of the group: Bullet's own default of 128
// made one rebuild of 200 leaves cost as much as 500 frames of the lane.
constexpr int kBottomUpGroup = 8;

btDbvtVolume VolumeOf(const Bounds& bounds) {
  return btDbvtVolume::FromMM(btVector3(bounds.min.x, bounds.min.y, bounds.min.z),
                              btVector3(bounds.max.x, bounds.max.y, bounds.max.z));
}

Bounds BoundsOf(const btDbvtVolume& volume) {
  const btVector3& min = volume.Mins();
  const btVector3& max = volume.Maxs();
  return {{min.x(), min.y(), min.z()}, {max.x(), max.y(), max.z()}};
}

float SlackOf(const Bounds& bounds) {
  const glm::vec3 extents = bounds.Extents();
  return std::max(kLeastSlack, kSlack * std::max({extents.x, extents.y, extents.z}));
}

}  // namespace

BoundsTree::BoundsTree() : tree_(std::make_unique<btDbvt>()) {}

BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf BoundsTree::Insert(const Bounds& bounds, void* object) {
  btDbvtVolume volume = VolumeOf(bounds);
  volume.Expand(btVector3(1, 1, 1) * SlackOf(bounds));
  ++insertsSinceBuilt_;
  return tree_->insert(volume, object);
}

void BoundsTree::Update(Leaf leaf, const Bounds& bounds) {
  btDbvtVolume volume = VolumeOf(bounds);
  // Leaves the tree alone while the kept box still holds the new one.
  tree_->update(leaf, volume, SlackOf(bounds));
}

void BoundsTree::Remove(Leaf leaf) { tree_->remove(leaf); }

void BoundsTree::Rebalance() {
  if (insertsSinceBuilt_ * 4 > tree_->m_leaves) {
    tree_->optimizeTopDown(kBottomUpGroup);
    insertsSinceBuilt_ = 0;
  } else {
    tree_->optimizeIncremental(1);
  }
}

void BoundsTree::Query(const Frustum& frustum, std::vector<Found>& found) {
  Collect([&frustum](const btDbvtVolume& volume) { return frustum.Classify(BoundsOf(volume)); },
          [&found](void* object, bool inside) { found.push_back({object, inside}); });
}

void BoundsTree::Query(const Bounds& box, std::vector<void*>& objects) {
  const btDbvtVolume wanted = VolumeOf(box);
  Collect([&wanted](const btDbvtVolume& volume) {
    return Intersect(volume, wanted) ? Frustum::Overlap::kPartly : Frustum::Overlap::kOutside;
  }, [&objects](void* object, bool) { objects.push_back(object); });
}

template <class Test, class Take>
void BoundsTree::Collect(Test&& test, Take&& take) {
  if (!tree_->m_root) return;
  stack_.assign(1, {tree_->m_root, false});
  while (!stack_.empty()) {
    const Pending pending = stack_.back();
    stack_.pop_back();
    const Frustum::Overlap overlap = pending.inside ? Frustum::Overlap::kInside : test(pending.node->volume);
    if (overlap == Frustum::Overlap::kOutside) continue;
    const bool inside = overlap == Frustum::Overlap::kInside;
    if (pending.node->isleaf()) {
      take(pending.node->data, inside);
    } else {
      stack_.push_back({pending.node->childs[0], inside});
      stack_.push_back({pending.node->childs[1], inside});
    }
  }
}

}  // namespace platform
