// The standalone world copy: it lays the lane from the distance between the run's front and the hero.
#include <gtest/gtest.h>

#include <string>

#include "world/Block.h"
#include "world/WorldControllerCopy.h"
#include "world/WorldStage.h"

namespace {

using world_test::SeedChoosingBlock;
using world_test::WorldStage;

// Drives the standalone world copy through WorldStage, one frame at a time, and checks which
// pieces it lays and what it records. Settings are saved before the stage starts, because the
// saved level and mode decide what is laid first. A test then sets the gap between the front and
// the hero, runs frames and reads the pieces back in laying order. The builder and the hero are
// looked up in the scene on each call, so they can be used only once the stage has started.
class WorldControllerCopyTest : public testing::Test {
 protected:
  WorldStage stage{"WorldControllerCopy"};

  WorldControllerCopy& Copy() { return stage.Builder<WorldControllerCopy>(); }
  /// Puts the hero `ahead` units behind the front of the run.
  void FrontAhead(float ahead) { stage.GetHero().SetPosition({0, 10, static_cast<float>(Copy().PositionZ()) - ahead}); }
  std::vector<std::string> PieceNames() {
    std::vector<std::string> names;
    for (const platform::Node* piece : stage.Pieces()) names.push_back(piece->Name());
    return names;
  }
};

TEST_F(WorldControllerCopyTest, ItIsNoWorldControllerAndLaysNothingWhileTheFrontIsFarAhead) {
  stage.Settings().SaveLevel(3);
  stage.Start();
  // With no controller registered in Main, the stage's Land helper has nothing to call; the
  // landing tests below call UpdateScore on the copy directly.
  EXPECT_EQ(Main::Instance()->GetWorldController(), nullptr);
  EXPECT_EQ(PieceNames(), (std::vector<std::string>{"Level_3"}));
  EXPECT_EQ(Copy().CurrentLevel(), stage.Pieces()[0]->GetComponent<Level>());
  FrontAhead(100.5f);
  stage.Frames(3);
  EXPECT_EQ(stage.Pieces().size(), 1u);
}

TEST_F(WorldControllerCopyTest, BeforeTheSaveEveryLevelLaidAheadIsTheNextOneAndTheSaveTakesTheLastCopy) {
  stage.Settings().SaveLevel(3);
  stage.Start();
  FrontAhead(100);  // exactly 100 ahead lays more
  stage.Frames(1);
  EXPECT_EQ(PieceNames(), (std::vector<std::string>{"Level_3", "Level_4"}));
  FrontAhead(99);
  stage.Frames(1);
  const auto pieces = stage.Pieces();
  ASSERT_EQ(PieceNames(), (std::vector<std::string>{"Level_3", "Level_4", "Level_4"}));
  EXPECT_EQ(pieces[2]->Position().z,
            pieces[1]->Position().z + static_cast<float>(pieces[1]->GetComponent<Level>()->Distance()));
  EXPECT_EQ(Copy().CurrentNumLevel(), 3);

  Copy().SaveProgress();
  EXPECT_EQ(Copy().CurrentLevel(), pieces[2]->GetComponent<Level>());
  EXPECT_EQ(Copy().NextLevel(), nullptr);
  EXPECT_EQ(Copy().CurrentNumLevel(), 4);
  EXPECT_EQ(Copy().Progress(), 0);
  EXPECT_EQ(stage.Settings().LoadLevel(), 4);
  EXPECT_EQ(stage.Pieces().size(), 3u);  // the save lays nothing itself
  EXPECT_EQ(Main::Instance()->State(), Main::GameState::IDLE);
  FrontAhead(50);
  stage.Frames(1);
  EXPECT_EQ(PieceNames().back(), "Level_5");
}

TEST_F(WorldControllerCopyTest, FromLevelTwentyEveryFrameWithTheFrontNearStartsATenBlockTask) {
  stage.Settings().SaveLevel(20);
  stage.Start();
  stage.Frames(1);  // the level's own blocks start, drawing their mutations
  // The first block of a task is laid at once; blocks are drawn from the whole library of 79.
  const auto [seed, number] = SeedChoosingBlock(0.5f, WorldControllerCopy::COUNT_BLOCKS, [](int n) { return n >= 65; });
  // Seeding comes after the level's blocks have drawn their mutations; earlier, those draws would
  // use up the values meant for the block choice.
  stage.Engine().GetRandom().Seed(seed);
  FrontAhead(100);
  stage.Frames(1);
  ASSERT_EQ(stage.Pieces().size(), 2u);
  EXPECT_EQ(stage.Pieces()[1]->Name(), "Block_" + std::to_string(number));
  EXPECT_TRUE(stage.Pieces()[1]->GetComponent<Block>()->IsMutated);
  FrontAhead(0);  // still near after the first task's second block: a second task, beside the first
  stage.Frames(1);
  // This frame adds two pieces: the first task's second block and the second task's first.
  EXPECT_EQ(stage.Pieces().size(), 4u);
  FrontAhead(1000);
  stage.Frames(20);
  // The level plus two tasks of ten blocks makes 21; the distant front keeps a third task from
  // starting.
  EXPECT_EQ(stage.Pieces().size(), 21u);  // two tasks of ten
}

TEST_F(WorldControllerCopyTest, TheFirstTenBlocksAreFavouredFromOneHalfLessEveryHundredPoints) {
  stage.Settings().SaveLevel(20);
  stage.Settings().SaveLevel();
  stage.Start();
  FrontAhead(1000);
  stage.Frames(2);  // the first blocks start, drawing their mutations

  // Each draw lies just below or just above the chance of its score: 0.5 up to 99, 0.4 from 100, 0.3 from 200.
  // The distance check lays the first block of its task at once.
  stage.ExpectBlockDraws(
      {{99, 0.45f, 0.5f, true},
       {99, 0.5f, 0.6f, false},
       {100, 0.35f, 0.4f, true},
       {100, 0.4f, 0.5f, false},
       {250, 0.25f, 0.3f, true},
       {250, 0.3f, 0.4f, false}},
      WorldControllerCopy::COUNT_BLOCKS,
      [&] {
        FrontAhead(100);
        stage.Frames(1);
        FrontAhead(1000);
      },
      [&](int landings) {
        for (int i = 0; i < landings; ++i) Copy().UpdateScore(stage.Platforms().front());
      });
}

TEST_F(WorldControllerCopyTest, InfiniteModeStartsWithTenBlocksInTheFirstFrameEndToEnd) {
  stage.Settings().SaveLevel(20);
  // Saving without a number after level 20 switches to infinite mode.
  stage.Settings().SaveLevel();
  stage.Start();
  const auto pieces = stage.Pieces();
  ASSERT_EQ(pieces.size(), 10u);
  int z = 0;
  for (const platform::Node* piece : pieces) {
    // Each block must start where the lengths before it add up to, without gap or overlap.
    EXPECT_EQ(piece->Position().z, z) << piece->Name();
    z += piece->GetComponent<Block>()->Distance();
  }
  EXPECT_EQ(Copy().PositionZ(), z);
  EXPECT_EQ(Copy().CurrentNumLevel(), 20);
}

TEST_F(WorldControllerCopyTest, InTestModeNothingIsLaidAtAllAndLandingsOnlyRecordThePlatform) {
  stage.Start({{"isTest", true}});
  // Outside test mode a front this near would lay pieces.
  FrontAhead(0);
  stage.Frames(3);
  EXPECT_TRUE(stage.Pieces().empty());
  auto piece = stage.Engine().GetResources().LoadTemplate("platforms/platform_clear");
  // The platform hangs from the scene's root, not from the world's node, so it does not count as a
  // laid piece.
  platform::Node& laid = stage.GetScene().Instantiate(*piece, stage.GetScene().Root());
  laid.SetPosition({5, 0, 35});
  Copy().UpdateScore(laid.GetComponent<Platform>());
  EXPECT_EQ(Copy().LastPlatform(), laid.GetComponent<Platform>());
  EXPECT_EQ(Copy().Progress(), -1);
  EXPECT_TRUE(stage.Interface().progress.empty());
  EXPECT_TRUE(stage.Interface().scores.empty());
}

TEST_F(WorldControllerCopyTest, InfiniteLandingsCountTheScoreLayNothingAndSpeedUpEveryFortyPoints) {
  stage.Settings().SaveLevel(20);
  stage.Settings().SaveLevel();
  stage.Start();
  Platform* first = stage.Platforms().front();
  // The score starts at -1 and the first landing makes it 0, so 40 landings give 39 and the next
  // one reaches 40.
  for (int i = 0; i < 40; ++i) Copy().UpdateScore(first);  // score 39
  EXPECT_EQ(stage.Camera().GetLastSpeed(), 2);
  Copy().UpdateScore(first);
  EXPECT_EQ(stage.Camera().GetLastSpeed(), 4.5f);
  EXPECT_EQ(stage.Interface().scores.back(), 40);
  EXPECT_EQ(Copy().GetScore(), 40);
  EXPECT_EQ(stage.Pieces().size(), 10u);
}

}  // namespace
