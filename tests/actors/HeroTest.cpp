#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "GameFakes.h"
#include "actors/Hero.h"
#include "actors/Platform.h"
#include "core/ColorUtils.h"
#include "core/Main.h"
#include "game/GameComponents.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "support/EngineFixture.h"

namespace {

using State = Main::GameState;
using platform::Vec3;

constexpr float kFrame = 1.0f / 60;

/// A real physics world: the hero drops onto "Start" at (0, 0, 0); the lane goes on with "Lie" (5, 5), "Back"
/// (0, 10), "Fall" (5, 15) and "After" (10, 20), all 5 x 1 x 5 with their tops at y = 0.5.
class HeroTest : public testing::Test {
 protected:
  HeroTest() {
    RegisterGameComponents(fixture.GetRegistry());
    actors_test::AddFakes(fixture.GetRegistry());
    engine.LoadScene("HeroTest");
    RunUntil([&] { return hero().IsGrounded; });
  }

  Main& main() { return *Main::Instance(); }
  Hero& hero() { return *Hero::Of(&main()); }
  platform::RigidBody& body() { return *hero().GetRigidbody(); }
  platform::Scene& scene() { return engine.CurrentScene(); }
  Platform& platformNamed(const char* name) { return *scene().Root().Child(name)->GetComponent<Platform>(); }
  actors_test::FakeWorld& world() { return *scene().FindComponent<actors_test::FakeWorld>(); }
  actors_test::FakeInterface& ui() { return *scene().FindComponent<actors_test::FakeInterface>(); }

  /// Runs frames until `done` holds; fails after two seconds of frames.
  void RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 120; ++frame) {
      if (done()) return;
      engine.Frame(kFrame);
    }
    FAIL() << "gave up waiting";
  }
  void RunFor(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) engine.Frame(kFrame);
  }
  /// Jumps and waits for the landing; returns the launch velocity.
  Vec3 JumpAndLand(int direction) {
    hero().Jump(direction);
    const Vec3 launch = body().Velocity();
    RunUntil([&] { return hero().IsGrounded; });
    return launch;
  }
  void ExpectOnCentreOf(const char* name) {
    const Vec3 centre = platformNamed(name).Position();
    EXPECT_EQ(hero().Position().x, centre.x) << name;
    EXPECT_EQ(hero().Position().z, centre.z) << name;
    ASSERT_FALSE(world().landings.empty());
    EXPECT_EQ(world().landings.back(), &platformNamed(name));
  }

  testing_support::EngineFixture fixture{std::filesystem::path(HOPWAY_TEST_DATA) / "actors/fixtures"};
  platform::Engine& engine = fixture.GetEngine();
};

TEST_F(HeroTest, AJumpLandsOnTheNextPlatformAndSnapsOntoItsCentreLine) {
  EXPECT_EQ(main().State(), State::IDLE);
  hero().Jump(1);
  EXPECT_EQ(main().State(), State::RESUME);  // the first jump starts play
  EXPECT_FALSE(hero().IsGrounded);
  EXPECT_EQ(body().Velocity(), (Vec3{12.85f, 32, 12.85f}));

  RunUntil([&] { return hero().IsGrounded; });
  ExpectOnCentreOf("Lie");
  EXPECT_NEAR(hero().Position().y, 1, 0.1f);  // the height it landed at is kept
  RunFor(0.3f);
  EXPECT_NEAR(hero().Position().x, 5, 2.0f);  // still on the platform after the landing's slide
  EXPECT_NEAR(hero().Position().z, 5, 2.0f);
}

TEST_F(HeroTest, ALyingPlatformSendsTheNextJumpToTheOtherSide) {
  JumpAndLand(1);
  EXPECT_TRUE(hero().IsInvertedJump);
  EXPECT_FLOAT_EQ(JumpAndLand(1).x, -12.85f);
  ExpectOnCentreOf("Back");
  EXPECT_FALSE(hero().IsInvertedJump);  // a plain platform makes the sides normal again
  EXPECT_FLOAT_EQ(JumpAndLand(1).x, 12.85f);
  ExpectOnCentreOf("Fall");
}

TEST_F(HeroTest, JumpsAreIgnoredInTheAirAndWhileNotAllowed) {
  hero().Jump(1);
  const Vec3 launch = body().Velocity();
  engine.Frame(kFrame);
  hero().Jump(-1);
  EXPECT_EQ(body().Velocity().x, launch.x);
  RunUntil([&] { return hero().IsGrounded; });

  hero().CanJump = false;
  hero().Jump(1);
  EXPECT_TRUE(hero().IsGrounded);
}

class HeroOnFallingPlatformTest : public HeroTest {
 protected:
  HeroOnFallingPlatformTest() {
    JumpAndLand(1);
    JumpAndLand(1);
    JumpAndLand(1);
    ExpectOnCentreOf("Fall");
  }
};

TEST_F(HeroOnFallingPlatformTest, LeavingWithinTheDelayKeepsTheJump) {
  RunFor(0.4f);
  JumpAndLand(1);
  ExpectOnCentreOf("After");
  RunFor(0.5f);
  EXPECT_TRUE(hero().CanJump);
}

TEST_F(HeroOnFallingPlatformTest, StayingLongerLosesTheJumpUntilAContinue) {
  RunFor(0.6f);
  EXPECT_FALSE(hero().CanJump);
  hero().Jump(1);
  EXPECT_EQ(body().Velocity().z, 0.0f);  // it drops with the platform; no launch
  hero().RestoreHero({10, 0, 20}, false);
  EXPECT_TRUE(hero().CanJump);
}

