#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

using platform::Bounds;
using platform::Camera;
using platform::MeshKind;
using platform::MeshRenderer;
using platform::Node;
using platform::Vec3;

namespace {

class CameraViewTest : public testing::Test {
 protected:
  testing_support::EngineFixture fixture;
  platform::Scene& scene = fixture.EmptyScene();
  Node& rig = scene.Root().AddChild("Rig");
  Camera& camera = rig.AddComponent<Camera>();

  bool Sees(Vec3 center, Vec3 size = {1, 1, 1}) const {
    return camera.ViewFrustum().Intersects(
        Bounds::FromCenterSize({center.x, center.y, center.z}, {size.x, size.y, size.z}));
  }
};

struct ViewCase {
  const char* name;
  Vec3 center;
  Vec3 size;
  bool seen;
};

// The default camera at the origin facing +z on a 540 x 960 screen: z units ahead the view reaches tan(30°) × z
// up and down, and that × 540 / 960 to either side (6.06 and 3.41 at the far face of a unit box 10 ahead).
TEST_F(CameraViewTest, SeesBoxesInsideItsViewOnly) {
  const ViewCase cases[] = {
      {"ahead", {0, 0, 10}, {1, 1, 1}, true},
      {"behind", {0, 0, -10}, {1, 1, 1}, false},
      {"beyond the far plane", {0, 0, 1001}, {1, 1, 1}, false},
      {"just short of the far plane", {0, 0, 999}, {1, 1, 1}, true},
      {"nearer than the near plane", {0, 0, 0.1f}, {0.1f, 0.1f, 0.1f}, false},
      {"to the right", {10, 0, 10}, {1, 1, 1}, false},
      {"to the left", {-10, 0, 10}, {1, 1, 1}, false},
      {"above", {0, 10, 10}, {1, 1, 1}, false},
      {"below", {0, -10, 10}, {1, 1, 1}, false},
      {"inside the side edge", {3, 0, 10}, {1, 1, 1}, true},
      {"straddling the side edge", {3.6f, 0, 10}, {1, 1, 1}, true},
      {"just past the side edge", {4, 0, 10}, {1, 1, 1}, false},
      {"inside the top edge", {0, 5.5f, 10}, {1, 1, 1}, true},
      {"wider than the whole view", {0, 0, 10}, {100, 100, 1}, true},
  };
  for (const ViewCase& each : cases) EXPECT_EQ(Sees(each.center, each.size), each.seen) << each.name;
}

TEST_F(CameraViewTest, ViewFollowsTheScreenAspectAndTheFieldOfView) {
  EXPECT_FALSE(Sees({5, 0, 10}));
  fixture.GetEngine().SetScreenSize(960, 540);  // a wide screen: 6.06 × 960 / 540 = 10.8 to either side
  EXPECT_TRUE(Sees({5, 0, 10}));
  EXPECT_FALSE(Sees({0, 7, 10}));  // the field of view is vertical: the height stays
  camera.SetFieldOfView(90);
  EXPECT_TRUE(Sees({0, 7, 10}));
}

TEST_F(CameraViewTest, ViewFollowsTheNodeAndItsParents) {
  rig.SetLocalEulerAngles({0, 90, 0});  // turning right about y makes +z face +x
  EXPECT_TRUE(Sees({10, 0, 0}));
  EXPECT_FALSE(Sees({0, 0, 10}));

  Node& holder = scene.Root().AddChild("Holder");
  holder.SetLocalPosition({0, 0, 100});
  Node& mounted = holder.AddChild("Mounted");
  auto& mountedCamera = mounted.AddComponent<Camera>();
  const auto seenBy = [&](Vec3 c) {
    return mountedCamera.ViewFrustum().Intersects(Bounds::FromCenterSize({c.x, c.y, c.z}, glm::vec3(1)));
  };
  EXPECT_TRUE(seenBy({0, 0, 110}));
  EXPECT_FALSE(seenBy({0, 0, 10}));
  holder.SetLocalScale({3, 1, 1});  // a stretched rig keeps an undistorted view
  EXPECT_TRUE(seenBy({0, 0, 110}));
  EXPECT_FALSE(seenBy({5, 0, 110}));
}

TEST_F(CameraViewTest, ProjectionKeepsRightUpAndDepthTheWayOpenGlWantsThem) {
  const auto clip = [&](glm::vec3 world) {
    const glm::vec4 projected = camera.ViewProjection() * glm::vec4(world, 1);
    return glm::vec3(projected) / projected.w;
  };
  EXPECT_GT(clip({1, 0, 10}).x, 0);  // +x is to the right of the screen
  EXPECT_GT(clip({0, 1, 10}).y, 0);  // +y is up
  EXPECT_NEAR(clip({0, 0, 0.3f}).z, -1, 1e-4);
  EXPECT_NEAR(clip({0, 0, 1000}).z, 1, 1e-4);
  // The top edge of the view at 10 ahead lies tan(30°) × 10 up.
  EXPECT_NEAR(clip({0, 10 * std::tan(glm::radians(30.0f)), 10}).y, 1, 1e-4);
}

TEST_F(CameraViewTest, ScreenSizeStartsTallAndIgnoresSizesWithoutArea) {
  platform::Engine& engine = fixture.GetEngine();
  EXPECT_EQ(engine.ScreenSize(), (platform::PixelSize{540, 960}));
  engine.SetScreenSize(1080, 1920);
  engine.SetScreenSize(0, 0);  // a minimised window
  engine.SetScreenSize(1080, -1);
  EXPECT_EQ(engine.ScreenSize(), (platform::PixelSize{1080, 1920}));
  EXPECT_FLOAT_EQ(camera.Aspect(), 0.5625f);
}

TEST_F(CameraViewTest, WorldBoundsCarryTheLocalBoxThroughEveryParent) {
  Node& block = scene.Root().AddChild("Block");
  block.SetLocalScale({2, 2, 2});
  block.SetLocalEulerAngles({0, 90, 0});  // local +x turns to world -z, local +z to world +x
  Node& piece = block.AddChild("Piece");
  piece.SetLocalPosition({1, 0, 0});
  auto& box = piece.AddComponent<MeshRenderer>();
  box.SetSize({1, 1, 4});

  const Bounds bounds = box.WorldBounds();
  const glm::vec3 center = bounds.Center(), extents = bounds.Extents();
  EXPECT_NEAR(center.x, 0, 1e-5);
  EXPECT_NEAR(center.z, -2, 1e-5);
  EXPECT_NEAR(extents.x, 4, 1e-5);
  EXPECT_NEAR(extents.y, 1, 1e-5);
  EXPECT_NEAR(extents.z, 1, 1e-5);

  box.SetMesh(MeshKind::kQuad);  // flat in its own xy plane, which now faces along world x
  EXPECT_NEAR(box.WorldBounds().Extents().x, 0, 1e-5);
}

}  // namespace
