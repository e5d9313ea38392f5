/*
 * Drives a GameJumper through its states in a small scene and checks what reaches the engine's
 * time scale, the camera's speed, the interface and the stored best score. The fixture loads the
 * scene and runs one frame before a test body starts; tests then call SetState and read what the
 * fakes recorded. A game over or a restart can load the scene again, which replaces its
 * components, so the accessors search the current scene on each call. Frames are run by hand, so
 * waits are counted in frames of 1/60 s.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/CameraController.h"
#include "actors/Hero.h"
#include "core/GameSettings.h"
#include "game/GameComponents.h"
#include "platform/audio/AudioListener.h"
#include "prototype/GameBehaviour.h"
#include "prototype/GameJumper.h"
#include "support/EngineFixture.h"
#include "support/GameFakes.h"

namespace {

using State = GameJumper::GameState;
using Strings = std::vector<std::string>;
using testing_support::FakeInterface;
using testing_support::FakeWorld;

/// The controller wired to a hero with no continue left, a world, the camera rig and an interface that record what
/// they are asked, in a scene of its own.
class GameJumperTest : public testing::Test {
 protected:
  GameJumperTest() {
    auto& registry = fixture.GetRegistry();
    RegisterGameComponents(registry);
    testing_support::AddGameFakes(registry);
    registry.Add<GameBehaviour>("GameBehaviour");
    engine.LoadScene("JumperTest");
    engine.Frame(1.0f / 60);
    // SetSpeed stores 7 as the speed to come back to; the plain field then gets 3. Two values let
    // a test tell a restored camera (7) from an untouched one (3).
    camera().SetSpeed(7);  // the last speed
    camera().Speed = 3;
  }

  template <class T>
  T& Find() {
    return *engine.CurrentScene().FindComponent<T>();
  }
  GameJumper& jumper() { return Find<GameJumper>(); }
  CameraController& camera() { return Find<CameraController>(); }
  FakeInterface& ui() { return Find<FakeInterface>(); }
  FakeWorld& world() { return Find<FakeWorld>(); }
  Hero& hero() { return Find<Hero>(); }

  /// Frames until the scene is loaded again, at most `limit`; how many it took.
  int FramesUntilReload(int limit = 120) {
    // The handle stops existing once the reload destroys this jumper. A result equal to `limit` is
    // read as no reload.
    const platform::Handle<GameJumper> before(&jumper());
    int frames = 0;
    while (before.Exists() && frames < limit) {
      engine.Frame(1.0f / 60);
      ++frames;
    }
    return frames;
  }

  testing_support::EngineFixture fixture{std::filesystem::path(HOPWAY_TEST_DATA) / "prototype/fixtures"};
  platform::Engine& engine = fixture.GetEngine();
};

TEST_F(GameJumperTest, TheTimeScaleStepsByATenthBetweenOneAndOnePointFourInFloats) {
  // The bound is tested before the step, so the fourth step overshoots 1.4 by a hair and the fifth sets it.
  const float up[] = {1.1f, 1.2f, 1.3f, 1.4000001f, 1.4f, 1.4f};
  for (const float expected : up) {
    jumper().IncreaseTimeScale();
    EXPECT_NEAR(jumper().TimeScale(), expected, 1e-6);
    EXPECT_EQ(engine.TimeScale(), jumper().TimeScale());
  }
  // IDLE puts the scale back to 1 for exact comparisons: the tolerance of 1e-6 above is wider than
  // the gap of about 1.2e-7 between 1.4000001f and 1.4f, so it cannot tell the overshoot from the
  // bound.
  jumper().SetState(State::IDLE);
  for (int i = 0; i < 4; ++i) jumper().IncreaseTimeScale();
  EXPECT_EQ(jumper().TimeScale(), 1.4000001f);
  jumper().IncreaseTimeScale();
  EXPECT_EQ(jumper().TimeScale(), 1.4f);

  // Going down overshoots in the same way: four steps from 1.4f end just under 1, the fifth sets
  // exactly 1 and the sixth changes nothing.
  for (int i = 0; i < 4; ++i) jumper().DecreaseTimeScale();
  EXPECT_EQ(jumper().TimeScale(), 0.9999999f);
  jumper().DecreaseTimeScale();
  EXPECT_EQ(jumper().TimeScale(), 1.0f);
  jumper().DecreaseTimeScale();
  EXPECT_EQ(jumper().TimeScale(), 1.0f);
  EXPECT_EQ(engine.TimeScale(), 1.0f);
}

TEST_F(GameJumperTest, EachStateAppliesItsSteps) {
  struct Case {
    State state;
    float timeScale;
    float cameraSpeed;
    Strings uiCalls;
  };
  const Case cases[] = {
      {State::RESUME, 1.2f, 7, {"ShowUI(false)"}},
      {State::PAUSED, 0, 3, {}},
      {State::SAVED, 0.25f, 3, {}},  // stored, nothing else
      {State::IDLE, 1, 0, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.state));
    jumper().SetState(State::IDLE);
    jumper().IncreaseTimeScale();
    jumper().IncreaseTimeScale();
    // 0.25 and 3 serve as marks: where a case expects them back, the state left that value alone,
    // as SAVED does with both. IDLE and two steps before this give the 1.2 that RESUME applies.
    engine.SetTimeScale(0.25f);
    camera().Speed = 3;
    ui().calls.clear();
    jumper().SetState(each.state);
    EXPECT_EQ(jumper().State(), each.state);
    EXPECT_FLOAT_EQ(engine.TimeScale(), each.timeScale);
    EXPECT_FLOAT_EQ(camera().Speed, each.cameraSpeed);
    EXPECT_EQ(ui().calls, each.uiCalls);
  }
}

TEST_F(GameJumperTest, ResumeAfterIdlePlaysAtOneAgainAndGivesTheCameraItsLastSpeed) {
  jumper().IncreaseTimeScale();
  jumper().SetState(State::RESUME);
  EXPECT_FLOAT_EQ(engine.TimeScale(), 1.1f);
  jumper().SetState(State::IDLE);
  EXPECT_EQ(camera().Speed, 0);
  jumper().SetState(State::RESUME);
  EXPECT_EQ(engine.TimeScale(), 1.0f);
  EXPECT_EQ(camera().Speed, 7);
}

TEST_F(GameJumperTest, GameOverWithAContinueLeftStoresTheBestScoreFirstThenShowsTheMenuAndTimeStandsStill) {
  struct Case {
    int free;
    int video;
  };
  for (const Case& each : {Case{1, 0}, Case{0, 1}}) {
    SCOPED_TRACE(testing::Message() << each.free << " free, " << each.video << " by video");
    GameSettings(fixture.Store()).SaveBestScore(10);
    hero().CountContinues = each.free;
    hero().CountContinuesVideo = each.video;
    // The score differs between the rounds, 12 then 13, so the second cannot pass on the best
    // score left by the first.
    world().score = 12 + each.video;
    ui().calls.clear();
    jumper().SetState(State::GAME_OVER);
    EXPECT_EQ(ui().calls, Strings{"ShowGameOverMenu"});
    EXPECT_EQ(ui().bestSeenAtGameOver, 12 + each.video);
    EXPECT_EQ(engine.TimeScale(), 0);
    EXPECT_EQ(FramesUntilReload(60), 60);  // no reload
    EXPECT_EQ(jumper().State(), State::GAME_OVER);
  }
}

TEST_F(GameJumperTest, GameOverWithoutContinuesAndRestartCloseTheSceneAtTimeScaleOneAndReloadItInSixTenths) {
  struct Case {
    State from;
    State to;
  };
  for (const Case& each : {Case{State::RESUME, State::GAME_OVER}, Case{State::PAUSED, State::RESTART}}) {
    SCOPED_TRACE(static_cast<int>(each.to));
    GameSettings settings(fixture.Store());
    // Clears the best score of the round before, so the 0 expected after RESTART shows that the 12
    // points were not stored.
    settings.Delete();
    world().score = 12;
    jumper().SetState(each.from);
    ui().calls.clear();
    jumper().SetState(each.to);
    EXPECT_EQ(jumper().State(), each.to);  // a game over stays the state while the scene closes
    EXPECT_EQ(ui().calls, Strings{"ShowTransitionEnd"});
    EXPECT_EQ(engine.TimeScale(), 1.0f);
    EXPECT_EQ(jumper().TimeScale(), 1.0f);
    EXPECT_EQ(settings.LoadBestScore(), each.to == State::GAME_OVER ? 12 : 0);
    EXPECT_EQ(FramesUntilReload(), 36);  // 0.6 s at 60 frames a second; the reload ends the frame the wait ends in
    // From here jumper() finds the new scene's component, which is read after one more frame.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(jumper().State(), State::IDLE);
  }
}

TEST_F(GameJumperTest, SetSoundSwitchesTheCamerasListener) {
  auto& listener = *engine.CurrentScene().FindComponent<platform::AudioListener>();
  jumper().SetSound(false);
  EXPECT_FALSE(listener.Enabled());
  jumper().SetSound(true);
  EXPECT_TRUE(listener.Enabled());
}

TEST_F(GameJumperTest, AGameBehaviourFindsTheControllerOfItsSceneAndNoneInASceneWithout) {
  EXPECT_EQ(Find<GameBehaviour>().game.Get(), &jumper());
  engine.LoadScene("WithoutJumper");
  engine.Frame(1.0f / 60);
  EXPECT_EQ(Find<GameBehaviour>().game.Get(), nullptr);
}

}  // namespace
