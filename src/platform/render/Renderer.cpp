#include "platform/render/Renderer.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace platform {

Renderer::~Renderer() {
  if (visibilitySlot_ >= 0) GetScene().GetVisibility().Remove(*this);
}

Bounds Renderer::WorldBounds() const { return LocalBounds().Transformed(GetNode().WorldMatrix()); }

void Renderer::SetMaterials(const std::vector<std::shared_ptr<Material>>& materials) {
  // Built aside, as `materials` may be this renderer's own list.
  std::vector<std::shared_ptr<Material>> copies;
  copies.reserve(materials.size());
  for (const auto& material : materials) copies.push_back(material ? std::make_shared<Material>(*material) : nullptr);
  materials_ = std::move(copies);
}

void Renderer::OnCreate() { GetScene().GetVisibility().Add(*this); }

}  // namespace platform
