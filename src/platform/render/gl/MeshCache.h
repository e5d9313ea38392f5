#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/MeshBuilder.h"

namespace platform::gl {

/// A mesh uploaded to the GPU.
struct GpuMesh {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  std::vector<IndexRange> slots;
  bool twoSided = false;
};

/// The procedural meshes in use, built and uploaded once for each kind and size (every platform of a size shares
/// one).
class MeshCache {
 public:
  MeshCache() = default;
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  const GpuMesh& Get(MeshKind kind, glm::vec3 size);

 private:
  std::map<std::tuple<MeshKind, float, float, float>, GpuMesh> meshes_;
};

}  // namespace platform::gl
