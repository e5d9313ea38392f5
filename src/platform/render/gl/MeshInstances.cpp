/*
 * Gathers the copies of meshes a pass wants and draws each group of copies that share a mesh, slot
 * and texture with one instanced call. Add fills the groups; Draw uploads all their copies into
 * one buffer, draws group by group and leaves the groups empty for the next pass. The first used_
 * groups are live, and those after them are kept for their storage.
 */
#include "platform/render/gl/MeshInstances.h"

#include <algorithm>
#include <cstddef>

namespace platform::gl {
namespace {

// The lit vertex shader's per-copy inputs, after the mesh's own four.
constexpr GLuint kModelLocation = 4;         // four columns
constexpr GLuint kNormalMatrixLocation = 8;  // three columns
constexpr GLuint kColorLocation = 11;
constexpr GLuint kPatternLocation = 12;

void InstanceAttribute(GLuint location, GLint components, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                        reinterpret_cast<const void*>(offset));
  // Steps the attribute once per copy instead of once per vertex.
  glVertexAttribDivisor(location, 1);
}

}  // namespace

MeshInstances::MeshInstances() { glGenBuffers(1, &instanceBuffer_); }

MeshInstances::~MeshInstances() { glDeleteBuffers(1, &instanceBuffer_); }

// With Order::kAny a copy joins any live group that matches; otherwise only the last one, so that
// copies are drawn in the order they were added. Adding A, B, A makes two groups in the first case
// and three in the second. The mesh is kept by pointer and must stay in place until Draw.
void MeshInstances::Add(const GpuMesh& mesh, std::size_t slot, GLuint texture, const MeshInstance& instance,
                        Order order) {
  const auto used = groups_.begin() + static_cast<std::ptrdiff_t>(used_);
  auto group =
      order == Order::kAny
          ? std::find_if(groups_.begin(), used, [&](const Group& each) { return each.Holds(&mesh, slot, texture); })
          : (used_ > 0 && std::prev(used)->Holds(&mesh, slot, texture) ? std::prev(used) : used);
  if (group == used) {
    if (used_ == groups_.size()) groups_.emplace_back();
    group = groups_.begin() + static_cast<std::ptrdiff_t>(used_++);
    group->mesh = &mesh;
    group->slot = slot;
    group->texture = texture;
  }
  group->instances.push_back(instance);
}

void MeshInstances::Draw(DrawCounter& counter) {
  uploaded_.clear();
  for (std::size_t i = 0; i < used_; ++i) {
    uploaded_.insert(uploaded_.end(), groups_[i].instances.begin(), groups_[i].instances.end());
  }
  // A live group has at least one copy, so nothing to upload also means that used_ is already 0.
  if (uploaded_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // A fresh store each pass lets the driver hand out new memory instead of waiting for the last pass's draws.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uploaded_.size() * sizeof(MeshInstance)), uploaded_.data(),
               GL_STREAM_DRAW);
  std::size_t first = 0;
  for (std::size_t i = 0; i < used_; ++i) {
    Group& group = groups_[i];
    const GpuMesh& mesh = *group.mesh;
    if (mesh.twoSided) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
    }
    glBindVertexArray(mesh.vertexArray);
    // OpenGL 3.3 has no draw call that starts at a given instance, so the attributes are moved to
    // the group's first copy instead: after a group of three, the next starts at 3 *
    // sizeof(MeshInstance). This needs the mesh's vertex array bound, which records the pointers,
    // and instanceBuffer_ still bound to GL_ARRAY_BUFFER.
    PointAt(first);
    counter.BindTexture(group.texture);
    const IndexRange range = mesh.slots[group.slot];
    counter.DrawElements(static_cast<GLsizei>(range.count), range.first, static_cast<GLsizei>(group.instances.size()));
    first += group.instances.size();
    // Add appends to a reused group without clearing it, so it must be emptied here.
    group.instances.clear();
  }
  used_ = 0;
  glBindVertexArray(0);
}

void MeshInstances::PointAt(std::size_t firstInstance) const {
  const std::size_t base = firstInstance * sizeof(MeshInstance);
  for (GLuint column = 0; column < 4; ++column) {
    InstanceAttribute(kModelLocation + column, 4, base + offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
  }
  for (GLuint column = 0; column < 3; ++column) {
    InstanceAttribute(kNormalMatrixLocation + column, 3,
                      base + offsetof(MeshInstance, normalMatrix) + column * sizeof(glm::vec3));
  }
  InstanceAttribute(kColorLocation, 4, base + offsetof(MeshInstance, color));
  InstanceAttribute(kPatternLocation, 1, base + offsetof(MeshInstance, pattern));
}

}  // namespace platform::gl
