#include "platform/render/Renderer.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

bool MovedSince(const Node& node, std::uint64_t stamp) {
  for (const Node* each = &node; each; each = each->Parent()) {
    if (each->TransformStamp() > stamp) return true;
  }
  return false;
}

}  // namespace

Renderer::~Renderer() {
  if (visibilitySlot_ >= 0) GetScene().GetVisibility().Remove(*this);
}

const Bounds& Renderer::WorldBounds() const {
  // Most renderers stand still, and the stamps up the tree tell so for much less than the world matrix costs.
  if (!worldBoundsKnown_ || MovedSince(GetNode(), worldBoundsStamp_)) {
    worldBoundsStamp_ = Node::LatestTransformStamp();
    worldBounds_ = LocalBounds().Transformed(GetNode().WorldMatrix());
    worldBoundsKnown_ = true;
  }
  return worldBounds_;
}

void Renderer::LocalBoundsChanged() {
  worldBoundsKnown_ = false;
  if (visibilitySlot_ >= 0) GetScene().GetVisibility().BoundsChanged(*this);
}

void Renderer::SetMaterials(const std::vector<std::shared_ptr<Material>>& materials) {
  // Built aside, as `materials` may be this renderer's own list.
  std::vector<std::shared_ptr<Material>> copies;
  copies.reserve(materials.size());
  for (const auto& material : materials) copies.push_back(material ? std::make_shared<Material>(*material) : nullptr);
  materials_ = std::move(copies);
}

void Renderer::OnCreate() { GetScene().GetVisibility().Add(*this); }

}  // namespace platform
