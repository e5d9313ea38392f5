// Runs the built game as a player's script would, and reads what it prints.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "e2e/GameProcess.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "platform/settings/TempDirectory.h"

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

// The game's own scene file that is no file is named with what it is, and the game exits as for any broken data
// rather than hang on a FIFO or blame a --scene nobody gave.
TEST_F(HeadlessTest, AGameSceneThatIsNoFileIsNamedWithWhatItIs) {
  const std::filesystem::path scenes = folder / "data" / "Resources" / "scenes";
  const std::filesystem::path game = scenes / "Game.json";
  struct Case {
    const char* name;
    std::function<void()> make;
    std::string said;
  };
  const Case cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(game.c_str(), 0644), 0); }, game.string() + " is a FIFO, not a file"},
      {"a folder", [&] { std::filesystem::create_directory(game); }, game.string() + " is a folder, not a file"},
      {"a link out",
       [&] { std::filesystem::create_symlink(std::string(HOPWAY_ASSETS) + "/Resources/scenes/Game.json", game); },
       game.string() + " leads out of"},
      {"missing", [] {}, "has no scene \"Game\""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    std::filesystem::remove_all(scenes);
    std::filesystem::create_directories(scenes);
    each.make();
    const Result result = Run("--headless --frames 10 --data " + (folder / "data").string());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.output, HasSubstr(each.said));
    EXPECT_THAT(result.output, testing::Not(HasSubstr("--scene")));
  }
}

// A scene that lacks what its components need is refused as it loads, naming the file, the node and what is missing,
// instead of crashing in its first frame (an interface without Main was a segfault).
TEST_F(HeadlessTest, AGameSceneThatLacksWhatItsComponentsNeedIsRefusedAsItLoads) {
  const std::filesystem::path resources = folder / "data" / "Resources";
  std::filesystem::create_directories(resources / "scenes");
  std::filesystem::create_directories(resources / "UI");
  std::filesystem::copy_file(std::string(HOPWAY_ASSETS) + "/Resources/UI/Interface.json",
                             resources / "UI/Interface.json");
  const struct {
    const char* scene;
    const char* said;
  } cases[] = {
      {R"({"name":"G","children":[{"template":"UI/Interface","name":"Interface"}]})",
       "Game.json: node \"G/Interface\": component GameInterface needs an active Main in the scene"},
      {R"({"name":"G","children":[{"name":"Rig","components":[{"type":"CameraController"}]}]})",
       "Game.json: node \"G/Rig\": component CameraController needs a Camera on its node or below it"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.scene);
    platform::testing::WriteFile(resources / "scenes/Game.json", each.scene);
    const Result result = Run("--headless --frames 10 --data " + (folder / "data").string());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.output, HasSubstr(each.said));
  }
}

// A save or a picture path where the game would wait or read without end is refused as the command line is read.
TEST_F(HeadlessTest, ASettingsOrPicturePathThatIsNoFileIsRefused) {
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
  for (const char* option : {"--settings", "--screenshot"}) {
    SCOPED_TRACE(option);
    const Result result = e2e::RunCommand(e2e::GameCommand(folder) + " --headless " + option + " " +
                                          (folder / "fifo").string() + " 2>&1");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.output, HasSubstr(std::string(option) + " got \"" + (folder / "fifo").string() +
                                         "\"; it takes a path to a file"));
  }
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

TEST_F(HeadlessTest, HelpAndVersionAreAnswered) {
  struct Case {
    const char* arguments;
    const char* says;
  };
  for (const Case& each : {Case{"--help", "--headless"}, {"--help", "--show-fps"}, {"--version", "Hopway"}}) {
    SCOPED_TRACE(each.arguments);
    const Result result = e2e::RunCommand(e2e::GameCommand(folder) + " " + each.arguments);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.output, HasSubstr(each.says));
  }
}

// Every refusal is one line that names the option, what it got and what it takes, and exits with 2.
TEST_F(HeadlessTest, ABadOptionIsRefusedWithOneLineAndExitCode2) {
  struct Case {
    const char* arguments;
    const char* line;
  };
  const Case cases[] = {
      {"--bogus", "hopway: --bogus is no option; hopway --help lists the options it takes"},
      {"extra --headless", "hopway: \"extra\" is no option; hopway --help lists the options it takes"},
      {"--help extra", "hopway: --help got \"extra\"; it takes nothing else"},
      {"--headless=1", "hopway: --headless got \"1\"; it takes no value"},
      {"--autoplay=pro --headless",
       "hopway: --autoplay got \"pro\"; it takes no value, or a skill: novice, casual or expert"},
      {"--size abc --headless",
       "hopway: --size got \"abc\"; it takes WxH, each side from 64 to 8192 pixels and at most 8294400 in all, such "
       "as 540x960"},
      {"--size 540x9000 --headless",
       "hopway: --size got \"540x9000\"; it takes WxH, each side from 64 to 8192 pixels and at most 8294400 in all, "
       "such as 540x960"},
      // Memory goes with the pixels: 8192 x 8192 took 3 GB and minutes to draw.
      {"--size 8192x8192 --headless",
       "hopway: --size got \"8192x8192\"; it takes WxH, each side from 64 to 8192 pixels and at most 8294400 in all, "
       "such as 540x960"},
      {"--seed -1 --headless", "hopway: --seed got \"-1\"; it takes a whole number from 0 to 4294967295"},
      {"--seed 4294967296 --headless",
       "hopway: --seed got \"4294967296\"; it takes a whole number from 0 to 4294967295"},
      {"--frames abc --headless", "hopway: --frames got \"abc\"; it takes a whole number of 0 or more"},
      {"--frames -5 --headless", "hopway: --frames got \"-5\"; it takes a whole number of 0 or more"},
      {"--headless --frames", "hopway: --frames got nothing; it takes a whole number of 0 or more"},
      {"--data no/such/folder --headless", "hopway: --data got \"no/such/folder\"; it takes an existing folder"},
      {"--scene Nowhere --headless", "hopway: --scene got \"Nowhere\"; it takes the name of a scene, such as Game"},
      {"--scene ../../Game --headless",
       "hopway: --scene got \"../../Game\"; it takes the name of a scene, such as Game"},
      {"--overdraw --headless", "hopway: --overdraw goes with --screenshot; hopway --help lists the options it takes"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.arguments);
    const Result result = Run(each.arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.output, std::string(each.line) + "\n");
  }
}

