#include <gtest/gtest.h>

#include "game/GameComponents.h"
#include "platform/settings/LogCapture.h"
#include "support/EngineFixture.h"
#include "world/JsonUtils.h"
#include "world/LevelDataFile.h"
#include "world/ScratchDataFolder.h"
#include "world/StoredForm.h"

namespace {

using platform::Vec3;
using platform::testing::LogCapture;
using platform::testing::ReadFile;

PlatformInfo At(Vec3 position) {
  PlatformInfo info;
  info.Position = position;
  return info;
}

/// The movers of "blocks/Block_1", with the block laid at z = `z`.
std::vector<PlatformInfo> Movers(float z) {
  PlatformInfo single = At({-5, 0, z});
  single.IsSave = single.IsMoveRight = true;
  single.StepScaleX = 2;
  PlatformInfo riding = At({-5, 1, z + 5});
  riding.IsLie = riding.IsMoveLeft = riding.IsMoveUp = true;
  riding.StepScaleZ = 3;
  riding.DistanceScaleToMove = 2;
  return {single, riding};
}

/// An engine over a scratch data folder that holds the export fixture's templates and a "JSON" folder beside it.
class JsonUtilsTest : public testing::Test {
 protected:
  JsonUtilsTest() {
    RegisterGameComponents(fixture.GetRegistry());
    std::filesystem::create_directories(folder.File("Assets/JSON"));
  }

  /// Starts a task on a component of a scene of its own.
  platform::Scene& Start(platform::Task task) {
    platform::Scene& scene = fixture.EmptyScene();
    scene.Root().AddComponent<Owner>().StartTask(std::move(task));
    return scene;
  }
  /// Runs frames of a tenth of a second of game time.
  void Frames(platform::Scene& scene, int count) {
    for (int i = 0; i < count; ++i) fixture.Frame(scene, 0.1f);
  }

  struct Owner : platform::Component {};

  world_test::ScratchDataFolder folder{std::filesystem::path(HOPWAY_TEST_DATA) / "world/fixtures/export/Resources"};
  testing_support::EngineFixture fixture{folder.Data()};
  LogCapture log;  // the pooled platform of the fixture finds no landing clip
};

TEST_F(JsonUtilsTest, RecordsTakeEveryActivePlatformOfABlockInTreeOrderWithWhatTheTemplateHolds) {
  const std::vector<BlockInfo> blocks = JsonUtils::CollectBlocks(fixture.GetEngine());
  const std::vector<BlockInfo> expected = {
      // Three plain platforms: move flags false, step values 1; the inactive and the pooled one are left out.
      {3, 15, {0, 0, 0}, std::vector{At({0, 0, 0}), At({5, 0, 5}), At({0, 0, 10})}},
      // The root's stored position is part of every position; a node comes before its children.
      {2, 10, {0, 0, 100}, Movers(100)},
  };
  EXPECT_EQ(ToStoredForm(blocks), ToStoredForm(expected));

  LevelInfo level{
      7, 35, std::vector<BlockInfo>{{5, 25, {0, 0, 0}, std::vector{At({0, 0, 0})}}, {2, 10, {0, 0, 25}, Movers(25)}}};
  (*(*level.Blocks)[0].Platforms)[0].IsFall = true;
  EXPECT_EQ(ToStoredForm(JsonUtils::CollectLevels(fixture.GetEngine())), ToStoredForm(std::vector{level}));
}

TEST_F(JsonUtilsTest, EachTaskWaitsFiveSecondsOfGameTimeLogsAndWritesItsFile) {
  const struct {
    std::string_view file;
    bool blocks;
  } cases[] = {{kBlocksFile, true}, {kLevelsFile, false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.file);
    const std::filesystem::path file = folder.File(each.file);
    ExportResult result;
    platform::Engine& engine = fixture.GetEngine();
    platform::Scene& scene =
        Start(each.blocks ? JsonUtils::SaveBlocksToJSON(engine, result) : JsonUtils::SaveLevelsToJSON(engine, result));
    Frames(scene, 49);
    EXPECT_FALSE(result.finished);
    EXPECT_FALSE(std::filesystem::exists(file));
    Frames(scene, 2);
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.file, file);
    EXPECT_EQ(ReadFile(file), each.blocks ? ToStoredForm(JsonUtils::CollectBlocks(engine))
                                          : ToStoredForm(JsonUtils::CollectLevels(engine)));
    EXPECT_EQ(log.Lines().back().text, "SaveJSON");
  }
}

TEST_F(JsonUtilsTest, AFileThatCannotBeWrittenEndsTheTaskWithTheErrorNamingIt) {
  std::filesystem::remove(folder.File("Assets/JSON"));
  ExportResult result;
  Frames(Start(JsonUtils::SaveBlocksToJSON(fixture.GetEngine(), result)), 60);
  ASSERT_TRUE(result.finished);
  EXPECT_NE(result.error.find(folder.File(kBlocksFile).string()), std::string::npos) << result.error;
  EXPECT_FALSE(std::filesystem::exists(folder.File(kBlocksFile)));
  ASSERT_GE(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[log.Lines().size() - 2].text, "SaveJSON");  // written before the file is touched
  EXPECT_EQ(log.Lines().back().level, "error");
  EXPECT_EQ(log.Lines().back().text, result.error);
}

// The block list the endless world reads, and the level list, are written from the templates and committed; one
// left behind by a template change would lay blocks that are not the game's. `hopway --export all` writes both.
TEST(LevelDataFilesTest, TheCommittedFilesAreWhatTheTemplatesGive) {
  testing_support::EngineFixture game(HOPWAY_ASSETS);
  RegisterGameComponents(game.GetRegistry());
  const std::filesystem::path json = std::filesystem::path(HOPWAY_ASSETS) / "JSON";
  const std::vector<BlockInfo> blocks = JsonUtils::CollectBlocks(game.GetEngine());
  const std::vector<LevelInfo> levels = JsonUtils::CollectLevels(game.GetEngine());
  EXPECT_EQ(ReadFile(json / "blocks.json"), ToStoredForm(blocks)) << "Assets/JSON/blocks.json is stale";
  EXPECT_EQ(ReadFile(json / "levels.json"), ToStoredForm(levels)) << "Assets/JSON/levels.json is stale";
  EXPECT_EQ(blocks.size(), 79u);
  EXPECT_EQ(levels.size(), 20u);
  for (const LevelInfo& level : levels) {
    EXPECT_EQ(level.Distance, 5 * level.CountPlaforms);
    for (const BlockInfo& block : *level.Blocks) EXPECT_EQ(block.Distance, 5 * block.CountPlaforms);
  }
  for (const BlockInfo& block : blocks) EXPECT_EQ(block.Distance, 5 * block.CountPlaforms);
}

}  // namespace
