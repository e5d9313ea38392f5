#include <gtest/gtest.h>

#include <algorithm>

#include "actors/PlatformMove.h"
#include "actors/PlatformMoveDouble.h"
#include "actors/platforms/PlatformStage.h"

namespace {

using platform::Vec3;
using platforms_testing::PlatformStage;

struct Flags {
  bool left = false, right = false, up = false, down = false;
  int stepScaleX = 1, stepScaleZ = 1;
};

/// Gives a freshly laid mover the flags of a case, in place of its template's.
void SetFlags(PlatformMove& move, const Flags& flags) {
  move.isMoveLeft = flags.left;
  move.isMoveRight = flags.right;
  move.isMoveUp = flags.up;
  move.isMoveDown = flags.down;
  move.stepScaleX = flags.stepScaleX;
  move.stepScaleZ = flags.stepScaleZ;
}

bool MarkerShows(const Platform& platform) { return platform.GetNode().Child("marker")->ActiveSelf(); }

/// How many times the move sound has been played.
long MoveSounds(PlatformStage& stage) {
  const auto& played = stage.Engine().GetAudio().Played();
  const auto isMoveSound = [](const platform::PlayedSound& sound) { return sound.clip == "Sounds/platform_move"; };
  return std::count_if(played.begin(), played.end(), isMoveSound);
}

class PlatformMoveTest : public testing::Test {
 protected:
  PlatformMove& LayMover(const char* path = "platforms/platform_move_right", Vec3 position = {0, 0, 30}) {
    return stage.Lay<PlatformMove>(path, position);
  }

  PlatformStage stage;
};

TEST_F(PlatformMoveTest, ASingleMoverEndsWhereItsFlagsAndStepsSayAndHidesItsMarker) {
  struct Case {
    Flags flags;
    Vec3 offset;
  };
  const Case cases[] = {
      {{.right = true, .stepScaleX = 2}, {10, 0, 0}},
      {{.left = true}, {-5, 0, 0}},
      {{.left = true, .right = true}, {0, 0, 0}},  // opposite flags cancel out
      {{.up = true, .stepScaleZ = 3}, {0, 0, 15}},
      {{.left = true, .down = true}, {-5, 0, -5}},
      {{}, {0, 0, 0}},  // no flag: sets off, and is done at once
  };
  std::vector<PlatformMove*> movers;
  for (const Case& each : cases) {
    PlatformMove& move = LayMover("platforms/platform_move_right", {20.0f * movers.size(), 0, 30});
    SetFlags(move, each.flags);
    movers.push_back(&move);
  }
  stage.Run(0.5);  // the hero at z = 0 is too far away
  for (PlatformMove* move : movers) EXPECT_TRUE(MarkerShows(*move));
  stage.PlaceHero({-100, 0, 26.5f});
  stage.Run(0.5);
  EXPECT_EQ(MoveSounds(stage), static_cast<long>(movers.size()));  // the one without a flag too
  for (std::size_t i = 0; i < movers.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "case " << i);
    EXPECT_EQ(movers[i]->Position(), (Vec3{20.0f * i, 0, 30} + cases[i].offset));
    EXPECT_FALSE(MarkerShows(*movers[i]));
    EXPECT_TRUE(movers[i]->GetNode().Child("alpha_back")->ActiveSelf());
  }
}

TEST_F(PlatformMoveTest, TheHeroSetsItOffOnceCloserThanTheStartDistance) {
  struct Case {
    int distanceScaleToMove;
    float heroZ;  // the mover stands at z = 30
    bool moves;
  };
  const Case cases[] = {
      {1, 26, false}, {1, 26.5f, true},  // 4 units
      {2, 21, false}, {2, 21.5f, true},  // 9 units
      {0, 31, false}, {0, 31.5f, true},  // -1: only once the hero is past it
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << each.distanceScaleToMove << ", hero z " << each.heroZ);
    stage.PlaceHero({-100, 0, 0});
    PlatformMove& move = LayMover();
    move.distanceScaleToMove = each.distanceScaleToMove;
    stage.Frame();
    stage.PlaceHero({-100, 0, each.heroZ});
    const long soundsBefore = MoveSounds(stage);
    stage.Frame();  // sets off with its sound; the move begins next frame
    EXPECT_EQ(MoveSounds(stage) - soundsBefore, each.moves ? 1 : 0);
    EXPECT_EQ(move.Position(), (Vec3{0, 0, 30}));
    stage.Frame();
    EXPECT_EQ(move.Position(), (Vec3{each.moves ? 1.0f : 0.0f, 0, 30}));  // 60 units a second
    stage.Scene().Destroy(move.GetNode());
  }
}

TEST_F(PlatformMoveTest, ADoubleMoverGoesAlongZThenAlongXAtEightyUnitsASecond) {
  auto& move = stage.Lay<PlatformMoveDouble>("platforms/platform_move_double_right", {0, 0, 30});
  SetFlags(move, {.right = true, .up = true});
  stage.Frame();
  stage.PlaceHero({-100, 0, 27});
  stage.Frame();  // sets off
  EXPECT_TRUE(MarkerShows(move));
  std::vector<Vec3> path;
  for (int frame = 0; frame < 12; ++frame) {
    stage.Frame();
    path.push_back(move.Position());
  }
  EXPECT_EQ(path[0], (Vec3{0, 0, 30 + 80.0f / 60}));
  for (const Vec3& point : path) EXPECT_TRUE(point.x == 0 || point.z == 35) << point.x << ", " << point.z;
  EXPECT_EQ(path.back(), (Vec3{5, 0, 35}));
  EXPECT_FALSE(MarkerShows(move));  // arrived, it hides its mark as a single mover does
  EXPECT_TRUE(move.GetNode().Child("alpha_back")->ActiveSelf());
  EXPECT_EQ(MoveSounds(stage), 0);  // but plays no sound
}

TEST_F(PlatformMoveTest, AMoveStartedDuringTheDropInKeepsItOnTheTargetButNeverEnds) {
  stage.PlaceHero({-100, 0, 60});
  PlatformMove& move = LayMover("platforms/platform_move_right", {0, 0, 110});
  stage.Frame();
  EXPECT_NEAR(move.Position().y, 54.5f, 1e-4);  // a near drop-in from 55
  stage.PlaceHero({-100, 0, 107});
  stage.Run(1.5);
  for (int frame = 0; frame < 30; ++frame) {
    stage.Frame();
    ASSERT_EQ(move.Position(), (Vec3{5, 0, 110})) << "frame " << frame;
  }
  EXPECT_TRUE(MarkerShows(move));  // neither the drop-in nor the move ever sees its end
}

}  // namespace
