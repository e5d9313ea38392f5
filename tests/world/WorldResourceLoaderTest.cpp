// The preloading world: a run laid like World's, whose endless blocks arrive through background loads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/settings/LogCapture.h"
#include "world/Block.h"
#include "world/WorldResourceLoader.h"
#include "world/WorldStage.h"

namespace {

using world_test::SeedChoosingBlock;
using world_test::WorldStage;

class WorldResourceLoaderTest : public testing::Test {
 protected:
  WorldStage stage{"WorldResourceLoader"};

  WorldResourceLoader& Loader() { return stage.Builder<WorldResourceLoader>(); }
  platform::Resources& Resources() { return stage.Engine().GetResources(); }

  void SetInfinite() {
    stage.Settings().SaveLevel(20);
    stage.Settings().SaveLevel();
  }
  /// Infinite mode, with the ten blocks of the start laid.
  void StartInfinite() {
    SetInfinite();
    stage.Start();
    stage.Frames(10);
  }
  /// Lets every background load finish, and the next frame complete them.
  void CompleteLoads() {
    Resources().WaitForLoads();
    stage.Frames(1);
  }
  /// Seeds the next block choice, at the chance of the first hundred points, to a block `wanted` accepts.
  template <class Wanted>
  int SeedNextBlock(Wanted wanted) {
    const auto [seed, number] = SeedChoosingBlock(0.5f, World::COUNT_BLOCKS, wanted);
    stage.Engine().GetRandom().Seed(seed);
    return number;
  }
  static int NumberOf(const platform::Node& block) {
    return std::stoi(block.Name().substr(std::string("Block_").size()));
  }
};

TEST_F(WorldResourceLoaderTest, TheFirstTenBlocksAreFavouredLessEveryHundredPoints) {
  StartInfinite();
  // Each draw lies just below or just above the chance of its score: 0.5 up to 99, 0.4 from 100, 0.3 from 200 on.
  // Past the last level, SaveProgress lays one block at once, at the score of the moment.
  stage.ExpectBlockDraws({{99, 0.4f, 0.5f, true},
                          {99, 0.5f, 0.6f, false},
                          {100, 0.3f, 0.4f, true},
                          {100, 0.4f, 0.5f, false},
                          {200, 0.2f, 0.3f, true},
                          {200, 0.3f, 0.4f, false},
                          {500, 0.2f, 0.3f, true},
                          {500, 0.3f, 0.4f, false}},
                         World::COUNT_BLOCKS, [&] { Loader().SaveProgress(); });
}

TEST_F(WorldResourceLoaderTest, InInfiniteModeEverySecondLandingAsksForABlockThatALaterFrameLays) {
  StartInfinite();
  ASSERT_EQ(stage.Pieces().size(), 10u);
  const int front = Loader().PositionZ();

  stage.Land();  // score −1 → 0: a block is asked for, not laid
  EXPECT_EQ(stage.Pieces().size(), 10u);
  CompleteLoads();
  ASSERT_EQ(stage.Pieces().size(), 11u);
  const platform::Node& block = *stage.Pieces().back();
  EXPECT_EQ(block.Position().z, front);
  EXPECT_TRUE(block.GetComponent<Block>()->IsMutated);
  EXPECT_EQ(Loader().PositionZ(), front + block.GetComponent<Block>()->Distance());

  stage.Land();  // score 1: nothing
  CompleteLoads();
  EXPECT_EQ(stage.Pieces().size(), 11u);
  EXPECT_EQ(stage.Interface().scores, (std::vector<int>{0, 1}));
  EXPECT_TRUE(stage.Interface().progress.empty());
}

TEST_F(WorldResourceLoaderTest, BlocksWhoseLoadsCompleteOutOfOrderAreLaidInCompletionOrderEndToEnd) {
  StartInfinite();
  std::set<int> loaded;
  for (const platform::Node* piece : stage.Pieces()) loaded.insert(NumberOf(*piece));
  const int front = Loader().PositionZ();

  // The first block asked for must be parsed; the second is in the cache and completes at the next frame, ahead
  // of the parse.
  const int parsed = SeedNextBlock([&](int number) { return !loaded.count(number); });
  stage.Land();  // score 0
  stage.Land();  // score 1
  const int cached = SeedNextBlock([&](int number) { return loaded.count(number) > 0; });
  stage.Land();  // score 2
  CompleteLoads();

  const auto pieces = stage.Pieces();
  ASSERT_EQ(pieces.size(), 12u);
  EXPECT_EQ(pieces[10]->Name(), "Block_" + std::to_string(cached));
  EXPECT_EQ(pieces[11]->Name(), "Block_" + std::to_string(parsed));
  EXPECT_EQ(pieces[10]->Position().z, front);
  const int second = front + pieces[10]->GetComponent<Block>()->Distance();
  EXPECT_EQ(pieces[11]->Position().z, second);
  EXPECT_EQ(Loader().PositionZ(), second + pieces[11]->GetComponent<Block>()->Distance());
}

TEST_F(WorldResourceLoaderTest, ACompletionAfterTheSceneWasReloadedCallsNothing) {
  StartInfinite();
  SeedNextBlock([](int number) { return number == 12; });
  stage.Land();  // asks for a block; the scene goes before it completes
  stage.Settings().Delete();
  stage.Start();  // level mode: the new world lays level 1 and nothing more
  CompleteLoads();
  stage.Frames(1);
  const auto pieces = stage.Pieces();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0]->Name(), "Level_1");
}

