/*
 * Runs the game's central state machine in a real engine, with fakes for the camera, interface and
 * world. SetState is the main input; the tests then look at the time scale, camera speed, recorded
 * interface calls, screen wake and stored best score. They also cover the speed boost, which
 * outlives a pause but not a return to the menu, and the delayed scene reload after a restart.
 * That reload replaces the Main object, so the accessors look everything up anew.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Main.h"
#include "game/GameComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/window/ScreenWake.h"
#include "support/EngineFixture.h"
#include "support/GameFakes.h"

namespace {

using State = Main::GameState;
using testing::ElementsAre;
using testing_support::FakeInterface;
using testing_support::FakeWorld;

// The last speed of 7 differs from the 3 that tests assign, so a resumed camera can be told from
// an untouched one.
struct FakeCamera : platform::Component, ICameraController {
  float lastSpeed = 7;
  float GetLastSpeed() override { return lastSpeed; }
};

class MainTest : public testing::Test {
 protected:
  MainTest() {
    auto& registry = fixture.GetRegistry();
    RegisterGameComponents(registry);
    registry.Add<FakeCamera>("FakeCamera");
    testing_support::AddGameFakes(registry);
    // Added before the scene loads, so that Main finds the service from its start.
    screen = &engine.AddService(platform::MakeScreenWake());
    engine.LoadScene("MainTest");
    engine.Frame(1.0f / 60);
  }

  Main& main() { return *Main::Instance(); }
  FakeCamera& camera() { return *engine.CurrentScene().FindComponent<FakeCamera>(); }
  FakeInterface& ui() { return *engine.CurrentScene().FindComponent<FakeInterface>(); }
  FakeWorld& world() { return *engine.CurrentScene().FindComponent<FakeWorld>(); }

  testing_support::EngineFixture fixture{std::filesystem::path(HOPWAY_TEST_DATA) / "core/fixtures"};
  platform::Engine& engine = fixture.GetEngine();
  platform::ScreenWake* screen = nullptr;
};

TEST_F(MainTest, WhenCreatedItIsTheInstanceAndSetsUpTheServices) {
  EXPECT_EQ(main().GetWorldController(), &world());
  EXPECT_EQ(main().GetCamera(), static_cast<ICameraController*>(&camera()));
  EXPECT_EQ(main().GetGameInterface(), static_cast<IGameInterface*>(&ui()));
  EXPECT_EQ(main().GetAdsController(), nullptr);
  EXPECT_NE(main().GetGameSettings(), nullptr);
  EXPECT_NE(main().GetVibration(), nullptr);
  EXPECT_EQ(engine.TargetFrameRate(), 60);
  EXPECT_EQ(engine.CurrentScene().Physics().Gravity(), (platform::Vec3{0, -160, 0}));
  EXPECT_EQ(main().State(), State::IDLE);
}

// Each state is entered from both a run and the menu, because the screen's result can depend on
// where it came from. SAVED and the unknown value 9 leave everything as they found it except the
// state itself.
TEST_F(MainTest, EachStateAppliesItsEffect) {
  struct Case {
    State state;
    float timeScale;
    float cameraSpeed;
    std::vector<std::string> uiCalls;
    // Whether the screen is kept on afterwards, from a run (RESUME) and from the menu (IDLE).
    bool screenOnFromRun;
    bool screenOnFromMenu;
  };
  const Case cases[] = {
      {State::RESUME, 1.1f, 7, {"ShowUI(false)"}, true, true},
      {State::PAUSED, 0, 3, {}, false, false},
      {State::GAME_OVER, 0, 3, {"ShowGameOverMenu"}, false, false},
      {State::SAVED, 0.25f, 3, {}, true, false},  // changes nothing
      {State::IDLE, 1, 0, {}, false, false},
      {State::RESTART, 1, 3, {"ShowTransitionEnd"}, false, false},
      {static_cast<State>(9), 0.25f, 3, {}, true, false},
  };
  for (const Case& each : cases) {
    for (const State from : {State::RESUME, State::IDLE}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(each.state) << " from " << GameStateName(from));
      main().SetState(from);
      main().IncreaseTimeScale();
      main().IncreaseTimeScale();  // RESUME applies the boosted 1.1
      // The odd values 0.25 and 3 are planted after the starting state has applied its own, so
      // whatever survives SetState was left untouched.
      engine.SetTimeScale(0.25f);
      camera().Speed = 3;
      // Entering the starting state may have called the interface too; those calls must not count.
      ui().calls.clear();
      main().SetState(each.state);
      EXPECT_EQ(main().State(), each.state);
      EXPECT_FLOAT_EQ(engine.TimeScale(), each.timeScale);
      EXPECT_FLOAT_EQ(camera().Speed, each.cameraSpeed);
      EXPECT_EQ(ui().calls, each.uiCalls);
      EXPECT_EQ(screen->KeptOn(), from == State::RESUME ? each.screenOnFromRun : each.screenOnFromMenu);
      // Going to IDLE resets the boost, so the next pass again climbs from 1.0 to 1.1.
      main().SetState(State::IDLE);
    }
  }
}

TEST_F(MainTest, AReloadedSceneLetsTheScreenDimOnItsMenu) {
  main().SetState(State::RESUME);
  ASSERT_TRUE(screen->KeptOn());
  engine.ReloadScene();
  engine.Frame(1.0f / 60);
  ASSERT_NE(Main::Instance(), nullptr);
  EXPECT_EQ(main().State(), State::IDLE);
  EXPECT_FALSE(screen->KeptOn());
}

// Steps of 0.05 are added while the scale is below the maximum. Rounding leaves the sixth sum just
// under it, so the seventh call reaches 1.35 and the eighth returns to 1.3.
TEST_F(MainTest, TimeScaleOvershootsTheMaximumOnceThenHolds) {
  std::vector<float> seen;
  for (int i = 0; i < 8; ++i) {
    main().IncreaseTimeScale();
    seen.push_back(main().TimeScale());
    EXPECT_EQ(engine.TimeScale(), main().TimeScale());
  }
  const float expected[] = {1.05f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f, 1.35f, 1.3f};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5) << "call " << i + 1;
  EXPECT_LT(seen[5], Main::TIME_SCALE_MAX);  // the sixth lands just below the maximum, so a seventh step follows

  main().SetState(State::PAUSED);
  main().SetState(State::RESUME);
  EXPECT_FLOAT_EQ(engine.TimeScale(), 1.3f);  // a pause keeps the boost
  main().SetState(State::IDLE);
  main().SetState(State::RESUME);
  EXPECT_FLOAT_EQ(engine.TimeScale(), 1.0f);

  // Three decreases at 1.0 change nothing: the boost does not fall below normal speed.
  for (int i = 0; i < 3; ++i) main().DecreaseTimeScale();
  EXPECT_FLOAT_EQ(main().TimeScale(), 1.0f);
}

TEST_F(MainTest, GameOverOpensTheMenuBeforeStoringABetterScore) {
  GameSettings settings(fixture.Store());
  settings.SaveBestScore(10);
  world().score = 12;
  main().SetState(State::GAME_OVER);
  // The interface recorded the best score as its menu opened. It saw 10, not 12, so the menu can
  // compare the run with the old best.
  EXPECT_EQ(ui().bestSeenAtGameOver, 10);
  EXPECT_EQ(settings.LoadBestScore(), 12);
  world().score = 5;
  main().SetState(State::GAME_OVER);
  EXPECT_EQ(settings.LoadBestScore(), 12);
}

TEST_F(MainTest, RestartFromAStoppedGameReloadsTheScene600MillisecondsLater) {
  main().SetState(State::GAME_OVER);
  // Followed by handle because main() would return the new object after the reload.
  const platform::Handle<Main> before(&main());
  main().SetState(State::RESTART);
  // Game over had stopped time; restarting sets it running again before the wait.
  EXPECT_FLOAT_EQ(engine.TimeScale(), 1);
  int frames = 0;
  while (before.Exists() && frames < 100) {
    engine.Frame(1.0f / 60);
    ++frames;
  }
  EXPECT_EQ(frames, 36);  // 0.6 s at 60 frames a second; the reload comes at the end of the frame the wait ends in
  ASSERT_NE(Main::Instance(), nullptr);
  EXPECT_EQ(main().State(), State::IDLE);
  EXPECT_FLOAT_EQ(main().TimeScale(), 1);
}

}  // namespace
