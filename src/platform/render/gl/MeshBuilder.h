#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/render/MeshRenderer.h"

namespace platform::gl {

/// One corner of a lit mesh.
struct MeshVertex {
  glm::vec3 position{0};
  glm::vec3 normal{0};
  glm::vec2 uv{0};       // 0 … 1 across each face, for textures
  glm::vec2 pattern{0};  // the face's own coordinates in the mesh's units, so printed patterns keep their scale
};

/// The triangles drawn with one material slot.
struct IndexRange {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

/// A procedural shape on the CPU, ready to upload. Triangles wind clockwise seen from outside (OpenGL's front face
/// in our left-handed view). `slots[i]` is drawn with material i: boxes put their top face in slot 0 and the rest
/// in slot 1, so a platform can have a printed top and plain sides; spheres and quads have one slot.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<IndexRange> slots;
  /// A quad is seen from both sides; closed shapes hide their back faces.
  bool twoSided = false;
};

/// The shape of `kind` filling a box of `size` centred on the origin (a quad lies in the xy plane facing -z).
MeshData BuildMesh(MeshKind kind, glm::vec3 size);

}  // namespace platform::gl
