// A hand-made lane of ten real platform templates, walked from start to end by taps on the screen, as a player
// would: the touch input, the hero, the platforms, the camera and the physics world together.
#include <gtest/gtest.h>

#include <string>

#include "actors/Hero.h"
#include "actors/Platform.h"
#include "actors/platforms/PlatformStage.h"
#include "core/Main.h"
#include "platform/engine/Engine.h"
#include "platform/settings/LogCapture.h"

namespace {

using platform::Vec3;
using platforms_testing::PlatformStage;

enum Side { kLeft, kRight };

class LaneWalkTest : public testing::Test {
 protected:
  Platform& PlatformNumber(int number) {
    return *stage.Scene().Root().Child(std::to_string(number))->GetComponent<Platform>();
  }
  std::size_t Landings() { return stage.World().landings.size(); }

  /// Runs frames until the hero has landed once more; false after two seconds.
  bool RunUntilLanded(std::size_t landingsBefore) {
    for (int frame = 0; frame < 120; ++frame) {
      if (Landings() > landingsBefore && stage.GetHero().IsGrounded) return true;
      stage.Frame();
    }
    return false;
  }

  /// A short tap on one half of the 540 pixel wide screen, then the landing that follows.
  bool TapAndLand(Side side) {
    const std::size_t before = Landings();
    const platform::ScreenPoint point{side == kRight ? 400.0f : 100.0f, 480};
    stage.Engine().GetInput().InjectTouchBegin(0, point);
    stage.Frame();
    stage.Engine().GetInput().InjectTouchEnd(0, point);
    return RunUntilLanded(before);
  }

  platform::testing::LogCapture quiet;  // every touch read writes its position
  PlatformStage stage{"Lane"};
};

TEST_F(LaneWalkTest, TapsWalkTheHeroFromTheFirstPlatformToTheSavePoint) {
  ASSERT_TRUE(RunUntilLanded(0));
  ASSERT_EQ(stage.World().landings[0], &PlatformNumber(0));
  EXPECT_EQ(Main::Instance()->State(), Main::GameState::IDLE);

  // The side to tap for each hop: platform 3 lies, so the hop after it needs the other side; platform 5 falls, so
  // the hero leaves it at once; platform 8 slides under the hero as it comes.
  const Side taps[] = {kRight, kLeft, kLeft, kLeft, kRight, kRight, kLeft, kLeft, kRight};
  for (int hop = 0; hop < 9; ++hop) {
    SCOPED_TRACE(testing::Message() << "hop onto platform " << hop + 1);
    ASSERT_TRUE(TapAndLand(taps[hop]));
    EXPECT_EQ(Main::Instance()->State(), Main::GameState::RESUME);
    Platform& reached = PlatformNumber(hop + 1);
    ASSERT_EQ(stage.World().landings.back(), &reached);
    EXPECT_EQ(stage.GetHero().Position().x, reached.Position().x);
    EXPECT_EQ(stage.GetHero().Position().z, reached.Position().z);
  }

  EXPECT_EQ(Landings(), 10u);  // every platform once, none twice
  EXPECT_EQ(stage.World().saves, 1);
  EXPECT_EQ(PlatformNumber(8).Position(), (Vec3{0, 0, 40}));
  stage.Run(1);  // a second on the save point: still standing, still in view, still allowed to jump
  EXPECT_TRUE(stage.GetHero().CanJump);
  EXPECT_EQ(Main::Instance()->State(), Main::GameState::RESUME);
  EXPECT_NEAR(stage.GetHero().Position().y, 1, 0.05f);
}

}  // namespace