// Watching the bot, or a headless run, must not unlock the player's levels: without --settings such a run keeps
// the game's progress in memory, and the player's save is left as it was.
TEST_F(HeadlessTest, WithoutASettingsFileHeadlessAndAutoplayRunsLeaveThePlayersFilesAlone) {
  const std::filesystem::path preferences = e2e::PreferenceFolderIn(folder);
  const std::filesystem::path playersSave = preferences / "settings.db";
  std::filesystem::create_directories(preferences);
  {
    platform::SqliteSettingsStore store(playersSave);
    GameSettings(store).SaveLevel(2);
  }
  platform::testing::WriteFile(preferences / "hopway.log", "[info] the player's own game\n");
  const auto before = std::filesystem::last_write_time(playersSave);
  struct Case {
    const char* arguments;
    const char* levelReached;
  };
  for (const Case& each :
       {Case{"--headless --autoplay --frames 6000", "level=[3-9]"}, {"--headless --frames 60", "level=1 "}}) {
    SCOPED_TRACE(each.arguments);
    const Result result = e2e::RunCommand(e2e::GameCommand(folder) + " " + each.arguments + " 2>/dev/null");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.output, testing::ContainsRegex(each.levelReached));  // from the defaults, in memory
  }
  EXPECT_EQ(std::filesystem::last_write_time(playersSave), before);
  // The player's log too: neither turned over nor written.
  EXPECT_EQ(platform::testing::ReadFile(preferences / "hopway.log"), "[info] the player's own game\n");
  EXPECT_FALSE(std::filesystem::exists(preferences / "hopway.log.1"));
  EXPECT_FALSE(std::filesystem::exists(preferences / "hopway-2.log"));
  platform::SqliteSettingsStore store(playersSave);
  EXPECT_EQ(GameSettings(store).LoadLevel(), 2);

  // A file named on the command line is the run's save, bot or not.
  const Result named = Run("--headless --autoplay --frames 6000");
  std::smatch level;
  ASSERT_TRUE(std::regex_search(named.output, level, std::regex("level=(\\d+)")));
  platform::SqliteSettingsStore kept(folder / "settings.db");
  EXPECT_EQ(GameSettings(kept).LoadLevel(), std::stoi(level[1]));
  EXPECT_GE(std::stoi(level[1]), 3);
}

/// Standard output, standard error and the log file of one run, apart.
struct Streams {
  int exitCode = -1;
  std::string output;
  std::vector<std::string> errors;
  std::string log;
};

// Ten minutes of the bot on a save of its own: the summary alone on standard output, next to nothing on standard
// error, and the game's own lines in the log file of the preference folder, the run before kept beside it.
TEST_F(HeadlessTest, ALongRunIsQuietAndItsLinesGoToTheLogFile) {
  const auto run = [&](const std::string& arguments) {
    Streams streams;
    const Result result =
        e2e::RunCommand(e2e::GameCommand(folder) + " --settings " + (folder / "settings.db").string() + " " +
                        arguments + " 2>" + (folder / "stderr").string());
    streams.exitCode = result.exitCode;
    streams.output = result.output;
    std::istringstream errors(platform::testing::ReadFile(folder / "stderr"));
    for (std::string line; std::getline(errors, line);) streams.errors.push_back(line);
    streams.log = platform::testing::ReadFile(e2e::PreferenceFolderIn(folder) / "hopway.log");
    return streams;
  };
  // Endless, where the camera's speed-ups go on into a raised time scale, whose frames read as a low rate.
  const std::filesystem::path endless = folder / "endless.db";
  {
    platform::SqliteSettingsStore store(endless);
    GameSettings settings(store);
    settings.SaveLevel(20);
    settings.SaveLevel();
  }
  const Streams quiet = run("--headless --autoplay --frames 36000 --settings " + endless.string());
  EXPECT_EQ(quiet.exitCode, 0);
  EXPECT_THAT(quiet.output, MatchesRegex("summary frames=36000 [^\n]*\n"));
  EXPECT_LE(quiet.errors.size(), 5u);
  EXPECT_THAT(quiet.log, HasSubstr("\n[info] position = ("));
  EXPECT_THAT(quiet.log, HasSubstr("\n[info] mutation = "));
  EXPECT_THAT(quiet.log, HasSubstr("\n[info] Low FPS << 56\n"));

  const Streams verbose = run("--headless --autoplay --frames 600 --verbose");
  EXPECT_EQ(verbose.exitCode, 0);
  EXPECT_GT(verbose.errors.size(), 10u);
  EXPECT_THAT(verbose.errors, testing::Contains(testing::StartsWith("[info] position = (")));
  EXPECT_EQ(platform::testing::ReadFile(e2e::PreferenceFolderIn(folder) / "hopway.log.1"), quiet.log);
}

TEST_F(HeadlessTest, NoFramesAtAllIsARunToo) {
  const Result result = Run("--headless --frames 0");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_THAT(result.output, MatchesRegex("summary frames=0 time=0\\.0 state=IDLE .*\n"));
}

}  // namespace
