/*
 * Tests the meshes that BuildMesh makes for four shapes against rules that do not depend on how
 * finely each is divided. Two tests walk one constant table of shapes and check extents, normals,
 * slot ranges and winding; the third looks closely at a single rounded box. Each test builds its
 * own meshes and reads triangles as three indices at a time into the vertices.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/gl/MeshBuilder.h"

using platform::MeshKind;
using platform::gl::BuildMesh;
using platform::gl::MeshData;

namespace {

struct Case {
  MeshKind kind;
  // Full extents, centred on the origin: a box 2 wide must span -1 to 1 in x. The quad's depth of
  // 0 puts all its vertices at z 0.
  glm::vec3 size;
  std::size_t slots;
};

const Case kCases[] = {
    {MeshKind::kBox, {2, 1, 3}, 2},
    {MeshKind::kRoundedBox, {4.8f, 1, 4.8f}, 2},
    {MeshKind::kSphere, {1.4f, 1.4f, 1.4f}, 1},
    {MeshKind::kQuad, {5.6f, 2, 0}, 1},
};

std::string Name(MeshKind kind) { return std::to_string(static_cast<int>(kind)); }

TEST(MeshBuilderTest, ShapesFillTheirBoxAndTheirSlotsCoverEveryTriangleOnce) {
  for (const Case& each : kCases) {
    SCOPED_TRACE("mesh kind " + Name(each.kind));
    const MeshData mesh = BuildMesh(each.kind, each.size);
    ASSERT_EQ(mesh.slots.size(), each.slots);
    // Slots must follow one another with no gap or overlap: the first starts at index 0, each
    // later one where the one before ended, and the last ends at the index count.
    std::uint32_t next = 0;
    for (const auto& slot : mesh.slots) {
      EXPECT_EQ(slot.first, next);
      EXPECT_GT(slot.count, 0u);
      next += slot.count;
    }
    EXPECT_EQ(next, mesh.indices.size());
    glm::vec3 low(1e9f), high(-1e9f);
    for (const auto& vertex : mesh.vertices) {
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
      EXPECT_NEAR(glm::length(vertex.normal), 1, 1e-4f);
    }
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(low[axis], -each.size[axis] / 2, 1e-4f) << "axis " << axis;
      EXPECT_NEAR(high[axis], each.size[axis] / 2, 1e-4f) << "axis " << axis;
    }
  }
}

TEST(MeshBuilderTest, ClosedShapesWindEveryTriangleOutwardAndOnlyTheQuadIsTwoSided) {
  for (const Case& each : kCases) {
    SCOPED_TRACE("mesh kind " + Name(each.kind));
    const MeshData mesh = BuildMesh(each.kind, each.size);
    EXPECT_EQ(mesh.twoSided, each.kind == MeshKind::kQuad);
    if (mesh.twoSided) continue;
    int inward = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
      const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
      const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
      // Corners running counter-clockwise as seen from outside give an outward cross product:
      // (1,0,0), (0,1,0), (0,0,1) give (1,1,1), whose dot with their centre is 1. Swapping two
      // corners makes it -1.
      const glm::vec3 facing = glm::cross(b - a, c - a);
      if (glm::length(facing) < 1e-8f) continue;  // the sphere's poles
      // Outward from the centre: the back-face test then hides exactly the far side.
      if (glm::dot(facing, (a + b + c) / 3.0f) <= 0) ++inward;
    }
    EXPECT_EQ(inward, 0);
  }
}

TEST(MeshBuilderTest, BoxTopIsSlotZeroAndPatternCoordinatesAreInMeshUnits) {
  const MeshData mesh = BuildMesh(MeshKind::kRoundedBox, {4.8f, 1, 4.8f});
  const auto& top = mesh.slots[0];
  float widest = 0;
  for (std::uint32_t i = top.first; i < top.first + top.count; ++i) {
    const auto& vertex = mesh.vertices[mesh.indices[i]];
    EXPECT_GT(vertex.position.y, 0.2f);  // the top face and the upper half of its rounded rim
    // Measured from the middle, a side of 4.8 reaches 2.4; coordinates scaled to 0..1 could not.
    widest = std::max(widest, std::abs(vertex.pattern.x));
  }
  EXPECT_FLOAT_EQ(widest, 2.4f);  // so a printed pattern keeps its size whatever the platform's size

  // The rounding stays at the rim: no triangle of the flat middle shades as if it were tilted.
  for (std::uint32_t i = top.first; i < top.first + top.count; i += 3) {
    glm::vec3 centre(0);
    // The centroid decides whether a triangle is in the flat middle, which ends at 2.4 - 0.2 =
    // 2.2.
    for (int corner = 0; corner < 3; ++corner) centre += mesh.vertices[mesh.indices[i + corner]].position / 3.0f;
    if (std::abs(centre.x) > 2.2f || std::abs(centre.z) > 2.2f) continue;  // the rim is 0.2 wide
    for (int corner = 0; corner < 3; ++corner) {
      EXPECT_EQ(mesh.vertices[mesh.indices[i + corner]].normal, glm::vec3(0, 1, 0));
    }
  }
}

}  // namespace
