// One game to a save, as a player starting the game twice meets it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/GameProcess.h"
#include "platform/settings/SaveLock.h"

namespace {

using testing::HasSubstr;

class SavesTest : public testing::Test {
 protected:
  e2e::ScratchFolder folder{"hopway-saves"};
};

// A second game on a save in play is refused at once with a word to the player, and leaves the save as it is: two
// games each writing their own progress over the other's would lose it.
TEST_F(SavesTest, ASecondGameOnASaveInPlaySaysTheGameIsRunningAndTouchesNothing) {
  struct Case {
    const char* name;
    std::filesystem::path save;
    std::string arguments;
    const char* said;
  };
  const Case cases[] = {
      {"named save", folder / "named.db", "--headless --settings " + (folder / "named.db").string(),
       "Hopway is already running on the save "},
      {"the player's own", e2e::PreferenceFolderIn(folder) / "settings.db",
       "--screenshot " + (folder / "shot.png").string(), "Hopway is already running. Play on in its window"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    platform::SaveLock running;  // the first game's hold on the save
    ASSERT_EQ(running.Take(each.save), platform::SaveLock::Outcome::kTaken);
    const e2e::Result second = e2e::RunCommand("SDL_VIDEODRIVER=offscreen " + e2e::LeakCheck() +
                                               e2e::GameCommand(folder) + " " + each.arguments + " 2>&1");
    EXPECT_EQ(second.exitCode, 4);
    EXPECT_THAT(second.output, HasSubstr(each.said));
    EXPECT_FALSE(std::filesystem::exists(each.save));
  }
}

}  // namespace
