/*
 * Checks that render components take their fields from template files and that Animator stores its
 * parameters. One test instantiates two templates and reads the fields back through the getters.
 * The other builds an Animator in code, without a controller, and works its setters and getters
 * without running a frame.
 */
#include <gtest/gtest.h>

#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "support/EngineFixture.h"

using platform::Animator;
using platform::Color;
using platform::Node;
using platform::Vec3;

namespace {

class RenderComponentsTest : public testing::Test {
 protected:
  testing_support::EngineFixture fixture{std::filesystem::path(HOPWAY_TEST_DATA) / "platform/render/fixtures"};
  platform::Scene& scene = fixture.EmptyScene();
};

// Colours are compared exactly, so these are written as the divisions by 255 that file colours
// come from.
const Color kNight{59 / 255.0f, 72 / 255.0f, 85 / 255.0f, 1};
const Color kOrange{1, 205 / 255.0f, 25 / 255.0f, 1};

TEST_F(RenderComponentsTest, FilesSetEveryRenderField) {
  Node& platformNode = fixture.Instantiate("templates/Platform");
  const auto& mesh = *platformNode.GetComponent<platform::MeshRenderer>();
  EXPECT_EQ(mesh.Mesh(), platform::MeshKind::kRoundedBox);
  EXPECT_EQ(mesh.Size(), (Vec3{4, 1, 4}));
  EXPECT_EQ(platformNode.GetComponent<Animator>()->Controller(), "animations/platform");
  // The sprite sits on a child node, so this also needs the template's children to be built and
  // found by name.
  const auto& sprite = *platformNode.Child("alpha_back")->GetComponent<platform::SpriteRenderer>();
  EXPECT_EQ(sprite.GetColor(), kOrange);
  EXPECT_EQ(sprite.Sprite(), "sprites/alpha_back");
  EXPECT_FLOAT_EQ(sprite.Width(), 3);
  EXPECT_FLOAT_EQ(sprite.Height(), 2);

  Node& rig = fixture.Instantiate("templates/Rig");
  const auto& camera = *rig.GetComponent<platform::Camera>();
  // 45, 1 and 150 all differ from the camera's defaults of 60 degrees, 0.3 and 1000, so a field
  // that was not read would show.
  EXPECT_FLOAT_EQ(camera.FieldOfView(), 45);
  EXPECT_FLOAT_EQ(camera.NearClip(), 1);
  EXPECT_FLOAT_EQ(camera.FarClip(), 150);
  EXPECT_EQ(camera.BackgroundColor(), kNight);
  const auto& trail = *rig.GetComponent<platform::TrailRenderer>();
  EXPECT_EQ(trail.StartColor(), kNight);
  EXPECT_EQ(trail.EndColor(), (Color{1, 1, 1, 0}));
  EXPECT_FLOAT_EQ(trail.Time(), 0.25f);
  EXPECT_FLOAT_EQ(trail.StartWidth(), 0.8f);
  EXPECT_FLOAT_EQ(trail.EndWidth(), 0.1f);
}

TEST_F(RenderComponentsTest, AnimatorKeepsEachKindOfParameterByName) {
  auto& animator = scene.Root().AddChild("Platform").AddComponent<Animator>();
  // Names that were never set read as 0 or false.
  EXPECT_EQ(animator.GetInteger("state"), 0);
  EXPECT_FALSE(animator.GetBool("state"));
  EXPECT_FALSE(animator.IsTriggerSet("state"));

  animator.SetInteger("state", 1);
  animator.SetInteger("state", 2);
  animator.SetInteger("lane", -1);
  animator.SetBool("open", true);
  animator.SetTrigger("land");
  // A trigger is a flag, not a count: set twice, it is cleared by the one ResetTrigger below.
  animator.SetTrigger("land");
  EXPECT_EQ(animator.GetInteger("state"), 2);
  EXPECT_EQ(animator.GetInteger("lane"), -1);
  EXPECT_TRUE(animator.GetBool("open"));
  EXPECT_FALSE(animator.GetBool("state"));  // one name may be used by each kind apart
  EXPECT_TRUE(animator.IsTriggerSet("land"));

  animator.ResetTrigger("land");
  // Resetting a name that was never set is allowed and changes nothing.
  animator.ResetTrigger("never set");
  animator.SetBool("open", false);
  EXPECT_FALSE(animator.IsTriggerSet("land"));
  EXPECT_FALSE(animator.GetBool("open"));
}

}  // namespace