TEST_F(HeroOnFallingPlatformTest, ASecondTouchRestartsTheCountdownAndAJumpStopsIt) {
  RunFor(0.3f);
  hero().OnCollisionBegin(platformNamed("Fall").GetNode());  // a bounce: the platform is touched again
  RunFor(0.4f);                                              // 0.7 s after the first touch, 0.4 s after the second
  EXPECT_TRUE(hero().CanJump);
  JumpAndLand(1);
  RunFor(0.6f);  // neither countdown may take the jump away on solid ground
  EXPECT_TRUE(hero().CanJump);
}

TEST_F(HeroTest, LandingOnSomethingThatIsNoPlatformOnlyGrounds) {
  JumpAndLand(1);
  ASSERT_TRUE(hero().IsInvertedJump);
  main().SetState(State::IDLE);  // "Ledge" is out of view: dropping onto it must not end the run
  hero().IsGrounded = false;
  body().SetVelocity({});
  hero().SetPosition({-29.3f, 1.5f, 0.4f});  // over "Ledge", a bare collider
  RunUntil([&] { return hero().IsGrounded; });
  EXPECT_NEAR(hero().Position().x, -29.3f, 0.05f);
  EXPECT_NEAR(hero().Position().z, 0.4f, 0.05f);
  EXPECT_TRUE(hero().IsInvertedJump);
}

TEST_F(HeroTest, AHeldJumpRequestJumpsAgainAtEveryLanding) {
  hero().SetJump(true);
  RunUntil([&] { return world().landings.size() >= 5; });
  ASSERT_GE(world().landings.size(), 5u);
  EXPECT_EQ(world().landings[1], &platformNamed("Lie"));
  EXPECT_EQ(world().landings[2], &platformNamed("Back"));
  EXPECT_EQ(world().landings[3], &platformNamed("Fall"));
  EXPECT_EQ(world().landings[4], &platformNamed("After"));
}

TEST_F(HeroTest, LeavingTheViewDuringARunEndsItOnce) {
  hero().Jump(1);
  engine.Frame(kFrame);
  scene().FindComponent<platform::Camera>()->SetEnabled(false);  // nothing is in view any more
  engine.Frame(kFrame);

  EXPECT_EQ(main().State(), State::GAME_OVER);
  // The hero's mesh and trail both leave the view, yet the run ends once.
  EXPECT_EQ(ui().calls, (std::vector<std::string>{"ShowGameOverMenu"}));
  const auto& played = engine.GetAudio().Played();
  EXPECT_EQ(std::count_if(played.begin(), played.end(), [](const auto& sound) { return sound.clip == "sounds/over"; }),
            1);
  EXPECT_EQ(played.back().clip, "sounds/over");
  EXPECT_TRUE(body().IsKinematic());
}

TEST_F(HeroTest, LeavingTheViewInAnyOtherStateChangesNothing) {
  for (State state : {State::IDLE, State::PAUSED, State::GAME_OVER, State::RESTART}) {
    SCOPED_TRACE(GameStateName(state));
    auto* camera = scene().FindComponent<platform::Camera>(true);
    camera->SetEnabled(true);
    engine.Frame(kFrame);
    ASSERT_TRUE(hero().GetRenderer()->IsVisible());
    main().SetState(state);
    ui().calls.clear();
    camera->SetEnabled(false);
    engine.Frame(kFrame);
    EXPECT_EQ(main().State(), state);
    EXPECT_TRUE(ui().calls.empty());
    EXPECT_FALSE(body().IsKinematic());
    main().SetState(State::IDLE);
  }
  EXPECT_TRUE(engine.GetAudio().Played().empty() || engine.GetAudio().Played().back().clip != "sounds/over");
}

TEST_F(HeroTest, AContinueSpendsTheMatchingCounterAndDropsTheHeroBackOn) {
  struct Case {
    bool isWatchedVideo;
    int countContinues;
    int countContinuesVideo;
  };
  const Case cases[] = {{true, 2, 2}, {false, 1, 2}};  // the scene gives 2 free and 3 video continues
  for (const Case& each : cases) {
    SCOPED_TRACE(each.isWatchedVideo ? "video" : "free");
    body().SetIsKinematic(true);  // as a game over leaves it
    hero().CanJump = false;
    hero().RestoreHero(platformNamed("Back").Position(), each.isWatchedVideo);
    EXPECT_EQ(hero().CountContinues, each.countContinues);
    EXPECT_EQ(hero().CountContinuesVideo, each.countContinuesVideo);
    EXPECT_EQ(hero().Position(), (Vec3{0, 2, 10}));
    EXPECT_TRUE(hero().CanJump);
    EXPECT_FALSE(body().IsKinematic());
    EXPECT_EQ(body().Velocity(), (Vec3{}));
    hero().IsGrounded = false;
    RunUntil([&] { return hero().IsGrounded; });
    ExpectOnCentreOf("Back");
  }
}

TEST_F(HeroTest, TheHeroIsDarkByDayAndLightByNight) {
  auto* trail = scene().FindComponent<platform::TrailRenderer>();
  auto* mesh = scene().FindComponent<platform::MeshRenderer>();
  hero().SetTheme(true);
  EXPECT_EQ(trail->StartColor(), ColorUtils::GetColorNight());
  EXPECT_EQ(trail->EndColor(), ColorUtils::GetColorNight());
  EXPECT_EQ(mesh->Materials()[0]->color, ColorUtils::GetColor("#3B4855"));
  hero().SetTheme(false);
  EXPECT_EQ(trail->StartColor(), platform::Color::White());
  EXPECT_EQ(trail->EndColor(), platform::Color::White());
  EXPECT_EQ(mesh->Materials()[0]->color, ColorUtils::GetColor("#F4F6F8"));
}

}  // namespace
