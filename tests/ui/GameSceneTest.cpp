/*
 * Loads the shipped Game scene and checks that the GameInterface found in its tree is the one Main
 * hands out, with the main menu open on level 1.
 */
#include <gtest/gtest.h>

#include "core/Main.h"
#include "game/GameComponents.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "ui/GameInterface.h"

namespace {

// The shipped game scene carries the interface tree and wires it to Main.
TEST(GameScene, MainReachesTheInterfaceWhichShowsTheMainMenu) {
  testing_support::EngineFixture fixture{HOPWAY_ASSETS};
  RegisterGameComponents(fixture.GetRegistry());
  platform::Engine& engine = fixture.GetEngine();
  engine.LoadScene("Game");
  engine.Frame(1.0f / 60);

  platform::Scene& scene = engine.CurrentScene();
  auto* ui = scene.FindComponent<GameInterface>();
  ASSERT_NE(ui, nullptr);
  // The cast makes both sides the same pointer type, since a base's address can differ from the
  // whole object's.
  EXPECT_EQ(Main::Instance()->GetGameInterface(), static_cast<IGameInterface*>(ui));
  EXPECT_TRUE(scene.Root().Find("Interface/ScreenOverlay/MenuMain")->ActiveInHierarchy());
  EXPECT_EQ(scene.Root().Find("Interface/ScreenOverlay/Title")->GetComponent<platform::Text>()->GetText(),
            "The level:  1");
}

}  // namespace