TEST_F(WorldResourceLoaderTest, ALoadedTemplateThatIsNoBlockIsReportedOnceAndNothingIsLaid) {
  StartInfinite();
  // Block_3 is in the cache; stripped of its block, it is a piece of no known length.
  auto& components = Resources().LoadTemplate("blocks/Block_3")->Root().components;
  std::erase_if(components, [](const platform::ComponentDef& def) { return def.type->name == "Block"; });
  const int front = Loader().PositionZ();
  SeedNextBlock([](int number) { return number == 3; });
  const platform::testing::LogCapture log;
  stage.Land();
  CompleteLoads();
  EXPECT_EQ(stage.Pieces().size(), 10u);
  EXPECT_EQ(Loader().PositionZ(), front);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(log.Lines()[0].text, testing::HasSubstr("blocks/Block_3"));
}

TEST_F(WorldResourceLoaderTest, TheCameraSpeedsUpEveryFortyPointsAndEveryTwentyPlatformsOfALevel) {
  struct Step {
    int counted;  // landings counted so far, from 0
    float speed;  // the camera's speed after them
  };
  struct Case {
    bool infinite;
    std::vector<Step> steps;
  };
  const Case cases[] = {{true, {{20, 2}, {39, 2}, {40, 4.5f}, {79, 4.5f}, {80, 7}}},
                        {false, {{19, 2}, {20, 4.5f}, {39, 4.5f}, {40, 7}}}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.infinite ? "infinite" : "level");
    WorldStage fresh{"WorldResourceLoader"};
    if (each.infinite) {
      fresh.Settings().SaveLevel(20);
      fresh.Settings().SaveLevel();
    }
    fresh.Start();
    fresh.Frames(10);
    int counted = -1;
    for (const Step& step : each.steps) {
      fresh.Land(step.counted - counted);
      counted = step.counted;
      EXPECT_EQ(fresh.Camera().GetLastSpeed(), step.speed) << counted;
    }
  }
}

TEST_F(WorldResourceLoaderTest, ASaveLaysTheNextLevelAndMakesItTheCurrentOne) {
  stage.Settings().SaveLevel(3);
  stage.Start();
  Level* first = stage.Pieces()[0]->GetComponent<Level>();
  EXPECT_EQ(Loader().CurrentLevel(), first);
  EXPECT_EQ(Loader().NextLevel(), first);
  stage.Land(5);
  Main::Instance()->SetState(Main::GameState::RESUME);

  Loader().SaveProgress();

  const auto pieces = stage.Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[1]->Name(), "Level_4");
  EXPECT_EQ(pieces[1]->Position().z, first->Distance());
  EXPECT_EQ(Loader().CurrentLevel(), pieces[1]->GetComponent<Level>());
  EXPECT_EQ(Loader().NextLevel(), nullptr);
  EXPECT_EQ(Loader().Progress(), 0);
  EXPECT_EQ(stage.Settings().LoadLevel(), 4);
  EXPECT_EQ(stage.GetHero().CountContinues, 1);
  EXPECT_EQ(stage.Interface().titles, 1);
  EXPECT_EQ(Main::Instance()->State(), Main::GameState::IDLE);
}

