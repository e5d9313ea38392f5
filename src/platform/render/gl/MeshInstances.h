#pragma once

#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/render/gl/DrawCounter.h"
#include "platform/render/gl/MeshCache.h"

namespace platform::gl {

/// What the lit shader takes for each copy of a mesh it draws.
struct MeshInstance {
  glm::mat4 model{1};
  glm::mat3 normalMatrix{1};
  glm::vec4 color{1};
  float pattern = 0;  // as the lit fragment shader's pattern numbers
};

/// Lit meshes gathered for one pass and drawn instanced: copies of a mesh's slot with the same texture are one draw,
/// whatever colour, pattern and place each copy has. Groups are drawn in the order they were started, and the copies
/// of a group in the order they were added, as blending needs.
class MeshInstances {
 public:
  MeshInstances();
  ~MeshInstances();
  MeshInstances(const MeshInstances&) = delete;
  MeshInstances& operator=(const MeshInstances&) = delete;

  /// How a copy finds its group: any group of its mesh, slot and texture (solid surfaces, whose order does not show),
  /// or only the group added to last, so that everything is drawn in the order it was added (see-through ones).
  enum class Order { kAny, kAsAdded };

  /// One copy of slot `slot` of `mesh`, drawn with `texture`.
  void Add(const GpuMesh& mesh, std::size_t slot, GLuint texture, const MeshInstance& instance, Order order);
  /// Draws everything added since the last Draw, then forgets it.
  void Draw(DrawCounter& counter);

 private:
  struct Group {
    const GpuMesh* mesh = nullptr;
    std::size_t slot = 0;
    GLuint texture = 0;
    std::vector<MeshInstance> instances;

    bool Holds(const GpuMesh* m, std::size_t s, GLuint t) const { return mesh == m && slot == s && texture == t; }
  };

  /// Points the bound mesh's per-copy inputs at the copies from `firstInstance` on in the uploaded buffer.
  void PointAt(std::size_t firstInstance) const;

  // The first `used_` are this pass's; all are kept from pass to pass for their storage.
  std::vector<Group> groups_;
  std::size_t used_ = 0;
  std::vector<MeshInstance> uploaded_;
  GLuint instanceBuffer_ = 0;
};

}  // namespace platform::gl
