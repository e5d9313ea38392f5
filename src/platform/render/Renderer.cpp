#include "platform/render/Renderer.h"

#include "platform/render/Visibility.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace platform {

Renderer::~Renderer() {
  if (visibilitySlot_ >= 0) GetScene().GetVisibility().Remove(*this);
}

const Bounds& Renderer::WorldBounds() const {
  // Most renderers stand still: their node's kept matrix is the one the bounds were worked out from.
  const Node& node = GetNode();
  const std::uint64_t version = node.WorldMatrixVersion();
  if (!worldBoundsKnown_ || version != worldBoundsVersion_) {
    worldBoundsVersion_ = version;
    worldBounds_ = LocalBounds().Transformed(node.WorldMatrix());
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
