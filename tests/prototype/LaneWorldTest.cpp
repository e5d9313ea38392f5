/*
 * Runs the shipped prototype scene until the hero has landed, then calls the world's scoring and
 * continue directly and checks the score line, the camera, the lane and the game state. The
 * accessors reach the world and the hero through Main's instance and the rest through the current
 * scene, so the scene must be loaded before they are used. LanePlatform needs an index at which
 * the lane already has a child.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/CameraController.h"
#include "actors/Hero.h"
#include "actors/Platform.h"
#include "core/Main.h"
#include "game/GameComponents.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "prototype/LaneWorld.h"
#include "support/EngineFixture.h"

namespace {

using platform::Vec3;

/// The shipped prototype scene, after the hero has come down on the first platform of the lane.
class LaneWorldTest : public testing::Test {
 protected:
  LaneWorldTest() {
    RegisterGameComponents(fixture.GetRegistry());
    engine.LoadScene("GameTrial");
    for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60);
  }

  LaneWorld& World() { return static_cast<LaneWorld&>(*Main::Instance()->GetWorldController()); }
  CameraController& Camera() { return *engine.CurrentScene().FindComponent<CameraController>(); }
  Hero& GetHero() { return *Hero::Of(Main::Instance()); }
  platform::Node& Lane() { return *engine.CurrentScene().Root().Child("Lane"); }
  Platform& LanePlatform(std::size_t index) { return *Lane().ChildAt(index).GetComponent<Platform>(); }
  std::string ScoreLine() {
    const platform::Node& score = *engine.CurrentScene().Root().Find("Interface/ScreenOverlay/Score");
    return score.GetComponent<platform::Text>()->GetText();
  }

  testing_support::EngineFixture fixture{HOPWAY_ASSETS};
  platform::Engine& engine = fixture.GetEngine();
};

TEST_F(LaneWorldTest, EveryLandingCountsAndEveryTwentiethSpeedsTheCameraUp) {
  EXPECT_EQ(World().GetScore(), 0);  // the landing on the first platform
  EXPECT_EQ(ScoreLine(), "0");
  for (int landing = 1; landing <= 40; ++landing) {
    World().UpdateScore(&LanePlatform(1));
    // Integer division makes the steps: landings 1 to 19 add nothing, 20 to 39 add one
    // SPEED_DELTA, and 40 adds two. The same platform is passed each time, and each call still
    // counts.
    const float expected = CameraController::SPEED_DEFAULT + CameraController::SPEED_DELTA * (landing / 20);
    EXPECT_EQ(Camera().GetLastSpeed(), expected) << landing;
  }
  EXPECT_EQ(World().GetScore(), 40);
  EXPECT_EQ(ScoreLine(), "40");
}

TEST_F(LaneWorldTest, AContinueReplacesTheLastPlatformWithAPlainOneByNightAndPutsTheHeroAboveIt) {
  Platform& last = LanePlatform(2);
  // Copied before the continue, which replaces this platform; `last` is not used after that.
  const Vec3 at = last.Position();
  // This landing makes the platform the last one, the place RestoreLastPosition goes back to.
  World().UpdateScore(&last);
  Camera().SetSpeed(7);
  Main::Instance()->SetState(Main::GameState::GAME_OVER);
  World().RestoreLastPosition(false);
  engine.Frame(1.0f / 60);

  // The lane goes on growing meanwhile; one platform of it stands where the last one stood.
  std::vector<platform::Node*> there;
  for (std::size_t i = 0; i < Lane().ChildCount(); ++i) {
    if (Lane().ChildAt(i).Position() == at) there.push_back(&Lane().ChildAt(i));
  }
  ASSERT_EQ(there.size(), 1u);
  EXPECT_EQ(there[0]->Name(), "platform_clear");
  const platform::Material night = *engine.GetMaterials().Load("materials/platform_night");
  EXPECT_EQ(*there[0]->GetComponent<Platform>()->Material(), night);
  EXPECT_EQ(GetHero().CountContinues, 0);
  EXPECT_NEAR(GetHero().Position().y, at.y + 2, 0.2);
  // The continue takes one SPEED_DELTA off the 7 set above.
  EXPECT_EQ(Camera().GetLastSpeed(), 7 - CameraController::SPEED_DELTA);
  EXPECT_EQ(Main::Instance()->State(), Main::GameState::IDLE);
}

}  // namespace
