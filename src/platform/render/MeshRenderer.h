#pragma once

#include <string>
#include <vector>

#include "platform/Vec3.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {

/// The procedural shapes a mesh renderer draws, centred on its node.
enum class MeshKind { kBox, kRoundedBox, kSphere, kQuad };

/// Files name a mesh kind "box", "roundedBox", "sphere" or "quad".
template <>
struct FieldCodec<MeshKind> {
  static constexpr const char* kExpected = "\"box\", \"roundedBox\", \"sphere\" or \"quad\"";
  static std::optional<MeshKind> Read(const Json& value);
};

/// Draws a procedural shape with a list of materials. Files list the materials by resource path
/// ("Materials": ["Materials/fall", "materials/hero_light"]); they are loaded when the renderer is created.
class MeshRenderer : public Renderer {
 public:
  static void Describe(Fields<MeshRenderer>& fields);

  MeshKind Mesh() const { return mesh_; }
  void SetMesh(MeshKind mesh) {
    mesh_ = mesh;
    LocalBoundsChanged();
  }
  /// Size along the node's axes; a sphere fills this box, a quad lies in the node's xy plane and ignores z.
  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size) {
    size_ = size;
    LocalBoundsChanged();
  }

  /// Joins the visibility pass and loads the listed materials; throws LoadError for a missing or broken one.
  void OnCreate() override;

 protected:
  Bounds LocalBounds() const override;

 private:
  MeshKind mesh_ = MeshKind::kBox;
  Vec3 size_{1, 1, 1};
  std::vector<std::string> materialPaths_;
};

}  // namespace platform
