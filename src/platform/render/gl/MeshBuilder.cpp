#include "platform/render/gl/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>

namespace platform::gl {
namespace {

/// One face of a box: its outward normal and two axes across it with cross(u, v) == normal.
struct Face {
  glm::vec3 normal, u, v;
};

constexpr std::array<Face, 6> kFaces{{
    {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  // top first: it is slot 0
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
}};

/// Bevel steps of a rounded box's edges: few, for the low-poly look.
constexpr int kBevelSteps = 3;

/// Grid lines across a face from -half to half; with a radius, extra lines run through the rounded band.
std::vector<float> GridLines(float half, float radius) {
  if (radius <= 0) return {-half, half};
  std::vector<float> lines;
  for (int i = 0; i <= kBevelSteps; ++i) lines.push_back(-half + radius * i / kBevelSteps);
  for (int i = kBevelSteps; i >= 0; --i) lines.push_back(half - radius * i / kBevelSteps);
  return lines;
}

/// A box whose edges are rounded with `radius` (0 for sharp edges): each face is a grid whose points are pulled
/// onto the rounded surface, the point's distance from the inner box giving the normal.
void AddBox(MeshData& mesh, glm::vec3 size, float radius) {
  const glm::vec3 half = size * 0.5f;
  const glm::vec3 inner = glm::max(half - radius, glm::vec3(0));
  std::uint32_t topIndices = 0;
  for (std::size_t f = 0; f < kFaces.size(); ++f) {
    const Face& face = kFaces[f];
    if (f == 1) topIndices = static_cast<std::uint32_t>(mesh.indices.size());
    const float halfU = glm::dot(glm::abs(face.u), half);
    const float halfV = glm::dot(glm::abs(face.v), half);
    const float halfN = glm::dot(glm::abs(face.normal), half);
    const std::vector<float> us = GridLines(halfU, radius), vs = GridLines(halfV, radius);
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (float t : vs) {
      for (float s : us) {
        const glm::vec3 onBox = face.normal * halfN + face.u * s + face.v * t;
        const glm::vec3 core = glm::clamp(onBox, -inner, inner);
        const glm::vec3 out = onBox - core;
        const float length = glm::length(out);
        MeshVertex vertex;
        vertex.normal = length > 1e-6f ? out / length : face.normal;
        vertex.position = radius > 0 ? core + vertex.normal * radius : onBox;
        vertex.uv = {(s + halfU) / (2 * halfU), 1 - (t + halfV) / (2 * halfV)};
        vertex.pattern = {s, t};
        mesh.vertices.push_back(vertex);
      }
    }
    const auto columns = static_cast<std::uint32_t>(us.size());
    for (std::uint32_t row = 0; row + 1 < vs.size(); ++row) {
      for (std::uint32_t column = 0; column + 1 < columns; ++column) {
        const std::uint32_t a = base + row * columns + column, b = a + 1, d = a + columns, c = d + 1;
        mesh.indices.insert(mesh.indices.end(), {a, c, b, a, d, c});
      }
    }
  }
  mesh.slots.push_back({0, topIndices});
  mesh.slots.push_back({topIndices, static_cast<std::uint32_t>(mesh.indices.size()) - topIndices});
}

void AddSphere(MeshData& mesh, glm::vec3 size) {
  constexpr int kSegments = 16, kRings = 10;  // segments in fours, so the sphere reaches its box
  const glm::vec3 half = size * 0.5f;
  for (int ring = 0; ring <= kRings; ++ring) {
    const float polar = std::numbers::pi_v<float> * ring / kRings;
    for (int segment = 0; segment <= kSegments; ++segment) {
      const float azimuth = 2 * std::numbers::pi_v<float> * segment / kSegments;
      const glm::vec3 unit{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
      MeshVertex vertex;
      vertex.position = unit * half;
      vertex.normal = glm::normalize(unit / glm::max(half, glm::vec3(1e-6f)));
      vertex.uv = {static_cast<float>(segment) / kSegments, static_cast<float>(ring) / kRings};
      vertex.pattern = {azimuth * half.x, polar * half.y};
      mesh.vertices.push_back(vertex);
    }
  }
  for (int ring = 0; ring < kRings; ++ring) {
    for (int segment = 0; segment < kSegments; ++segment) {
      const auto a = static_cast<std::uint32_t>(ring * (kSegments + 1) + segment), b = a + 1;
      const auto d = a + kSegments + 1, c = d + 1;
      mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
    }
  }
  mesh.slots.push_back({0, static_cast<std::uint32_t>(mesh.indices.size())});
}

void AddQuad(MeshData& mesh, glm::vec3 size) {
  const glm::vec2 half{size.x * 0.5f, size.y * 0.5f};
  const glm::vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const glm::vec2 corner : corners) {
    MeshVertex vertex;
    vertex.position = {corner * half, 0};
    vertex.normal = {0, 0, -1};
    vertex.uv = {(corner.x + 1) * 0.5f, (1 - corner.y) * 0.5f};
    vertex.pattern = corner * half;
    mesh.vertices.push_back(vertex);
  }
  mesh.indices = {0, 2, 1, 0, 3, 2};
  mesh.slots.push_back({0, 6});
  mesh.twoSided = true;
}

/// Puts every triangle the right way round, whatever order its builder listed the corners in.
void WindClockwiseFromOutside(MeshData& mesh) {
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const MeshVertex& a = mesh.vertices[mesh.indices[i]];
    const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
    const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
    const glm::vec3 normal = a.normal + b.normal + c.normal;
    // cross(b - a, c - a) along the outward normal appears clockwise in a left-handed view
    if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), normal) < 0) {
      std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
  }
}

}  // namespace

MeshData BuildMesh(MeshKind kind, glm::vec3 size) {
  MeshData mesh;
  switch (kind) {
    case MeshKind::kBox:
      AddBox(mesh, size, 0);
      break;
    case MeshKind::kRoundedBox:
      AddBox(mesh, size, std::min({size.x, size.y, size.z}) * 0.2f);
      break;
    case MeshKind::kSphere:
      AddSphere(mesh, size);
      break;
    case MeshKind::kQuad:
      AddQuad(mesh, size);
      break;
  }
  WindClockwiseFromOutside(mesh);
  return mesh;
}

}  // namespace platform::gl
