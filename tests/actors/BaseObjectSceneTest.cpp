/*
 * Checks how an actor's cached view of its node stays in step with the node, and where the two are
 * meant to part. Each test instantiates a template into an empty scene, writes through the actor
 * or directly to the node, and compares both sides. The "Actor" template supplies a body, an
 * animator and a mesh renderer with two materials, while "Bare" has nothing beside the actor
 * component.
 */
#include <gtest/gtest.h>

#include "actors/BaseObjectScene.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

using platform::Color;
using platform::Vec3;

/// The smallest actor: the base and nothing else.
struct Actor : BaseObjectScene {};

class BaseObjectSceneTest : public testing::Test {
 protected:
  // The type is registered by name before a test loads its first template, so that the actor
  // component can be created from it.
  BaseObjectSceneTest() { fixture.GetRegistry().Add<Actor>("Actor"); }

  // The template's root node has to carry an Actor, because the result of GetComponent is
  // dereferenced unchecked.
  Actor& Instantiate(const char* path) {
    platform::Node& node = scene.Instantiate(*fixture.GetEngine().GetResources().LoadTemplate(path), scene.Root());
    return *node.GetComponent<Actor>();
  }

  // Declared before the scene, which is a reference obtained from this fixture: members are
  // initialised in declaration order.
  testing_support::EngineFixture fixture{std::filesystem::path(HOPWAY_TEST_DATA) / "actors/fixtures"};
  platform::Scene& scene = fixture.EmptyScene();
};

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

TEST_F(BaseObjectSceneTest, CachesTheNodesPartsWhenCreated) {
  Actor& actor = Instantiate("templates/Actor");
  platform::Node& node = actor.GetNode();
  EXPECT_EQ(actor.Instance(), &node);
  EXPECT_EQ(actor.GetTransform(), &node);
  EXPECT_EQ(actor.Name(), "Actor");
  EXPECT_EQ(actor.GetRigidbody(), node.GetComponent<platform::RigidBody>());
  EXPECT_EQ(actor.GetAnimator(), node.GetComponent<platform::Animator>());
  auto* mesh = node.GetComponent<platform::MeshRenderer>();
  EXPECT_EQ(actor.GetRenderer(), mesh);
  EXPECT_EQ(actor.Materials(), mesh->Materials());  // the renderer's own instances, not copies
  EXPECT_EQ(actor.Position(), (Vec3{1, 2, 3}));
}

TEST_F(BaseObjectSceneTest, ANewObjectIsNeitherVisibleNorActiveWhateverItsNode) {
  Actor& actor = Instantiate("templates/Actor");
  // Establishes that the node itself is active, so the false answers below can only come from the
  // actor's own flags.
  ASSERT_TRUE(actor.GetNode().ActiveInHierarchy());
  EXPECT_FALSE(actor.IsVisible());
  EXPECT_FALSE(actor.IsActive());
}

TEST_F(BaseObjectSceneTest, MissingPartsAnswerNoneAndTheirWritesTouchOnlyTheCache) {
  Actor& actor = Instantiate("templates/Bare");
  EXPECT_EQ(actor.GetRigidbody(), nullptr);
  EXPECT_EQ(actor.GetRenderer(), nullptr);
  EXPECT_EQ(actor.GetAnimator(), nullptr);
  EXPECT_EQ(actor.GetAudioSource(), nullptr);
  EXPECT_EQ(actor.Material(), nullptr);

  actor.SetMaterial(std::make_shared<platform::Material>());  // no slot to put it in
  EXPECT_TRUE(actor.Materials().empty());
  const auto material = std::make_shared<platform::Material>();
  material->color = kBlue;
  // Unlike the write to slot 0 above, this replaces the whole list, so it works without a renderer
  // and gives Material() a first entry to return.
  actor.SetMaterials({material});
  EXPECT_EQ(actor.Material(), material);
  actor.SetIsVisible(true);
  EXPECT_TRUE(actor.IsVisible());
  // The one component is the actor itself: none of the writes added a renderer to the node.
  EXPECT_EQ(actor.GetNode().ComponentCount(), 1u);
}

