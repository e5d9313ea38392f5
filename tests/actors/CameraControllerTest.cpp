/*
 * Tests how the camera rig starts, clamps and steps its speed, follows the hero in each game
 * state, and passes on the theme and sound switches. The fixture loads one scene and runs a frame,
 * so a test meets a rig that has been updated once. The movement tests set the state and positions
 * by hand, run a single frame and compare where the rig ends up. Table rows share one scene, so
 * each loop first resets the state or positions its row depends on.
 */
#include <gtest/gtest.h>

#include "GameFakes.h"
#include "actors/CameraController.h"
#include "actors/Hero.h"
#include "core/ColorUtils.h"
#include "core/Main.h"
#include "game/GameComponents.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace {

using State = Main::GameState;
using platform::Vec3;

constexpr float kFrame = 1.0f / 60;

class CameraControllerTest : public testing::Test {
 protected:
  // Component types are registered before the scene that uses them is loaded.
  CameraControllerTest() {
    RegisterGameComponents(fixture.GetRegistry());
    actors_test::AddFakes(fixture.GetRegistry());
    engine.LoadScene("CameraTest");
    engine.Frame(kFrame);
  }

  Main& main() { return *Main::Instance(); }
  Hero& hero() { return *Hero::Of(&main()); }
  CameraController& rig() { return *engine.CurrentScene().FindComponent<CameraController>(); }

  /// Puts the rig at (x, 12, z) and the hero `ahead` units in front of it.
  void Place(float rigZ, float ahead, float rigX = 0) {
    rig().SetPosition({rigX, 12, rigZ});
    hero().SetPosition({0, 1, rigZ + ahead});
  }

  // Must stay declared above engine: members are initialised in declaration order, and engine is
  // taken from the fixture.
  testing_support::EngineFixture fixture{std::filesystem::path(HOPWAY_TEST_DATA) / "actors/fixtures"};
  platform::Engine& engine = fixture.GetEngine();
};

TEST_F(CameraControllerTest, StartsOnTheCentreLineAtTheSceneSpeed) {
  EXPECT_EQ(rig().Position(), (Vec3{0, 12, -21}));  // placed at x = 3 in the scene
  // Speed and the last speed differ here: the scene's 6 is in force, while GetLastSpeed still
  // gives the default.
  EXPECT_FLOAT_EQ(rig().Speed, 6);
  EXPECT_FLOAT_EQ(rig().GetLastSpeed(), CameraController::SPEED_DEFAULT);
}

TEST_F(CameraControllerTest, SpeedIsClampedAndASpeedAbove12BoostsTheClockInstead) {
  struct Case {
    float value;
    float stored;
    float timeScale;
  };
  // The rows cover both limits. 0 and -3 rise to 2, and 12 itself is stored without a boost. 12.5
  // and 14.5 both give 1.05, so the boost is a fixed step that does not grow with the excess.
  const Case cases[] = {
      {0, 2, 1}, {-3, 2, 1}, {7, 7, 1}, {12, 12, 1}, {12.5f, 12, 1.05f}, {14.5f, 12, 1.05f},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.value);
    // Boosts add up, so without this reset the 14.5 row would start from the 1.05 left by the row
    // before it.
    main().SetState(State::IDLE);  // back to time scale 1
    rig().SetSpeed(each.value);
    EXPECT_FLOAT_EQ(rig().Speed, each.stored);
    EXPECT_FLOAT_EQ(rig().GetLastSpeed(), each.stored);
    EXPECT_FLOAT_EQ(main().TimeScale(), each.timeScale);
    EXPECT_FLOAT_EQ(engine.TimeScale(), each.timeScale);
  }
}

TEST_F(CameraControllerTest, SpeedUpsClimbTo12ThenRaiseTheTimeScale) {
  rig().SetDefaultSpeed();
  std::vector<float> speeds;
  for (int i = 0; i < 6; ++i) {
    rig().IncreaseSpeed();
    speeds.push_back(rig().Speed);
  }
  // From the default 2 each step adds 2.5, giving 4.5, 7, 9.5 and 12. The last two calls find the
  // speed at its limit and add 0.05 each to the time scale, hence 1.1.
  EXPECT_EQ(speeds, (std::vector<float>{4.5f, 7, 9.5f, 12, 12, 12}));
  EXPECT_FLOAT_EQ(main().TimeScale(), 1.1f);

  // A step down from the lower limit is held at 2.
  rig().SetSpeed(2);
  rig().DecreaseSpeed();
  EXPECT_FLOAT_EQ(rig().Speed, 2);
}

