#include <gtest/gtest.h>

#include <string>

#include "actors/PlatformBase.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/LoadError.h"
#include "platform/scene/Template.h"
#include "world/Block.h"
#include "world/BlockInfo.h"
#include "world/WorldStage.h"

namespace {

using world_test::WorldStage;

class PiecesTest : public testing::Test {
 protected:
  WorldStage stage;

  platform::Node& Lay(const std::string& path, float z, bool mutated = false) {
    auto piece = stage.Engine().GetResources().LoadTemplate(path);
    if (mutated) piece->Root().FindComponent("Block")->Set("IsMutated", true);
    platform::Node& node = stage.GetScene().Instantiate(*piece, stage.GetWorld().GetNode());
    node.SetPosition({0, 0, z});
    return node;
  }
  /// Holds the camera rig at `z` (paused, so it does not settle behind the hero) and runs a frame.
  void CameraAt(float z) {
    Main::Instance()->SetState(Main::GameState::PAUSED);
    stage.Camera().SetPosition({0, 35, z});
    stage.Frames(1);
  }
};

TEST_F(PiecesTest, APieceRemovesItselfOnceTheCameraHasLeftItBehind) {
  stage.Start({{"isTest", true}});
  platform::Node& level = Lay("levels/Level_1", 0);  // three blocks of ten rows: 0–50, 50–100, 100–150
  stage.Frames(1);
  const platform::Handle<platform::Node> first = &level.ChildAt(0);
  const platform::Handle<platform::Node> second = &level.ChildAt(1);
  const platform::Handle<platform::Node> whole = &level;

  CameraAt(40);  // the first block's last rows are still in view
  EXPECT_TRUE(first);
  CameraAt(60);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  EXPECT_TRUE(whole);
  CameraAt(160);
  EXPECT_FALSE(whole);
}

TEST_F(PiecesTest, ABlockThemesItsPlatformsAndMutatesThemOnlyWhenMarked) {
  stage.Settings().SetDay(false);
  stage.Start({{"isTest", true}});
  platform::Node& plain = Lay("blocks/Block_4", 1000);
  stage.Frames(1);
  std::vector<Platform*> platforms;
  plain.GetComponentsInChildren(platforms);
  ASSERT_EQ(platforms.size(), 6u);
  const auto night = stage.Engine().GetMaterials().Load("materials/platform_night");
  for (const Platform* platform : platforms) {
    EXPECT_FALSE(platform->IsFall || platform->IsLie);
    EXPECT_EQ(*platform->Material(), *night);
  }

  // At z = 1000 each platform turns with a chance of one in two.
  platform::Node& mutated = Lay("blocks/Block_4", 2000, true);
  stage.Frames(1);
  platforms.clear();
  mutated.GetComponentsInChildren(platforms);
  int turned = 0;
  for (const Platform* platform : platforms) turned += platform->IsFall || platform->IsLie;
  EXPECT_GT(turned, 0);
  EXPECT_LT(turned, 6);
}

TEST_F(PiecesTest, APooledBlockKeepsItsActivePooledPlatformsRestoresThemFromARecordAndIsNeverRemoved) {
  stage.Start({{"isTest", true}});
  platform::Node& pooled = Lay("pool/Block_6", 0);
  pooled.ChildAt(5).SetActive(false);  // an inactive platform is no part of the pool
  Block& block = *pooled.GetComponent<Block>();
  block.Init();
  ASSERT_EQ(block.Platforms().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(&block.Platforms()[i]->GetNode(), &pooled.ChildAt(i));
    EXPECT_FALSE(pooled.ChildAt(i).ActiveSelf());
  }

  // A record of three platforms restores the first three; the others stay as Init left them.
  BlockInfo record{6, 30, {}, std::vector<PlatformInfo>(3)};
  (*record.Platforms)[2].Position = {-5, 0, 10};
  block.Restore(record);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(pooled.ChildAt(i).ActiveSelf(), i < 3) << "platform " << i;
  EXPECT_EQ(pooled.ChildAt(2).LocalPosition(), (platform::Vec3{-5, 0, 10}));
  // A record longer than the pool restores what the pool holds.
  record.Platforms->resize(9);
  block.Restore(record);
  EXPECT_TRUE(pooled.ChildAt(4).ActiveSelf());
  EXPECT_FALSE(pooled.ChildAt(5).ActiveSelf());

  // Out of the camera's view a laid block removes itself; a pooled one waits for its next use.
  const platform::Handle<platform::Node> laid = &Lay("blocks/Block_4", 30);
  pooled.AddComponent<platform::MeshRenderer>().SetSize({0, 0, 60});  // seen as a laid block is
  stage.Frames(1);
  CameraAt(40);
  CameraAt(500);
  EXPECT_FALSE(laid.Exists());
  EXPECT_FALSE(pooled.IsDestroyed());
}

TEST_F(PiecesTest, LengthsFollowTheCountOfPlatforms) {
  Block block;
  EXPECT_EQ(block.CountPlatforms, Block::DEFAULT_COUNT_PLATFORMS);
  EXPECT_EQ(block.Distance(), 10);
  block.CountPlatforms = 7;
  EXPECT_EQ(block.Distance(), 35);
  EXPECT_EQ(Level().CountPlatforms, 0);

  stage.Start({{"isTest", true}});
  Level& level = *Lay("levels/Level_2", 0).GetComponent<Level>();
  const int authored = level.CountPlatforms;
  level.CountPlatforms = 1;
  level.CalculateDistance();  // adds its blocks' counts to what it had
  EXPECT_EQ(level.CountPlatforms, authored + 1);
  EXPECT_EQ(level.Distance(), (authored + 1) * 5);
}

// A piece is CountPlatforms × 5 long: a count whose length an int cannot hold is refused when the template is read.
TEST_F(PiecesTest, TemplatesGivePiecesOnlyCountsWhoseLengthsFit) {
  platform::ComponentRegistry registry;
  RegisterGameComponents(registry);
  const auto read = [&](const std::string& type, const std::string& count) -> std::string {
    const std::string text =
        R"({"name":"Piece","components":[{"type":")" + type + R"(","CountPlatforms":)" + count + "}]}";
    try {
      platform::ParseTemplateText("levels/Piece", "levels/Piece.json", text, registry, {});
      return "";
    } catch (const platform::LoadError& error) {
      return error.what();
    }
  };
  for (const std::string type : {"Level", "Block"}) {
    SCOPED_TRACE(type);
    for (const char* fits : {"0", "150", "100000"}) EXPECT_EQ(read(type, fits), "") << fits;
    for (const char* refused : {"429496730", "2147483647", "100001", "-1", "-2147483648"}) {
      EXPECT_EQ(read(type, refused), "levels/Piece.json: node \"Piece: component " + type +
                                         "\": field \"CountPlatforms\": expected a whole number from 0 to 100000")
          << refused;
    }
  }
}

}  // namespace
