#include <gtest/gtest.h>

#include <map>

#include "platform/settings/LogCapture.h"
#include "world/EndlessStage.h"
#include "world/WorldEndless.h"

namespace {

using platform::Vec3;
using world_test::EndlessStage;
using world_test::PlainRecord;
using world_test::SeedDrawingBetween;

/// Records for pools of 4-, 6- and 8-row blocks, each tagged with its index.
std::vector<BlockInfo> TaggedRecords(int count, int rows) {
  std::vector<BlockInfo> records;
  for (int i = 0; i < count; ++i) records.push_back(PlainRecord(rows, static_cast<float>(i)));
  return records;
}

bool Active(Block& block) {
  for (const auto& platform : block.Platforms()) {
    if (!platform->GetNode().ActiveSelf()) return false;
  }
  return true;
}

TEST(WorldEndlessTest, InTestModeOnlyTheFirstTaskLaysItsFourBlocksAndLandingsOnlyRecordTheRestorePoint) {
  EndlessStage stage({4, 4, 4, 4, 4, 4}, TaggedRecords(2, 4), true);
  stage.Start();
  stage.Run(5);  // long enough for checks, had they run: the hero stands at the start
  EXPECT_EQ(stage.GetWorld().NumberOfUsedBlock(), 4);
  EXPECT_EQ(stage.GetWorld().PositionZ(), 80);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(Active(stage.PoolBlock(i)), i < 4) << "pool block " << i;

  Platform& platform = stage.LayPlatform({5, 0, 45});
  stage.GetWorld().UpdateScore(&platform);
  stage.GetWorld().UpdateScore(&platform);
  EXPECT_EQ(stage.GetWorld().LastPlatform(), &platform);
  EXPECT_EQ(stage.GetWorld().LastPosition(), (Vec3{5, 0, 45}));
  EXPECT_EQ(stage.GetWorld().GetScore(), 0);
  EXPECT_TRUE(stage.Interface().scores.empty());
}

TEST(WorldEndlessTest, BlocksGoToTheFrontInPoolOrderSoAPoolOfThreeSendsBlockZeroAheadOfBlockTwo) {
  std::vector<BlockInfo> records = TaggedRecords(1, 4);
  records.push_back(PlainRecord(6));
  records.push_back(PlainRecord(8));
  EndlessStage stage({4, 6, 8}, records, true);
  stage.Start();
  EXPECT_EQ(stage.GetWorld().PositionZ(), 20);  // the first step runs at once
  stage.Frames(4);
  EXPECT_EQ(stage.PoolBlock(1).Position().z, 20);
  EXPECT_EQ(stage.PoolBlock(2).Position().z, 50);
  EXPECT_EQ(stage.PoolBlock(0).Position().z, 90);
  EXPECT_EQ(stage.GetWorld().PositionZ(), 110);
  EXPECT_EQ(stage.GetWorld().NumberOfUsedBlock(), 1);
}

TEST(WorldEndlessTest, TheFrontMovesOnByEachPoolBlocksOwnLengthWhateverItsRecordStores) {
  // Records that store a length and a place of their own: a pool block takes only their platforms.
  BlockInfo four = PlainRecord(4);
  four.Distance = 7;
  four.Position = {30, 40, 500};
  BlockInfo six = PlainRecord(6);
  six.Distance = 600;
  six.Position = {-3, 0, -90};
  EndlessStage stage({4, 6}, std::vector<BlockInfo>{four, six}, true);
  stage.Start();
  stage.Frames(4);  // the one task of test mode: blocks of 4, 6, 4 and 6 rows
  EXPECT_EQ(stage.GetWorld().PositionZ(), 100);
  EXPECT_EQ(stage.PoolBlock(0).Position(), (Vec3{0, 0, 50}));
  EXPECT_EQ(stage.PoolBlock(1).Position(), (Vec3{0, 0, 70}));
}

TEST(WorldEndlessTest, ACheckLaysFourMoreBlocksOnceTheFrontIsAtMostTwentyUnitsAhead) {
  for (const float ahead : {20.0f, 20.5f}) {
    SCOPED_TRACE(testing::Message() << "front " << ahead << " ahead");
    EndlessStage stage(std::vector<int>(10, 4), TaggedRecords(1, 4));
    stage.Start(-10);  // the first check, at once, finds the front 30 ahead
    stage.Frames(4);
    ASSERT_EQ(stage.GetWorld().PositionZ(), 80);
    stage.GetHero().SetPosition({0, 10, 80 - ahead});
    stage.Run(1.3);  // the second check comes 1.2 s after the first
    EXPECT_EQ(stage.GetWorld().PositionZ(), ahead <= 20 ? 160 : 80);
  }
}

TEST(WorldEndlessTest, TheScoreRaisesTheCameraEveryFortyPointsAndASaveChangesNothing) {
  EndlessStage stage({4}, TaggedRecords(1, 4));
  stage.Start();
  EXPECT_EQ(stage.GetWorld().GetScore(), 0);  // before the first landing too
  Platform& platform = stage.LayPlatform({0, 0, 0});
  const struct {
    int landings;
    int score;
    float speed;
  } steps[] = {{1, 0, 2}, {39, 39, 2}, {1, 40, 4.5f}, {1, 41, 4.5f}};
  for (const auto& step : steps) {
    for (int i = 0; i < step.landings; ++i) stage.GetWorld().UpdateScore(&platform);
    EXPECT_EQ(stage.GetWorld().GetScore(), step.score);
    EXPECT_EQ(stage.Interface().scores.back(), step.score);
    EXPECT_EQ(stage.Camera().GetLastSpeed(), step.speed) << "score " << step.score;
  }

  stage.GetHero().CountContinues = 0;
  Main::Instance()->SetState(Main::GameState::RESUME);
  stage.GetWorld().SaveProgress();
  EXPECT_EQ(stage.Settings().LoadLevel(), 1);
  EXPECT_FALSE(stage.Settings().IsInfinite());
  EXPECT_EQ(stage.GetHero().CountContinues, 0);
  EXPECT_EQ(stage.Camera().GetLastSpeed(), 4.5f);
  EXPECT_EQ(Main::Instance()->State(), Main::GameState::RESUME);
  EXPECT_EQ(stage.Interface().titles + stage.Interface().messages, 0);
}

TEST(WorldEndlessTest, AContinueStartsFromThePlatformTouchedLastPooledOrLaid) {
  EndlessStage stage({4, 4, 4, 4, 4}, TaggedRecords(1, 4));
  stage.Start(-10);  // one task only
  stage.Frames(4);
  PlatformBase& pooled = *stage.PoolBlock(1).Platforms()[2];
  ASSERT_EQ(pooled.Position(), (Vec3{0, 0, 30}));
  stage.Run(0.5);
  pooled.OnCollisionBegin(stage.GetHero().GetNode());
  Main::Instance()->SetState(Main::GameState::GAME_OVER);

  stage.GetWorld().RestoreLastPosition(false);
  stage.Frames(1);
  // The pooled platform stays in its block, cleared; a fresh plain one takes its place.
  EXPECT_EQ(stage.PoolBlock(1).Platforms()[2].Get(), &pooled);
  EXPECT_FALSE(pooled.GetNode().ActiveSelf());
  std::vector<Platform*> laid;
  stage.GetWorld().GetNode().GetComponentsInChildren(laid);
  ASSERT_EQ(laid.size(), 1u);
  EXPECT_EQ(laid[0]->Position(), (Vec3{0, 0, 30}));
  EXPECT_EQ(stage.GetHero().Position(), (Vec3{0, 2, 30}));
  EXPECT_EQ(stage.GetHero().CountContinues, 0);
  EXPECT_EQ(stage.Interface().hiddenGameOver, 1);
  EXPECT_EQ(Main::Instance()->State(), Main::GameState::IDLE);

  // Landed on later, the fresh platform is the restore point: the next continue replaces it.
  stage.Run(0.5);
  stage.GetWorld().UpdateScore(laid[0]);
  const platform::Handle<platform::Node> replaced = &laid[0]->GetNode();
  stage.GetWorld().RestoreLastPosition(true);
  stage.Frames(1);
  EXPECT_FALSE(replaced.Exists());
  laid.clear();
  stage.GetWorld().GetNode().GetComponentsInChildren(laid);
  ASSERT_EQ(laid.size(), 1u);
  EXPECT_EQ(laid[0]->Position(), (Vec3{0, 0, 30}));
  EXPECT_EQ(stage.GetHero().CountContinuesVideo, -1);
}

TEST(WorldEndlessTest, AContinueTakesAStepOffTheLevelProgressOutsideInfiniteModeAndLeavesTheScore) {
  for (const bool infinite : {false, true}) {
    SCOPED_TRACE(infinite ? "infinite mode" : "level mode");
    EndlessStage stage({4}, TaggedRecords(1, 4));
    if (infinite) {
      stage.Settings().SaveLevel(WorldEndless::COUNT_LEVELS);
      stage.Settings().SaveLevel();
    }
    stage.Start();
    stage.GetWorld().UpdateScore(&stage.LayPlatform({0, 0, 0}));
    for (int continues = 1; continues <= 2; ++continues) {
      Main::Instance()->SetState(Main::GameState::GAME_OVER);
      stage.GetWorld().RestoreLastPosition(continues == 2);
      stage.Frames(1);
      EXPECT_EQ(stage.GetWorld().Progress(), infinite ? -1 : -1 - continues);
      EXPECT_EQ(stage.GetWorld().GetScore(), 0);
    }
  }
}

TEST(WorldEndlessTest, RecordsAreChosenAmongThoseThatFitTheBlockEasyOnesFirst) {
  // Index: what the record is, for a pool of a 4-row and an 8-row block.
  std::vector<BlockInfo> records(71, PlainRecord(2));  // two rows: they fit neither block
  records[0] = PlainRecord(4, 0);
  records[1] = PlainRecord(4, 1);
  (*records[1].Platforms)[2].IsMoveLeft = true;  // a mover: the pooled platform cannot follow it
  records[2] = PlainRecord(4, 2);
  records[2].Platforms->pop_back();  // a place for every pooled platform is missing
  records[3] = PlainRecord(6, 3);
  records[12] = PlainRecord(4, 12);
  records[70] = PlainRecord(8, 70);  // beyond the draw's range: only for a block no other record fits
  EndlessStage stage({4, 8}, records);
  stage.Start(1e6);  // every check finds the front close
  std::map<float, int> shown[2];
  for (int steps = 0; steps < 400;) {
    const int next = stage.GetWorld().NumberOfUsedBlock();
    stage.Frames(1);
    if (stage.GetWorld().NumberOfUsedBlock() == next) continue;
    ++shown[next][stage.RecordShown(static_cast<std::size_t>(next))];
    ++steps;
  }
  // A 4-row block shows record 0 when the draw favours the first ten (six in ten at score 0) and otherwise 0 or
  // 12 alike: eight in ten.
  EXPECT_EQ(shown[0].size(), 2u);
  const int total = shown[0][0] + shown[0][12];
  EXPECT_EQ(total, 200);
  EXPECT_NEAR(static_cast<double>(shown[0][0]) / total, 0.8, 0.12);
  EXPECT_EQ(shown[1], (std::map<float, int>{{70, total}}));
}

TEST(WorldEndlessTest, TheDrawFavoursTheFirstTenRecordsBelowTheLevelWorldsChanceAndFallsBackWhenNoneFits) {
  // The 4-row block fits records 9 and 10, the 6-row one 30 and 65, the 8-row one only 70 and 71: none of the
  // last three fits a record among the first ten, and the 8-row one none in the level world's range of 65 either.
  std::vector<BlockInfo> records(72, PlainRecord(2));  // two rows: they fit none of the blocks
  for (const auto& [index, rows] : {std::pair{9, 4}, {10, 4}, {30, 6}, {65, 6}, {70, 8}, {71, 8}}) {
    records[static_cast<std::size_t>(index)] = PlainRecord(rows, static_cast<float>(index));
  }
  struct Case {
    int score;
    int block;
    float low, high;  // where the first draw lies, against the chance at that score
    float record;     // the record shown, when a second draw among two records would take the second
  };
  const Case cases[] = {
      {0, 0, 0.55f, 0.6f, 9},   // below 0.6: the first ten, of which only record 9 fits
      {0, 0, 0.6f, 0.65f, 10},  // not below: all 65, where both fit
      {75, 0, 0.25f, 0.3f, 9},  // from 75 points the chance is 0.3
      {75, 0, 0.3f, 0.35f, 10},
      {0, 1, 0.0f, 0.1f, 30},  // favoured, but none of the first ten fits: drawn from all 65
      {0, 1, 0.9f, 1.0f, 30},
      {0, 2, 0.0f, 0.1f, 71},  // none of the 65 fits either: drawn from every record that fits
      {0, 2, 0.9f, 1.0f, 71},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "score " << each.score << ", block " << each.block << ", draw " << each.low);
    EndlessStage stage({4, 6, 8}, records);
    stage.Start(1e6);  // every check finds the front close
    Platform& platform = stage.LayPlatform({0, 0, 0});
    for (int landing = -1; landing < each.score; ++landing) stage.GetWorld().UpdateScore(&platform);
    while (stage.GetWorld().NumberOfUsedBlock() != each.block) stage.Frames(1);
    // Nothing else draws in this scene: the seed's draws are the ones the block's step takes.
    stage.Engine().GetRandom().Seed(
        SeedDrawingBetween(each.low, each.high, [](platform::Random& next) { return next.Range(0, 2) == 1; }));
    while (stage.GetWorld().NumberOfUsedBlock() == each.block) stage.Frames(1);
    EXPECT_EQ(stage.RecordShown(static_cast<std::size_t>(each.block)), each.record);
  }
}