TEST_F(CameraControllerTest, ASaveThenIdleResumesAtTheDefaultSpeed) {
  // A speed other than the default comes first, so the 2 seen after RESUME must come from
  // SetDefaultSpeed.
  rig().SetSpeed(9.5f);
  rig().SetDefaultSpeed();
  main().SetState(State::IDLE);
  EXPECT_FLOAT_EQ(rig().Speed, 0);
  main().SetState(State::RESUME);
  EXPECT_FLOAT_EQ(rig().Speed, 2);
}

TEST_F(CameraControllerTest, RestoreCameraGoes21BehindTheHeroOneStepSlower) {
  rig().SetSpeed(4.5f);
  // The hero stands at z = -40 + 70 = 30, so the rig belongs at 9. Its x of 2.5 is kept, not
  // centred, and one step down takes the speed from 4.5 to 2.
  Place(-40, 70, 2.5f);
  rig().RestoreCamera();
  EXPECT_EQ(rig().Position(), (Vec3{2.5f, 12, 30 - 21}));
  EXPECT_FLOAT_EQ(rig().Speed, 2);
  EXPECT_FLOAT_EQ(rig().GetLastSpeed(), 2);
}

TEST_F(CameraControllerTest, WhileIdleItSettles21BehindTheHeroHalfTheGapAFrame) {
  struct Case {
    const char* name;
    float ahead;
    Vec3 after;
  };
  // The rig's goal is the hero's z less 21. At 21.5 ahead the gap is 0.5, so it moves 0.25; at -9
  // the goal is -30, so it moves to -15. In both rows x halves from 4 to 2, but at exactly 21 x
  // stays too.
  const Case cases[] = {
      {"exactly 21 ahead: stays", 21, {4, 12, 0}},
      {"21.5 ahead: a quarter unit forward, half way to the centre line", 21.5f, {2, 12, 0.25f}},
      {"behind: half the way back", -9, {2, 12, -15}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Place(0, each.ahead, 4);
    engine.Frame(kFrame);
    EXPECT_EQ(rig().Position(), each.after);
  }
}

TEST_F(CameraControllerTest, DuringARunTheCatchUpIsTestedAfterTheAdvance) {
  rig().SetSpeed(6);  // 0.1 units in a frame of 1/60 s
  struct Case {
    const char* name;
    float ahead;
    float z;
  };
  // The first row has 20.95 left after the advance of 0.1, so no catch-up follows; testing before
  // the advance would have started one. In the second the goal is 0.2, and half of the remaining
  // 0.1 brings the rig to 0.15.
  const Case cases[] = {
      {"21.05 ahead: the advance alone brings it within 21", 21.05f, 0.1f},
      {"21.2 ahead: the advance, then half of what is left", 21.2f, (0.1f + 0.2f) / 2},
      {"close: only the advance", 5, 0.1f},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    main().SetState(State::RESUME);
    Place(0, each.ahead);
    engine.Frame(kFrame);
    EXPECT_NEAR(rig().Position().z, each.z, 1e-5f);
  }
}

TEST_F(CameraControllerTest, StandsStillInEveryOtherState) {
  for (State state : {State::PAUSED, State::GAME_OVER, State::SAVED}) {
    SCOPED_TRACE(GameStateName(state));
    main().SetState(State::RESUME);
    main().SetState(state);
    engine.SetTimeScale(1);  // even with the clock running
    // The hero is well over 21 ahead and the rig is off the centre line, so an advance, a catch-up
    // or a centring would each show in the position.
    Place(0, 40, 3);
    engine.Frame(kFrame);
    EXPECT_EQ(rig().Position(), (Vec3{3, 12, 0}));
  }
}

TEST_F(CameraControllerTest, TheBackgroundFollowsTheTheme) {
  auto* camera = engine.CurrentScene().FindComponent<platform::Camera>();
  rig().SetBackground(false);
  EXPECT_EQ(camera->BackgroundColor(), ColorUtils::GetColorNight());
  rig().SetBackground(true);
  EXPECT_EQ(camera->BackgroundColor(), platform::Color::White());
}

TEST_F(CameraControllerTest, TheSoundSwitchTurnsTheListenerOnTheCameraNode) {
  auto* listener = engine.CurrentScene().FindComponent<platform::AudioListener>();
  rig().SetSound(false);
  // Both the component's flag and the audio engine's view are checked, so a switch that never
  // reached the audio engine would fail.
  EXPECT_FALSE(listener->Enabled());
  EXPECT_FALSE(engine.GetAudio().HasListener());
  rig().SetSound(true);
  EXPECT_TRUE(listener->Enabled());
}

}  // namespace
