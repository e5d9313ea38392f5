#include "platform/render/Visibility.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

bool IsLive(const Component& component) { return component.Enabled() && component.GetNode().ActiveInHierarchy(); }

const Bounds& OwnBox(const void* renderer) { return static_cast<const Renderer*>(renderer)->WorldBounds(); }

}  // namespace

void Visibility::Update(Scene& scene) {
  frustums_.clear();
  std::size_t live = 0;
  for (Camera* camera : cameras_) {
    if (!IsLive(*camera)) continue;
    frustums_.push_back(camera->ViewFrustum());
    if (views_.size() == live) views_.emplace_back();
    views_[live].camera = camera;
    views_[live++].renderers.clear();
  }
  views_.resize(live);
  viewsFilled_ = false;
  ++pass_;
  const std::uint64_t joinedBefore = joined_;  // renderers that join from here wait for the next pass
  TakeMoves(scene);
  tree_.Rebalance();
  // A renderer in view may leave it in any way, near a camera or not. Those in view go first, in joining order as
  // the last pass left them, and the few that come into view are sorted in among them.
  candidates_.clear();
  for (int slot : visible_) {
    // Not a renderer that has since taken the place of one that was in view: it comes in as a newcomer.
    if (entries_[slot].renderer && entries_[slot].renderer->visible_) TakeUp(slot);
  }
  visible_.clear();
  const auto before = static_cast<std::ptrdiff_t>(candidates_.size());
  FindInViews(0);
  SortInNewcomers(before);

  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    const int slot = candidates_[i];
    Renderer* renderer = entries_[slot].renderer;
    if (!renderer || entries_[slot].order >= joinedBefore) continue;
    bool seen = false;
    if (IsLive(*renderer)) seen = entries_[slot].inView == pass_ || InAView(renderer->WorldBounds());
    if (seen) visible_.push_back(slot);
    if (seen != renderer->visible_) {
      renderer->visible_ = seen;
      Notify(*renderer);
      FindMovedIntoView(scene, i);
    }
  }
}

bool Visibility::InAView(const Bounds& bounds) const {
  return std::any_of(frustums_.begin(), frustums_.end(),
                     [&](const Frustum& frustum) { return frustum.Intersects(bounds); });
}

void Visibility::TakeMoves(Scene& scene) {
  scene.Moves().Take(MoveLog::kVisibility, [this](Node& moved) {
    moved.Visit([this](Node& node) {
      for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        auto* renderer = node.ComponentAt(i).As<Renderer>();
        if (renderer && renderer->visibilitySlot_ >= 0) Refit(renderer->visibilitySlot_);
      }
    });
  });
  // A slot may have been emptied since it was listed, or be listed twice after reuse; a second
  // refit only repeats the first.
  for (int slot : changedBounds_) {
    if (entries_[slot].renderer) Refit(slot);
  }
  changedBounds_.clear();
}

void Visibility::Refit(int slot) {
  Entry& entry = entries_[slot];
  const Renderer& renderer = *entry.renderer;
  const bool placed = renderer.worldBoundsKnown_;
  const glm::vec3 before = renderer.worldBounds_.Center();
  const Bounds& bounds = renderer.WorldBounds();
  if (entry.leaf) {
    tree_.Update(entry.leaf, bounds, placed ? bounds.Center() - before : glm::vec3(0));
  } else {
    entry.leaf = tree_.Insert(bounds, entry.renderer);
  }
  entry.boundsChanged = false;
  entry.inView = 0;
}

void Visibility::FindInViews(std::uint64_t after) {
  found_.clear();
  for (const Frustum& frustum : frustums_) tree_.Query(frustum, &OwnBox, found_);
  for (const void* found : found_) {
    const int slot = static_cast<const Renderer*>(found)->visibilitySlot_;
    if (entries_[slot].order < after) continue;
    TakeUp(slot);
    entries_[slot].inView = pass_;
  }
}

