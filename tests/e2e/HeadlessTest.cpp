// Runs the built game as a player's script would, and reads what it prints.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/GameSettings.h"
#include "e2e/GameProcess.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

using e2e::Result;

class HeadlessTest : public testing::Test {
 protected:
  /// Runs the game on a settings file of its own; the output is standard output, then standard error.
  Result Run(const std::string& arguments) const { return e2e::RunGame(folder, arguments); }

  e2e::ScratchFolder folder{"hopway-e2e"};
};

TEST_F(HeadlessTest, HeadlessRunEndsWithOneSummaryLine) {
  const Result result = Run("--headless --frames 90");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_THAT(result.output, MatchesRegex("summary frames=90 time=1\\.5 state=[A-Z_]+ level=1 infinite=0 score=[0-9]+ "
                                          "best=[0-9]+\n"));
}

TEST_F(HeadlessTest, BrokenSceneIsReportedWithFileNodeAndFieldAndANonZeroExit) {
  const Result result = Run("--headless --frames 10 --data " + std::string(HOPWAY_TEST_DATA) + "/e2e/fixtures/broken");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.output, HasSubstr("Game.json"));
  EXPECT_THAT(result.output, HasSubstr("Game/Main"));
  EXPECT_THAT(result.output, HasSubstr("\"hero\""));
  EXPECT_THAT(result.output, testing::Not(HasSubstr("summary")));
}

TEST_F(HeadlessTest, AStoredLevelThatIsNoLevelStillStartsTheGame) {
  for (const int stored : {0, 2147483647}) {
    SCOPED_TRACE(stored);
    {
      platform::SqliteSettingsStore store(folder / "settings.db");
      GameSettings(store).SaveLevel(stored);
    }
    const Result result = Run("--headless --frames 30");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.output, HasSubstr("Stored level " + std::to_string(stored) + " is not one of 1 to 20"));
    EXPECT_THAT(result.output, HasSubstr("summary frames=30"));
  }
}

TEST_F(HeadlessTest, CommandLineAnswersAndRefusals) {
  struct Case {
    const char* arguments;
    int exitCode;
    const char* says;
  };
  const Case cases[] = {
      {"--help", 0, "--headless"},
      {"--version", 0, "Hopway"},
      {"--frames 0 --headless", 105, "--frames"},
      {"--size 12by7 --headless", 105, "WxH"},
      {"--bogus", 109, "bogus"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.arguments);
    const Result result = Run(each.arguments);
    EXPECT_EQ(result.exitCode, each.exitCode);
    EXPECT_THAT(result.output, HasSubstr(each.says));
  }
}

}  // namespace
