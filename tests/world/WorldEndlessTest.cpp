#include "world/WorldEndless.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/settings/LogCapture.h"
#include "world/EndlessStage.h"

namespace {

using platform::Vec3;
using world_test::EndlessStage;
using world_test::PlainRecord;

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
