#include "platform/render/Visibility.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

bool IsLive(const Component& component) { return component.Enabled() && component.GetNode().ActiveInHierarchy(); }

}  // namespace

void Visibility::Update(Scene&) {
  frustums_.clear();
  for (const Camera* camera : cameras_) {
    if (IsLive(*camera)) frustums_.push_back(camera->ViewFrustum());
  }
  // Renderers created by the callbacks join at the end and wait for the next pass.
  const std::size_t count = renderers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Renderer* renderer = renderers_[i];
    if (!renderer) continue;
    bool seen = false;
    if (IsLive(*renderer)) {
      const Bounds& bounds = renderer->WorldBounds();
      seen = std::any_of(frustums_.begin(), frustums_.end(),
                         [&](const Frustum& frustum) { return frustum.Intersects(bounds); });
    }
    if (seen != renderer->visible_) {
      renderer->visible_ = seen;
      Notify(*renderer);
    }
  }
  if (holes_) Compact();
}

void Visibility::Notify(Renderer& renderer) {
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
  renderer.visibilitySlot_ = static_cast<int>(renderers_.size());
  renderers_.push_back(&renderer);
}

void Visibility::Remove(Renderer& renderer) {
  if (renderer.visibilitySlot_ < 0) return;
  renderers_[renderer.visibilitySlot_] = nullptr;
  renderer.visibilitySlot_ = -1;
  holes_ = true;
}

void Visibility::Add(Camera& camera) { cameras_.push_back(&camera); }

void Visibility::Remove(Camera& camera) { std::erase(cameras_, &camera); }

void Visibility::Compact() {
  std::size_t kept = 0;
  for (Renderer* renderer : renderers_) {
    if (!renderer) continue;
    renderer->visibilitySlot_ = static_cast<int>(kept);
    renderers_[kept++] = renderer;
  }
  renderers_.resize(kept);
  holes_ = false;
}

}  // namespace platform