TEST_F(BaseObjectSceneTest, WritingTheMaterialReplacesSlotZeroOnTheRenderer) {
  Actor& actor = Instantiate("templates/Actor");
  auto* mesh = actor.GetNode().GetComponent<platform::MeshRenderer>();
  actor.SetMaterial(fixture.GetEngine().GetMaterials().Load("materials/third"));
  // Stops the test unless both slots are there, since the next lines index them.
  ASSERT_EQ(mesh->Materials().size(), 2u);
  EXPECT_EQ(mesh->Materials()[0]->color, kBlue);
  EXPECT_EQ(mesh->Materials()[1]->color, kGreen);
  EXPECT_EQ(actor.Material()->color, kBlue);

  // The object's list stays the one the renderer draws with.
  actor.Materials()[1]->color = kRed;
  EXPECT_EQ(mesh->Materials()[1]->color, kRed);
}

// Destruction cuts the link in both directions: the actor no longer reads the node's position, and
// its own writes no longer reach the node.
TEST_F(BaseObjectSceneTest, ADestroyedNodeKeepsAnsweringWithTheLastPosition) {
  Actor& actor = Instantiate("templates/Actor");
  actor.SetPosition({4, 5, 6});
  scene.Destroy(actor.GetNode());
  actor.GetNode().SetPosition({0, 0, 0});  // what the node does now no longer counts
  EXPECT_EQ(actor.Position(), (Vec3{4, 5, 6}));
  actor.SetPosition({7, 8, 9});
  EXPECT_EQ(actor.Position(), (Vec3{7, 8, 9}));
  // The node still holds the zero written to it directly, not the 7, 8, 9 that went to the actor.
  EXPECT_EQ(actor.GetNode().Position(), (Vec3{0, 0, 0}));
}

TEST_F(BaseObjectSceneTest, ReplacingTheBodyChangesOnlyWhatReadersGet) {
  Actor& actor = Instantiate("templates/Actor");
  const std::size_t components = actor.GetNode().ComponentCount();
  platform::Node& other = scene.Root().AddChild("Other");
  auto& body = other.AddComponent<platform::RigidBody>();
  actor.SetRigidbody(&body);
  EXPECT_EQ(actor.GetRigidbody(), &body);
  EXPECT_EQ(actor.GetNode().ComponentCount(), components);
  // The body the node was created with is still its component; only the actor's reference moved to
  // the one on the other node.
  EXPECT_NE(actor.GetNode().GetComponent<platform::RigidBody>(), &body);
}

// A rename made on the node goes unnoticed by the actor, whereas one made through the actor
// reaches both.
TEST_F(BaseObjectSceneTest, NameIsCopiedOnceAndWrittenThrough) {
  Actor& actor = Instantiate("templates/Actor");
  actor.GetNode().SetName("Renamed by someone else");
  EXPECT_EQ(actor.Name(), "Actor");
  actor.SetName("Hero");
  EXPECT_EQ(actor.Name(), "Hero");
  EXPECT_EQ(actor.GetNode().Name(), "Hero");
}

TEST_F(BaseObjectSceneTest, VisibilityAndActivityDriveTheMeshRendererAndTheNode) {
  Actor& actor = Instantiate("templates/Actor");
  auto* mesh = actor.GetNode().GetComponent<platform::MeshRenderer>();
  // A new actor already reports not visible, so this write changes no flag, yet it still has to
  // switch the renderer off. A setter that skipped equal values would leave an enabled renderer
  // on. The same holds for SetIsActive(false) below.
  actor.SetIsVisible(false);
  EXPECT_FALSE(mesh->Enabled());
  actor.SetIsVisible(true);
  EXPECT_TRUE(mesh->Enabled());
  actor.SetIsActive(false);
  EXPECT_FALSE(actor.IsActive());
  EXPECT_FALSE(actor.GetNode().ActiveSelf());
  actor.SetIsActive(true);
  EXPECT_TRUE(actor.GetNode().ActiveSelf());
}

}  // namespace