TEST_F(WorldResourceLoaderTest, SavingLevelTwentyLaysOneBlockAndShowsNoMessage) {
  stage.Settings().SaveLevel(20);
  stage.Start();
  stage.Land(7);
  stage.Camera().SetSpeed(7);

  Loader().SaveProgress();
  EXPECT_EQ(Loader().CurrentNumLevel(), 21);
  ASSERT_EQ(stage.Pieces().size(), 2u);  // laid at once
  stage.Frames(12);

  const auto pieces = stage.Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_TRUE(pieces[1]->Name().starts_with("Block_"));
  EXPECT_EQ(pieces[1]->Position().z, pieces[0]->GetComponent<Level>()->Distance());
  EXPECT_TRUE(pieces[1]->GetComponent<Block>()->IsMutated);
  EXPECT_TRUE(stage.Settings().IsInfinite());
  EXPECT_EQ(stage.Interface().messages, 0);
  EXPECT_EQ(Loader().Progress(), 6);
  EXPECT_EQ(stage.Camera().GetLastSpeed(), 2);
}

TEST_F(WorldResourceLoaderTest, InTestModeTheFirstLevelIsStillLaidAndLandingsOnlyMoveTheRestorePoint) {
  stage.Start({{"isTest", true}});
  const auto pieces = stage.Pieces();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0]->Name(), "Level_1");
  Platform* third = stage.Platforms()[2];
  const platform::Vec3 place = third->Position();
  Loader().UpdateScore(third);
  stage.Frames(1);
  EXPECT_TRUE(stage.Interface().progress.empty());
  EXPECT_TRUE(stage.Interface().scores.empty());
  EXPECT_EQ(Loader().Progress(), -1);

  Loader().RestoreLastPosition(false);
  EXPECT_EQ(stage.GetHero().Position(), (platform::Vec3{place.x, place.y + 2, place.z}));
}

TEST_F(WorldResourceLoaderTest, ThePreloadOperationsLayBlocksBehindTheStartWithoutMovingTheBuildPoint) {
  stage.Start();
  const int front = Loader().PositionZ();

  Loader().CreateBlocks();  // ten at once, at the build point
  auto pieces = stage.Pieces();
  ASSERT_EQ(pieces.size(), 11u);
  int z = front;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i]->Position().z, z);
    z += pieces[i]->GetComponent<Block>()->Distance();
  }
  EXPECT_EQ(Loader().PositionZ(), z);

  const platform::testing::LogCapture log;
  Loader().StartTask(Loader().LoadAllBlocks());
  Loader().StartTask(Loader().LoadAsyncAllBlocks());
  stage.Frames(311);  // 5.18 s: still waiting
  EXPECT_EQ(stage.Pieces().size(), 11u);
  stage.Frames(2);
  CompleteLoads();

  pieces = stage.Pieces();
  ASSERT_EQ(pieces.size(), 11u + 79u + 1u);
  for (std::size_t i = 0; i < 79; ++i) {
    EXPECT_EQ(pieces[11 + i]->Name(), "Block_" + std::to_string(i));
    EXPECT_EQ(pieces[11 + i]->Position(), (platform::Vec3{0, 0, -70 - 50 * static_cast<float>(i)}));
  }
  EXPECT_EQ(pieces.back()->Name(), "Block_1");
  EXPECT_EQ(pieces.back()->Position(), (platform::Vec3{0, 0, -200}));
  EXPECT_EQ(Loader().PositionZ(), z);
  const auto elevens =
      std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& line) { return line.text == "11"; });
  EXPECT_EQ(elevens, 1);
}

}  // namespace
