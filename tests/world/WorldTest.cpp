/*
 * Exercises the world builder by reading what a run leaves behind: the pieces under the main node,
 * the values sent to the interface, the camera's speed, the hero's continues and the stored
 * settings. Tests fill the store first and then start the stage, because the first frame decides
 * from the store which level or blocks to lay. Landings are reported by hand and counted from -1,
 * so the first one brings progress or score to 0. Storing level 20 and then calling `SaveLevel()`
 * without a number is how a test enters infinite mode. Blocks beyond the first need further
 * frames, which is why many tests run a dozen before they count pieces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "platform/Random.h"
#include "platform/settings/LogCapture.h"
#include "world/Block.h"
#include "world/WorldStage.h"

namespace {

using world_test::WorldStage;

class WorldTest : public testing::Test {
 protected:
  // gtest constructs the fixture anew for each test, so no test sees the scene or the landings of
  // another.
  WorldStage stage;

  /// Gives the template of a level the platform count `count`, before the world lays it.
  void SetLevelCount(int level, int count) {
    // Changes the template that the resources hand out, not a piece in the scene. It therefore has
    // to run before `Start`; a level already laid would keep its old count. The platforms in the
    // template stay as they are, only the number used for shares and length changes.
    stage.Engine()
        .GetResources()
        .LoadTemplate("levels/Level_" + std::to_string(level))
        ->Root()
        .FindComponent("Level")
        ->Set("CountPlatforms", count);
  }
  // A row takes 5 units of the lane, so a level of 40 platforms is 200 long. The count is read
  // from the laid piece, which includes a change made by `SetLevelCount`.
  int LevelLength(platform::Node& piece) { return piece.GetComponent<Level>()->CountPlatforms * 5; }
};

TEST_F(WorldTest, LaysTheStoredLevelAtTheStart) {
  stage.Settings().SaveLevel(7);
  stage.Start();
  const auto pieces = stage.Pieces();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0]->Name(), "Level_7");
  EXPECT_EQ(pieces[0]->Position().z, 0);
  EXPECT_EQ(stage.GetWorld().CurrentNumLevel(), 7);
  EXPECT_EQ(stage.GetWorld().CurrentLevel(), pieces[0]->GetComponent<Level>());
  // The build point starts at 0 and moves on by the length of what was laid, so the next piece
  // begins where this one ends.
  EXPECT_EQ(stage.GetWorld().PositionZ(), LevelLength(*pieces[0]));
}

// A hand-edited or damaged store must not keep the game from starting: every world builder that lays levels lays
// the nearest one instead.
struct StoredLevelCase {
  const char* builder;
  int stored;
  int laid;
};

// Has no stage of its own, unlike `WorldTest`: the builder's name comes from the parameter, so the
// test body makes the stage.
class StoredLevelOutsideTheLevels : public testing::TestWithParam<StoredLevelCase> {};

TEST_P(StoredLevelOutsideTheLevels, LaysTheNearestLevelSaysSoOnceAndKeepsTheStoredValue) {
  const StoredLevelCase& each = GetParam();
  WorldStage stage{each.builder};
  stage.Settings().SaveLevel(each.stored);
  // The capture must exist before `Start`, since the message is written while the level is being
  // laid.
  platform::testing::LogCapture log;

  stage.Start();

  const auto pieces = stage.Pieces();
  ASSERT_FALSE(pieces.empty());
  EXPECT_EQ(pieces[0]->Name(), "Level_" + std::to_string(each.laid));
  // Only the level laid is brought into range; the number in the store must not be overwritten
  // with it.
  EXPECT_EQ(stage.Settings().LoadLevel(), each.stored);
  // The space after the number keeps a longer number from matching: "Stored level 2 " is no prefix
  // of "Stored level 21 ". Counting the matching lines lets unrelated log lines pass.
  const auto said = std::count_if(log.Lines().begin(), log.Lines().end(), [&](const auto& line) {
    return line.text.starts_with("Stored level " + std::to_string(each.stored) + " ");
  });
  EXPECT_EQ(said, 1);
}

// Values below the range go to level 1 and values above it to level 20. 0 and 21 lie just outside
// the two ends, and `INT_MAX` would show arithmetic that overflows before the range check.
INSTANTIATE_TEST_SUITE_P(Cases, StoredLevelOutsideTheLevels,
                         testing::Values(StoredLevelCase{"World", 0, 1}, StoredLevelCase{"World", -1, 1},
                                         StoredLevelCase{"World", 21, 20}, StoredLevelCase{"World", INT_MAX, 20},
                                         StoredLevelCase{"WorldResourceLoader", 0, 1},
                                         StoredLevelCase{"WorldResourceLoader", INT_MAX, 20},
                                         StoredLevelCase{"WorldControllerCopy", -1, 1},
                                         StoredLevelCase{"WorldControllerCopy", 21, 20}));

TEST_F(WorldTest, ProgressShowsTheTruncatedShareAndSpeedsTheCameraUpEveryTwentyPlatforms) {
  SetLevelCount(1, 40);
  stage.Start();
  stage.Land(4);
  // Four landings give progress 0 to 3 of 40, that is 0, 2.5, 5 and 7.5 %, with the fraction
  // dropped.
  EXPECT_EQ(stage.Interface().progress, (std::vector<int>{0, 2, 5, 7}));
  EXPECT_EQ(stage.Camera().GetLastSpeed(), 2);
  stage.Land(16);  // progress 19
  EXPECT_EQ(stage.Camera().GetLastSpeed(), 2);
  stage.Land();  // progress 20
  EXPECT_EQ(stage.Camera().GetLastSpeed(), 4.5f);
  EXPECT_EQ(stage.Interface().progress.back(), 50);
  stage.Land(20);  // progress 40: the whole level
  EXPECT_EQ(stage.Camera().GetLastSpeed(), 7);
  // 4 + 16 + 1 + 20 landings make progress 40 of 40, and the share expected there is 0, not 100.
  EXPECT_EQ(stage.Interface().progress.back(), 0);
  EXPECT_TRUE(stage.Interface().scores.empty());
}

// With a count of 0 the share has no divisor; each landing must still report a plain 0.
TEST_F(WorldTest, ALevelWithoutPlatformsAlwaysShowsNothingDone) {
  SetLevelCount(1, 0);
  stage.Start();
  stage.Land(3);
  EXPECT_EQ(stage.Interface().progress, (std::vector<int>{0, 0, 0}));
}

TEST_F(WorldTest, SaveLaysTheNextLevelBehindTheLastPieceAndReturnsToIdle) {
  stage.Settings().SaveLevel(3);
  stage.Start();
  stage.Land(5);
  // The continues, the speed and the state are set to values that differ from those expected after
  // the save, so the checks below fail if the save leaves one untouched.
  stage.GetHero().CountContinues = 0;
  stage.GetHero().CountContinuesVideo = 0;
  stage.Camera().SetSpeed(9.5f);
  Main::Instance()->SetState(Main::GameState::RESUME);

  stage.GetWorld().SaveProgress();

  const auto pieces = stage.Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[1]->Name(), "Level_4");
  EXPECT_EQ(pieces[1]->Position().z, LevelLength(*pieces[0]));
  EXPECT_EQ(stage.GetWorld().PositionZ(), LevelLength(*pieces[0]) + LevelLength(*pieces[1]));
  EXPECT_EQ(stage.GetWorld().CurrentLevel(), pieces[1]->GetComponent<Level>());
  // Five landings had brought progress to 4. After a save it restarts at 0, not at the -1 of a
  // fresh start.
  EXPECT_EQ(stage.GetWorld().Progress(), 0);
  EXPECT_EQ(stage.Settings().LoadLevel(), 4);
  EXPECT_EQ(stage.GetHero().CountContinues, 1);
  EXPECT_EQ(stage.GetHero().CountContinuesVideo, 1);
  EXPECT_EQ(stage.Camera().GetLastSpeed(), 2);
  EXPECT_EQ(stage.Interface().titles, 1);
  EXPECT_EQ(stage.Interface().messages, 0);
  EXPECT_EQ(Main::Instance()->State(), Main::GameState::IDLE);
}

TEST_F(WorldTest, SavingTheLastLevelSwitchesToInfiniteModeWithTheMessageAndTenBlocks) {
  stage.Settings().SaveLevel(20);
  stage.Start();
  stage.Land(7);
  // On the save platform that ends the level, the last row laid.
  stage.GetHero().SetPosition({5, 1, static_cast<float>(stage.GetWorld().PositionZ() - 5)});
  // The hero's place near the front matters for the landing further down: a landing adds a block
  // only while the lane ahead is short, and from the start of the level its whole length would
  // count as lane ahead.
  stage.GetWorld().SaveProgress();
  stage.Frames(12);

  EXPECT_TRUE(stage.Settings().IsInfinite());
  EXPECT_EQ(stage.Interface().messages, 1);
  EXPECT_EQ(stage.GetWorld().Progress(), 6);  // not reset
  const auto pieces = stage.Pieces();
  ASSERT_EQ(pieces.size(), 11u);
  // Blocks must follow the level without gap or overlap: the first begins at the level's end, each
  // later one at the sum of the lengths before it.
  float z = static_cast<float>(LevelLength(*pieces[0]));
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    EXPECT_TRUE(pieces[i]->Name().starts_with("Block_")) << pieces[i]->Name();
    EXPECT_EQ(pieces[i]->Position().z, z);
    const Block& block = *pieces[i]->GetComponent<Block>();
    EXPECT_TRUE(block.IsMutated);
    z += static_cast<float>(block.Distance());
  }
  // The next landing already counts as infinite mode: the score starts, and a block is added.
  stage.Land();
  stage.Frames(1);
  // The score starts at 0 although progress still stands at 6, so the two are separate counts.
  // Being even, score 0 also asks for the twelfth piece.
  EXPECT_EQ(stage.Interface().scores, (std::vector<int>{0}));
  EXPECT_EQ(stage.Pieces().size(), 12u);
}

TEST_F(WorldTest, InfiniteModeStartsWithTenBlocksOnePerFrameAndAddsOneEverySecondLanding) {
  stage.Settings().SaveLevel(20);
  stage.Settings().SaveLevel();  // infinite
  stage.Start();
  // `Start` runs one frame, hence one block; four more frames make five. The next ten frames add
  // only five, as the opening run stops at ten.
  EXPECT_EQ(stage.Pieces().size(), 1u);
  stage.Frames(4);
  EXPECT_EQ(stage.Pieces().size(), 5u);
  stage.Frames(10);
  ASSERT_EQ(stage.Pieces().size(), 10u);
  EXPECT_EQ(stage.GetWorld().CurrentNumLevel(), 20);
  // The score goes from -1 to 0 here, and even scores add a block: 0 and 2 do, 1 does not.
  stage.Land();
  EXPECT_EQ(stage.Pieces().size(), 11u);
  stage.Land();
  EXPECT_EQ(stage.Pieces().size(), 11u);
  stage.Land();
  EXPECT_EQ(stage.Pieces().size(), 12u);
  EXPECT_EQ(stage.Interface().scores, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(stage.Interface().progress.empty());
}

TEST_F(WorldTest, LandingsAddNoBlocksWhileTheLaneAheadIsLongEnough) {
  stage.Settings().SaveLevel(20);
  stage.Settings().SaveLevel();
  stage.Start();
  stage.Frames(12);
  stage.Land(400);  // the hero stays at z = 0: it would have asked for two hundred blocks
  const int laid = stage.GetWorld().PositionZ();
  EXPECT_GE(laid, World::kLaneAheadMax);
  EXPECT_LT(laid, World::kLaneAheadMax + 100);  // at most one block beyond the limit
  // Moves the hero to 100 units before the front, which makes room again. Two landings contain one
  // even score whichever count came before, so one of them lays a block.
  stage.GetHero().SetPosition({0, 10, static_cast<float>(laid - 100)});
  stage.Land(2);
  EXPECT_GT(stage.GetWorld().PositionZ(), laid);
}

TEST_F(WorldTest, ALandingAddsABlockOnlyWhileLessThan800UnitsAreLaidAheadOfTheHero) {
  stage.Settings().SaveLevel(20);
  stage.Settings().SaveLevel();
  stage.Start();
  stage.Frames(12);
  // The limit is strict: at exactly 800 units nothing is added, at 799.5 a block is.
  for (const auto& [ahead, adds] : {std::pair{800.0f, false}, {799.5f, true}, {800.5f, false}, {0.0f, true}}) {
    SCOPED_TRACE(testing::Message() << ahead << " units ahead");
    // The place is worked out from the current front, because the cases that add a block move it.
    stage.GetHero().SetPosition({0, 10, static_cast<float>(stage.GetWorld().PositionZ()) - ahead});
    const std::size_t pieces = stage.Pieces().size();
    stage.Land(2);  // one of two landings in a row asks for a block
    EXPECT_EQ(stage.Pieces().size(), pieces + (adds ? 1 : 0));
    stage.Frames(1);
  }
}

TEST_F(WorldTest, ASaveInInfiniteModeLeavesTheStoreAndLaysTenMoreBlocks) {
  stage.Settings().SaveLevel(20);
  stage.Settings().SaveLevel();
  stage.Start();
  stage.Frames(12);
  stage.Camera().SetSpeed(7);
  stage.GetWorld().SaveProgress();
  stage.Frames(12);
  // Ten blocks come from the start and ten from the save, laid over the following frames.
  EXPECT_EQ(stage.Pieces().size(), 20u);
  EXPECT_EQ(stage.Settings().LoadLevel(), 20);
  EXPECT_TRUE(stage.Settings().IsInfinite());
  EXPECT_EQ(stage.Interface().messages, 1);
  EXPECT_EQ(stage.Camera().GetLastSpeed(), 2);
  EXPECT_EQ(Main::Instance()->State(), Main::GameState::IDLE);
}

// A draw below the threshold picks among the first ten blocks, any other among all of them. The
// range 0.5 to 0.6 is used at scores 24 and 25 to show the change: favoured at the first, not at
// the second. The frames run after each draw let the rest of the save's ten blocks be laid before
// the random source is seeded again.
TEST_F(WorldTest, TheFirstTenBlocksAreFavouredLessAsTheScoreGrows) {
  stage.Settings().SaveLevel(20);
  stage.Settings().SaveLevel();
  stage.Start();
  stage.Frames(12);

  // Each draw lies just below or just above the threshold of its score: 0.6 up to 24, 0.5 from 25, 0.3 from 75.
  // SaveProgress lays its first block at once, at the score of the moment.
  stage.ExpectBlockDraws({{24, 0.5f, 0.6f, true},
                          {25, 0.5f, 0.6f, false},
                          {25, 0.4f, 0.5f, true},
                          {200, 0.3f, 0.4f, false},
                          {200, 0.2f, 0.3f, true}},
                         World::COUNT_BLOCKS, [&] { stage.GetWorld().SaveProgress(); });
}

TEST_F(WorldTest, AContinueInLevelModeKeepsTheShareAfterTheLandingOnTheNewPlatform) {
  SetLevelCount(1, 40);
  stage.Start();
  Platform* third = stage.Platforms()[2];
  stage.Land(2);
  stage.GetWorld().UpdateScore(third);  // progress 2: 5 %
  // Copied now, because the continue removes this platform and `third` must not be used
  // afterwards.
  const platform::Vec3 place = third->Position();
  Main::Instance()->SetState(Main::GameState::GAME_OVER);

  stage.GetWorld().RestoreLastPosition(false);
  stage.Frames(1);

  EXPECT_FALSE(stage.GetScene().Root().Find("Main/Level_1/Block_0/Platform_2"));
  // Child 0 is the level; the replacement hangs directly under the world's node as child 1,
  // outside any block.
  Platform* replacement = stage.GetWorld().GetNode().ChildAt(1).GetComponent<Platform>();
  ASSERT_TRUE(replacement);
  EXPECT_EQ(replacement->Position(), place);
  EXPECT_FALSE(replacement->IsFall || replacement->IsLie || replacement->IsSave);
  EXPECT_EQ(stage.GetHero().Position(), (platform::Vec3{place.x, place.y + 2, place.z}));
  EXPECT_EQ(stage.GetHero().CountContinues, 0);
  EXPECT_EQ(stage.Interface().hiddenGameOver, 1);
  EXPECT_EQ(Main::Instance()->State(), Main::GameState::IDLE);
  stage.GetWorld().UpdateScore(replacement);
  // Progress 2 of 40 is 5 %. The continue takes one step off, so landing on the replacement brings
  // progress from 1 back to 2; without that the share would read 7.
  EXPECT_EQ(stage.Interface().progress.back(), 5);
}

TEST_F(WorldTest, AContinueInInfiniteModeLeavesTheScoreOneHigher) {
  stage.Settings().SaveLevel(20);
  stage.Settings().SaveLevel();
  stage.Start();
  stage.Frames(12);
  stage.Land(3);  // score 2
  Main::Instance()->SetState(Main::GameState::GAME_OVER);
  // `true` spends a video continue, where `false` spends an ordinary one.
  stage.GetWorld().RestoreLastPosition(true);
  EXPECT_EQ(stage.GetHero().CountContinuesVideo, -1);  // the hero spends what it is told to; the menu checks
  stage.Land();
  // No step is taken off in infinite mode: the score stays 2 over the continue and the landing
  // makes it 3.
  EXPECT_EQ(stage.Interface().scores.back(), 3);
  EXPECT_EQ(stage.GetWorld().GetScore(), 3);
}

TEST_F(WorldTest, InTestModeNothingIsLaidAndLandingsOnlyMoveTheRestorePoint) {
  stage.Start({{"isTest", true}});
  stage.Frames(3);
  EXPECT_TRUE(stage.Pieces().empty());
  // Test mode lays nothing, so the test brings its own platform and puts it under the scene's
  // root, away from the world's pieces.
  auto piece = stage.Engine().GetResources().LoadTemplate("platforms/platform_clear");
  platform::Node& laid = stage.GetScene().Instantiate(*piece, stage.GetScene().Root());
  laid.SetPosition({5, 0, 35});
  stage.Frames(1);
  stage.GetWorld().UpdateScore(laid.GetComponent<Platform>());
  EXPECT_TRUE(stage.Interface().progress.empty());
  EXPECT_TRUE(stage.Interface().scores.empty());
  EXPECT_EQ(stage.GetWorld().GetScore(), 0);
  stage.GetWorld().RestoreLastPosition(false);
  EXPECT_EQ(stage.GetHero().Position(), (platform::Vec3{5, 2, 35}));
}

TEST_F(WorldTest, ClearingTheSettingsStartsAtTheFirstLevelInLevelMode) {
  stage.Settings().SaveLevel(20);
  stage.Settings().SaveLevel();
  // Day is the value expected after clearing, so night is stored first to make the reset visible.
  stage.Settings().SetDay(false);
  stage.Start({{"isClearSettings", true}});
  ASSERT_EQ(stage.Pieces().size(), 1u);
  EXPECT_EQ(stage.Pieces()[0]->Name(), "Level_1");
  EXPECT_FALSE(stage.Settings().IsInfinite());
  EXPECT_TRUE(stage.Settings().IsDay());
}

TEST_F(WorldTest, GetScoreIsNeverNegativeAndARecordBeatsTheStoredBest) {
  stage.Settings().SaveBestScore(1);
  stage.Settings().SaveLevel(20);
  stage.Settings().SaveLevel();
  stage.Start();
  // The count is still -1 before the first landing, but the score is reported as 0.
  EXPECT_EQ(stage.GetWorld().GetScore(), 0);
  EXPECT_FALSE(stage.GetWorld().IsNewRecord());
  stage.Land(3);
  // Three landings make a score of 2, above the stored best of 1.
  EXPECT_TRUE(stage.GetWorld().IsNewRecord());
  stage.GetWorld().ResetWorld();
  EXPECT_EQ(stage.GetWorld().GetScore(), 0);
}

// The best progress on a level is kept when a run ends, lost or left for the menu, and as 100 % when the level is
// saved; a worse run leaves it as it was, and the endless part keeps none.
TEST_F(WorldTest, TheEndOfARunKeepsTheBestProgressOfItsLevel) {
  SetLevelCount(3, 40);
  stage.Settings().SaveLevel(3);
  stage.Settings().SaveBestProgress(3, 10);
  stage.Start();
  stage.Land(3);  // 5 %
  // The test only changes the state; keeping the best progress has to follow from that change.
  // Progress 2 of 40 is 5 %, less than the stored 10, so 10 stays.
  Main::Instance()->SetState(Main::GameState::GAME_OVER);
  EXPECT_EQ(stage.Settings().LoadBestProgress(3), 10);
  // Thirty more landings bring progress to 32 of 40, which is 80 %.
  stage.Land(30);  // 80 %
  Main::Instance()->SetState(Main::GameState::RESTART);
  EXPECT_EQ(stage.Settings().LoadBestProgress(3), 80);
  stage.GetWorld().SaveProgress();
  EXPECT_EQ(stage.Settings().LoadBestProgress(3), 100);
  // The 100 % belongs to the level just finished, although the save has already made level 4 the
  // current one.
  EXPECT_EQ(stage.Settings().LoadBestProgress(4), 0);
}

TEST_F(WorldTest, InfiniteModeKeepsNoBestProgress) {
  stage.Settings().SaveLevel(20);
  stage.Settings().SaveLevel();
  stage.Start();
  stage.Land(5);
  Main::Instance()->SetState(Main::GameState::GAME_OVER);
  // Looks at all the levels, so a score filed under a number other than the current level would be
  // noticed too.
  for (int level = 1; level <= World::COUNT_LEVELS; ++level) EXPECT_EQ(stage.Settings().LoadBestProgress(level), 0);
}

}  // namespace
