/*
 * Connects a mesh renderer's file fields to its materials, loaded on creation, and to the local
 * box its world bounds are worked out from.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/MaterialLibrary.h"
#include "platform/scene/SceneHost.h"

namespace platform {

// Matching is exact, so "Box" gives nullopt just as a number does.
std::optional<MeshKind> FieldCodec<MeshKind>::Read(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string name = value.get<std::string>();
  if (name == "box") return MeshKind::kBox;
  if (name == "roundedBox") return MeshKind::kRoundedBox;
  if (name == "sphere") return MeshKind::kSphere;
  if (name == "quad") return MeshKind::kQuad;
  return std::nullopt;
}

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
  fields.Field("Mesh", &MeshRenderer::mesh_)
      .Field("Size", &MeshRenderer::size_)
      .Field("Materials", &MeshRenderer::materialPaths_);
}

void MeshRenderer::OnCreate() {
  Renderer::OnCreate();
  std::vector<std::shared_ptr<Material>> materials;
  // A Load that throws leaves the loop before SetMaterials, so the renderer's list stays as it
  // was.
  for (const std::string& path : materialPaths_) materials.push_back(Host().GetMaterials().Load(path));
  SetMaterials(materials);
}

Bounds MeshRenderer::LocalBounds() const {
  // Size {2, 3, 4} gives a quad a box of 2 by 3 by 0.
  const float depth = mesh_ == MeshKind::kQuad ? 0 : size_.z;
  return Bounds::FromCenterSize(glm::vec3(0), {size_.x, size_.y, depth});
}

}  // namespace platform
