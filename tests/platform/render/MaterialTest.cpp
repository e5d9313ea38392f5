/*
 * Loads materials from JSON files and checks what they contain, who owns them and how bad files
 * are reported. The library turns a resource path into a new Material on each Load. A MeshRenderer
 * gets the ones its template lists when it is instantiated, and keeps its own copies of whatever
 * SetMaterials is given. Library and renderers belong to one engine, so a directly loaded material
 * can be compared with what a renderer holds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/LoadError.h"
#include "support/EngineFixture.h"

using platform::Material;
using platform::MeshRenderer;
using platform::Node;
using testing::AllOf;
using testing::HasSubstr;

namespace {

class MaterialTest : public testing::Test {
 protected:
  testing_support::EngineFixture fixture{std::filesystem::path(HOPWAY_TEST_DATA) / "platform/render/fixtures"};
  platform::Scene& scene = fixture.EmptyScene();
  platform::MaterialLibrary& library = fixture.GetEngine().GetMaterials();
};

// Compared exactly with loaded values, so channels are written as a byte over 255 rather than as
// rounded decimals.
const Material kFall{{1, 99 / 255.0f, 78 / 255.0f, 1}, "", Material::Pattern::kStripes};
const Material kLie{{1, 205 / 255.0f, 25 / 255.0f, 1}, "", Material::Pattern::kDots};

TEST_F(MaterialTest, FilesGiveColourPatternAndTexture) {
  // The capital M here and FALL in the next test still find their file: paths are matched without
  // regard to case.
  EXPECT_EQ(*library.Load("Materials/fall"), kFall);
  EXPECT_EQ(*library.Load("materials/lie"), kLie);
  EXPECT_EQ(*library.Load("materials/hero_light"), (Material{{1, 1, 1, 0.5f}, "textures/hero"}));
}

TEST_F(MaterialTest, EveryLoadIsAFreshCopyOfTheSameContents) {
  const auto first = library.Load("Materials/fall");
  first->color = {0, 0, 0, 1};
  const auto second = library.Load("materials/FALL");
  // Compares the pointers, while the next line compares contents; a shared object would now be
  // black.
  EXPECT_NE(first, second);
  EXPECT_EQ(*second, kFall);
}

TEST_F(MaterialTest, MeshRendererLoadsItsListedMaterialsInSlotOrder) {
  const auto& materials = fixture.Instantiate("templates/Platform").GetComponent<MeshRenderer>()->Materials();
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(*materials[0], kFall);
  EXPECT_EQ(*materials[1], kLie);
}

TEST_F(MaterialTest, EachRendererOwnsItsMaterials) {
  auto& first = *fixture.Instantiate("templates/Platform").GetComponent<MeshRenderer>();
  auto& second = *fixture.Instantiate("templates/Platform").GetComponent<MeshRenderer>();
  first.Materials()[0]->color = {0, 0, 0, 1};
  EXPECT_EQ(*second.Materials()[0], kFall);

  // One material given to both, as a mutation gives its material to two slots of many platforms.
  const auto shared = library.Load("materials/lie");
  // Each slot gets its own copy, even when one pointer is listed twice, and null stays as an empty
  // slot.
  first.SetMaterials({shared, shared, nullptr});
  second.SetMaterials({shared});
  first.Materials()[0]->pattern = Material::Pattern::kChecks;
  // The edit to slot 0 must reach neither slot 1, nor the other renderer, nor the material passed
  // in.
  EXPECT_EQ(*first.Materials()[1], kLie);
  EXPECT_EQ(*second.Materials()[0], kLie);
  EXPECT_EQ(*shared, kLie);
  EXPECT_EQ(first.Materials()[2], nullptr);

  first.SetMaterials(first.Materials());  // its own list given back keeps its contents
  ASSERT_EQ(first.Materials().size(), 3u);
  // kChecks was set after loading, so its survival shows that the current contents are kept and
  // the file is not read again.
  EXPECT_EQ(first.Materials()[0]->pattern, Material::Pattern::kChecks);
}

struct BrokenCase {
  const char* path;
  const char* file;
  const char* problem;
};

TEST_F(MaterialTest, BrokenMaterialFilesAreErrorsNamingTheFile) {
  const BrokenCase cases[] = {
      {"materials/broken/not_json", "not_json.json", "is not valid JSON"},
      {"materials/broken/not_object", "not_object.json", "must be an object"},
      {"materials/broken/wrong_color", "wrong_color.json", "\"color\": expected a colour"},
      {"materials/broken/wrong_texture", "wrong_texture.json", "\"texture\": expected a resource path"},
      {"materials/broken/unknown_pattern", "unknown_pattern.json", "\"pattern\": expected"},
      {"materials/broken/unknown_member", "unknown_member.json", "unknown member \"colour\""},
  };
  for (const BrokenCase& each : cases) {
    SCOPED_TRACE(each.path);
    try {
      library.Load(each.path);
      ADD_FAILURE() << "loaded";
    } catch (const platform::LoadError& error) {
      EXPECT_THAT(error.what(), AllOf(HasSubstr(each.file), HasSubstr(each.problem)));
    }
    EXPECT_THROW(library.Load(each.path), platform::LoadError);  // a failed load is not cached as a good one
  }
}

TEST_F(MaterialTest, ARendererNamingAMissingOrBrokenMaterialFailsToInstantiate) {
  EXPECT_THAT([&] { fixture.Instantiate("templates/MissingMaterial"); },
              testing::ThrowsMessage<platform::LoadError>(HasSubstr("no material \"materials/marble\"")));
  EXPECT_THAT([&] { fixture.Instantiate("templates/BrokenMaterial"); },
              testing::ThrowsMessage<platform::LoadError>(HasSubstr("wrong_color.json")));
}

TEST_F(MaterialTest, AnUnknownMeshKindIsRefusedWithTheFileAndField) {
  // LoadTemplate alone is enough to fail: the mesh kind is checked while the template is read,
  // before a node is made from it.
  EXPECT_THAT([&] { fixture.GetEngine().GetResources().LoadTemplate("templates/UnknownMesh"); },
              testing::ThrowsMessage<platform::LoadError>(
                  AllOf(HasSubstr("UnknownMesh.json"), HasSubstr("\"Mesh\""), HasSubstr("roundedBox"))));
}

}  // namespace
