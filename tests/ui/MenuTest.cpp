/*
 * Runs each menu operation against small fixture scenes and checks which scene the engine shows
 * afterwards. A test opens a data folder and a starting scene, calls the operations from one
 * shared table through member pointers, and runs one frame after each call for the request to take
 * effect. Handles to the menu taken before a call tell whether its scene was replaced or kept.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/GameComponents.h"
#include "platform/scene/Handle.h"
#include "platform/settings/LogCapture.h"
#include "support/EngineFixture.h"
#include "ui/Menu.h"

namespace {

using testing::HasSubstr;

/// Each operation of the menu and the scene it opens.
struct Load {
  void (Menu::*operation)();
  const char* scene;
};
// The order matters: the last entry leaves "GameCopy" shown, which the reload check after the loop
// relies on.
const Load kLoads[] = {
    {&Menu::loadAdventure, "Game"},
    {&Menu::loadLevelDay, "GameParticles"},
    {&Menu::loadLevelDayNoScore, "GameParticlesRect"},
    {&Menu::loadLevelNight, "GameTrial"},
    {&Menu::loadLevelMenu, "Level"},
    {&Menu::loadWorldCopy, "GameCopy"},
};

/// An engine over a data folder of stand-in scenes, each holding nothing but a menu.
class MenuTest : public testing::Test {
 protected:
  void Open(const char* folder, const char* scene) {
    fixture = std::make_unique<testing_support::EngineFixture>(std::filesystem::path(HOPWAY_TEST_DATA) / "ui/fixtures" /
                                                               folder);
    RegisterGameComponents(fixture->GetRegistry());
    engine().LoadScene(scene);
    engine().Frame(1.0f / 60);
  }
  platform::Engine& engine() { return fixture->GetEngine(); }
  // Looked up anew on each call because a load replaces the menu; the current scene must hold one,
  // since the result is dereferenced unchecked.
  Menu& menu() { return *engine().CurrentScene().FindComponent<Menu>(); }

  std::unique_ptr<testing_support::EngineFixture> fixture;
};

TEST_F(MenuTest, EachLoadOpensItsSceneAtTheEndOfTheFrameAndTheShownOneStartsAfresh) {
  Open("menu", "Level");
  for (const Load& each : kLoads) {
    SCOPED_TRACE(each.scene);
    const platform::Handle<Menu> before(&menu());
    (menu().*each.operation)();
    EXPECT_TRUE(before.Exists());  // the current scene ends its frame
    engine().Frame(1.0f / 60);
    EXPECT_FALSE(before.Exists());
    EXPECT_EQ(engine().CurrentScene().Name(), each.scene);
  }
  const platform::Handle<Menu> shown(&menu());
  menu().loadWorldCopy();  // the scene already shown
  engine().Frame(1.0f / 60);
  EXPECT_FALSE(shown.Exists());
  EXPECT_EQ(engine().CurrentScene().Name(), "GameCopy");
  // The swap comes at the end of the frame, so the new scene has not run one yet.
  EXPECT_EQ(engine().CurrentScene().FrameCount(), 0u);  // a new scene, not the old one going on
}

TEST_F(MenuTest, AMissingSceneIsReportedByNameAndTheMenuStays) {
  Open("menu_bare", "Holder");
  const platform::Handle<Menu> holder(&menu());
  for (const Load& each : kLoads) {
    SCOPED_TRACE(each.scene);
    // A new capture each round keeps the count of one line per operation.
    platform::testing::LogCapture log;
    (menu().*each.operation)();
    engine().Frame(1.0f / 60);
    EXPECT_TRUE(holder.Exists());
    // Stops here on a wrong count, as the next lines index the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, "error");
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("\"" + std::string(each.scene) + "\""));
  }
}

}  // namespace