TEST(WorldEndlessTest, ABlockListThatCannotBeReadIsReportedAndTheSceneOpensWithThePoolAsItStands) {
  platform::testing::LogCapture log;
  EndlessStage stage({4, 6}, std::nullopt);
  stage.Start();
  stage.Run(2);
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_EQ(log.Lines()[0].level, "error");
  EXPECT_NE(log.Lines()[0].text.find("Assets/JSON/blocks.json: cannot be opened"), std::string::npos)
      << log.Lines()[0].text;
  EXPECT_EQ(stage.GetWorld().PositionZ(), 0);
  EXPECT_TRUE(stage.PoolBlock(0).Platforms().empty());  // not made part of a pool
  EXPECT_EQ(stage.PoolBlock(1).Position().z, 20);
  std::vector<PlatformBase*> standing;
  stage.GetScene().Root().GetComponentsInChildren(standing);
  EXPECT_EQ(standing.size(), 10u);
}

TEST(WorldEndlessTest, APoolBlockThatNoRecordFitsIsReportedAndLeftEmpty) {
  platform::testing::LogCapture log;
  EndlessStage stage({4, 6}, TaggedRecords(3, 4), true);
  stage.Start();
  stage.Frames(1);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("no record fits the pooled block \"Endless/Pool/Pool_1\" (6 rows"),
            std::string::npos)
      << log.Lines()[0].text;
  EXPECT_TRUE(Active(stage.PoolBlock(0)));
  EXPECT_EQ(stage.PoolBlock(1).Position().z, 20);
  for (const auto& platform : stage.PoolBlock(1).Platforms()) EXPECT_FALSE(platform->GetNode().ActiveSelf());
  EXPECT_EQ(stage.GetWorld().PositionZ(), 50);  // the lane still moves on by the block's length
}

}  // namespace
