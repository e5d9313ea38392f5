#include <gtest/gtest.h>

#include <vector>

#include "actors/Hero.h"
#include "actors/PlatformMove.h"
#include "app/LaneAhead.h"
#include "app/PlayerView.h"
#include "core/GameSettings.h"
#include "core/Main.h"
#include "game/GameComponents.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

// The player model sees the lane as the screen shows it: the platforms in the camera's view, each where it is
// drawn, and a mover where its mark says it goes.

namespace {

constexpr float kLaneTop = 0.5f;

class PlayerViewTest : public testing::Test {
 protected:
  /// The game scene on `level`, its first frame run.
  void Start(int level) {
    RegisterGameComponents(fixture.GetRegistry());
    GameSettings(fixture.Store()).SaveLevel(level);
    engine.LoadScene("Game");
    engine.Frame(1.0f / 60);
  }
  void Look() {
    view.Look(engine.CurrentScene().Root(), *engine.CurrentScene().FindComponent<platform::Camera>(),
              Hero::Of(Main::Instance())->Position().z, kLaneTop);
  }
  std::vector<PlatformMove*> Movers() {
    std::vector<PlatformMove*> movers;
    engine.CurrentScene().Root().GetComponentsInChildren(movers);
    return movers;
  }

  testing_support::EngineFixture fixture{HOPWAY_ASSETS};
  platform::Engine& engine = fixture.GetEngine();
  app::PlayerView view;
};

TEST_F(PlayerViewTest, ThePlatformsInViewAreSeenWhereTheyStandAndThoseOutOfItAreNot) {
  Start(1);  // level 1 is a plain zig-zag: row n stands at z = 5 n, on x = 0 or 5
  Look();
  for (const float z : {5.0f, 15.0f, 45.0f}) {
    const auto seen = view.At(5, z);
    ASSERT_TRUE(seen) << "row at z = " << z;
    EXPECT_EQ(seen->kind, app::PlatformKind::kPlain);
    EXPECT_TRUE(seen->onGrid);
  }
  EXPECT_FALSE(view.At(-5, 5));  // no platform there

  BaseObjectScene& aside = *view.At(5, 5)->platform;
  aside.SetPosition({40, 0, 10});  // on the grid still, but off the side of the screen
  Look();
  EXPECT_FALSE(view.At(40, 10));
  aside.SetPosition({10, 0, 10});
  Look();
  EXPECT_TRUE(view.At(10, 10));
}

TEST_F(PlayerViewTest, APlatformAboveItsPlaceIsNotSeenThereUntilItHasDroppedIn) {
  Start(1);
  Look();
  ASSERT_TRUE(view.At(5, 25));
  BaseObjectScene& platform = *view.At(5, 25)->platform;
  platform.SetPosition({5, 6, 25});
  Look();
  EXPECT_FALSE(view.At(5, 25));
  platform.SetPosition({5, 0, 25});
  Look();
  EXPECT_TRUE(view.At(5, 25));
}

TEST_F(PlayerViewTest, AWaitingMoverIsSeenWhereItsMarkSaysItGoesAndNotWhereItWaits) {
  Start(8);
  const PlatformMove& mover = *Movers().front();
  const platform::Vec3 waits = mover.Position();
  const platform::Vec3 goes = app::MoveEnd(mover, waits);
  ASSERT_LT(waits.z, 100) << "the level's first mover is in view from the start";
  Look();
  const auto seen = view.At(goes.x, goes.z);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->platform, &mover);
  EXPECT_EQ(seen->kind, app::PlatformKind::kMover);
  EXPECT_FALSE(view.At(waits.x, waits.z));
}

}  // namespace
