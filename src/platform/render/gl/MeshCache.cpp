/*
 * Turns procedural shapes into GPU buffers on first request and hands back the same upload
 * afterwards. A miss in Get runs BuildMesh and then Upload, whose vertex array keeps the mesh's
 * own attributes and index buffer. Entries stay until the cache is destroyed, which needs the
 * OpenGL context still current.
 */
#include "platform/render/gl/MeshCache.h"

#include <cstddef>

#include "platform/render/gl/VertexAttribute.h"

namespace platform::gl {
namespace {

GpuMesh Upload(const MeshData& data) {
  GpuMesh mesh;
  mesh.slots = data.slots;
  mesh.twoSided = data.twoSided;
  glGenVertexArrays(1, &mesh.vertexArray);
  glBindVertexArray(mesh.vertexArray);
  glGenBuffers(1, &mesh.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &mesh.indexBuffer);
  // The bound vertex array records this binding, so drawing later needs only the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  // Each call ties its attribute to the vertex buffer bound above. Locations from 4 up are left to
  // MeshInstances.
  FloatAttribute<MeshVertex>(0, 3, offsetof(MeshVertex, position));
  FloatAttribute<MeshVertex>(1, 3, offsetof(MeshVertex, normal));
  FloatAttribute<MeshVertex>(2, 2, offsetof(MeshVertex, uv));
  FloatAttribute<MeshVertex>(3, 2, offsetof(MeshVertex, pattern));
  glBindVertexArray(0);
  return mesh;
}

}  // namespace

MeshCache::~MeshCache() {
  for (auto& [key, mesh] : meshes_) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteBuffers(1, &mesh.indexBuffer);
  }
}

// Sizes match exactly, so the slightest difference builds another mesh. Map nodes do not move, so
// the returned reference survives later insertions; MeshInstances keeps its address until its
// Draw.
const GpuMesh& MeshCache::Get(MeshKind kind, glm::vec3 size) {
  const auto key = std::make_tuple(kind, size.x, size.y, size.z);
  auto found = meshes_.find(key);
  if (found == meshes_.end()) found = meshes_.emplace(key, Upload(BuildMesh(kind, size))).first;
  return found->second;
}

}  // namespace platform::gl
