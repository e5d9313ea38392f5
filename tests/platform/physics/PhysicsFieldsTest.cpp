/*
 * Checks that body and collider settings reach the component when given as JSON fields, and what
 * they are when nothing is given. FromFile finds the type in the registry, turns each field into a
 * setter, creates the component and then runs the setters on it.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/scene/Template.h"

using platform::Json;
using platform::Vec3;

namespace {

/// Makes a component of a registered type with the field values a file gives.
template <class T>
std::unique_ptr<T> FromFile(const platform::ComponentRegistry& registry, const char* typeName, const Json& fields) {
  platform::ComponentDef def{registry.Find(typeName), {}, {}};
  EXPECT_NE(def.type, nullptr) << typeName;
  // The expectation above does not stop the function, and an ASSERT cannot stand in a function
  // that returns a value, so a null type is caught here before create() is called through it.
  if (!def.type) return nullptr;
  for (const auto& [field, value] : fields.items()) EXPECT_EQ(def.Set(field, value), "") << field;
  std::unique_ptr<platform::Component> component = def.type->create();
  for (const auto& [field, setter] : def.values) setter(*component);
  return std::unique_ptr<T>(dynamic_cast<T*>(component.release()));
}

TEST(PhysicsFieldsTest, FilesSetTheSettingsOfBodiesAndColliders) {
  testing_support::EngineFixture fixture;
  const platform::ComponentRegistry& registry = fixture.GetRegistry();

  const auto box =
      FromFile<platform::BoxCollider>(registry, "BoxCollider", {{"Size", {5, 1, 5}}, {"Center", {0, -0.5, 0}}});
  EXPECT_EQ(box->Size(), (Vec3{5, 1, 5}));
  EXPECT_EQ(box->Center(), (Vec3{0, -0.5f, 0}));

  const auto sphere = FromFile<platform::SphereCollider>(registry, "SphereCollider", {{"Radius", 0.4}});
  EXPECT_FLOAT_EQ(sphere->Radius(), 0.4f);

  // Each value differs from the default checked below, so a field that was accepted but not
  // applied would show.
  const auto body = FromFile<platform::RigidBody>(
      registry, "RigidBody", {{"Mass", 2}, {"IsKinematic", true}, {"UseGravity", false}, {"FreezeRotation", true}});
  EXPECT_FLOAT_EQ(body->Mass(), 2);
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_FALSE(body->UseGravity());
  EXPECT_TRUE(body->FreezeRotation());
}

TEST(PhysicsFieldsTest, DefaultsAreAMovingUnitBodyAndUnitShapes) {
  const platform::RigidBody body;
  EXPECT_FLOAT_EQ(body.Mass(), 1);
  EXPECT_FALSE(body.IsKinematic());
  EXPECT_TRUE(body.UseGravity());
  EXPECT_FALSE(body.FreezeRotation());
  EXPECT_EQ(platform::BoxCollider().Size(), (Vec3{1, 1, 1}));
  EXPECT_FLOAT_EQ(platform::SphereCollider().Radius(), 0.5f);
}

}  // namespace