void Visibility::SortInNewcomers(std::ptrdiff_t from) {
  const auto byJoining = [this](int a, int b) { return entries_[a].order < entries_[b].order; };
  const auto newcomers = candidates_.begin() + from;
  if (newcomers == candidates_.end()) return;
  std::sort(newcomers, candidates_.end(), byJoining);
  std::inplace_merge(candidates_.begin(), newcomers, candidates_.end(), byJoining);
}

void Visibility::TakeUp(int slot) {
  Entry& entry = entries_[slot];
  if (!entry.renderer || entry.pass == pass_) return;
  entry.pass = pass_;
  candidates_.push_back(slot);
}

void Visibility::FindMovedIntoView(Scene& scene, std::size_t tested) {
  if (scene.Moves().Empty(MoveLog::kVisibility) && changedBounds_.empty()) return;
  TakeMoves(scene);
  const auto before = static_cast<std::ptrdiff_t>(candidates_.size());
  FindInViews(entries_[candidates_[tested]].order + 1);
  // Those still to come were in order.
  SortInNewcomers(before);
}

const std::vector<Visibility::CameraView>& Visibility::Views() {
  if (!viewsFilled_) FillViews();
  return views_;
}

void Visibility::FillViews() {
  viewsFilled_ = true;
  for (const int slot : visible_) {
    Renderer* renderer = entries_[slot].renderer;
    if (!renderer || !renderer->visible_) continue;  // gone since, or a newcomer in a place set free
    if (views_.size() == 1) {
      views_.front().renderers.push_back(renderer);
      continue;
    }
    const Bounds& bounds = renderer->WorldBounds();
    for (std::size_t i = 0; i < views_.size(); ++i) {
      if (frustums_[i].Intersects(bounds)) views_[i].renderers.push_back(renderer);
    }
  }
}

void Visibility::Notify(Renderer& renderer) {
  // This and the node are fetched first, so the loop does not read the renderer again once
  // callbacks have begun.
  const bool visible = renderer.visible_;
  Node& node = renderer.GetNode();
  // By index, up to the count at the start: a callback may add components to the node, and those are not told.
  const std::size_t count = node.ComponentCount();
  for (std::size_t i = 0; i < count; ++i) {
    Component& component = node.ComponentAt(i);
    if (!component.Enabled()) continue;
    if (visible) {
      component.OnBecameVisible();
    } else {
      component.OnBecameInvisible();
    }
  }
}

void Visibility::Add(Renderer& renderer) {
  int slot;
  // A freed slot is used first, but the order still comes from the growing joined_, so a newcomer
  // in an old slot sorts last.
  if (freeSlots_.empty()) {
    slot = static_cast<int>(entries_.size());
    entries_.emplace_back();
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  // Its box is taken up at the next pass: a renderer may still be setting up what its box depends on.
  entries_[slot] = {.renderer = &renderer, .order = joined_++, .boundsChanged = true};
  changedBounds_.push_back(slot);
  renderer.visibilitySlot_ = slot;
}

void Visibility::Remove(Renderer& renderer) {
  const int slot = renderer.visibilitySlot_;
  if (slot < 0) return;
  if (entries_[slot].leaf) tree_.Remove(entries_[slot].leaf);
  if (viewsFilled_ && renderer.visible_) {
    for (CameraView& view : views_) std::erase(view.renderers, &renderer);
  }
  entries_[slot] = {};
  freeSlots_.push_back(slot);
  renderer.visibilitySlot_ = -1;
}

void Visibility::BoundsChanged(Renderer& renderer) {
  Entry& entry = entries_[renderer.visibilitySlot_];
  // Listed once until Refit clears the mark, however often the box changes in between.
  if (entry.boundsChanged) return;
  entry.boundsChanged = true;
  changedBounds_.push_back(renderer.visibilitySlot_);
}

void Visibility::Add(Camera& camera) { cameras_.push_back(&camera); }

void Visibility::Remove(Camera& camera) {
  std::erase(cameras_, &camera);
  for (std::size_t i = 0; i < views_.size(); ++i) {
    if (views_[i].camera != &camera) continue;
    views_.erase(views_.begin() + static_cast<std::ptrdiff_t>(i));
    frustums_.erase(frustums_.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

}  // namespace platform
