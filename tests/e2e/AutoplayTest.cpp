// The bot plays the built game headless, as the demo command line runs it, and the summary line tells how far
// it got.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "core/GameSettings.h"
#include "e2e/GameProcess.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace {

/// The numbers of a summary line.
struct Summary {
  std::string line;
  std::string state;
  int level = 0;
  int infinite = 0;
  int score = 0;
};

class AutoplayTest : public testing::Test {
 protected:
  /// Runs the demo on a settings file of its own and reads its summary line.
  Summary Play(const std::string& settingsName, int frames, const std::string& scene = "Game") const {
    const std::string command = e2e::GameCommand(folder) + " --headless --autoplay --seed 1 --frames " +
                                std::to_string(frames) + " --scene " + scene + " --settings " +
                                (folder / settingsName).string() + " 2>/dev/null";
    const auto [exitCode, output] = e2e::RunCommand(command);
    EXPECT_EQ(exitCode, 0) << output;
    static const std::regex summary(
        "summary frames=\\d+ time=[0-9.]+ state=([A-Z_]+) level=(\\d+) infinite=(\\d) score=(\\d+) best=\\d+\n");
    std::smatch match;
    if (!std::regex_match(output, match, summary)) {
      ADD_FAILURE() << "no summary line in: " << output;
      return {};
    }
    return {output, match[1], std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4])};
  }

  /// A settings file whose player has saved the last level: infinite mode.
  void StoreInfinite(const std::string& settingsName) const {
    platform::SqliteSettingsStore store(folder / settingsName);
    GameSettings settings(store);
    settings.SaveLevel(20);
    settings.SaveLevel();
  }

  e2e::ScratchFolder folder{"hopway-autoplay"};
};

TEST_F(AutoplayTest, FromAnEmptyStoreTheBotPlaysThroughTheFirstLevelsAndTheRunRepeatsExactly) {
  const Summary first = Play("first.db", 36000);  // ten minutes of game
  EXPECT_GT(first.level, 2);
  EXPECT_EQ(first.infinite, 0);
  EXPECT_NE(first.state, "GAME_OVER");
  const Summary again = Play("again.db", 36000);
  EXPECT_EQ(again.line, first.line);
}

// The player model plays through the same touch screen; its line tells how the first level went, and a seed
// replays the same run, misses and all.
TEST_F(AutoplayTest, APlayerModelPlaysTheFirstLevelAndTheRunRepeatsExactly) {
  for (const char* skill : {"novice", "casual", "expert"}) {
    SCOPED_TRACE(skill);
    const std::string command =
        e2e::GameCommand(folder) + " --headless --autoplay=" + skill + " --seed 1 --frames 3600 2>/dev/null";
    const auto [exitCode, output] = e2e::RunCommand(command);
    EXPECT_EQ(exitCode, 0);
    static const std::regex record(
        "summary [^\n]*\nplayer skill=([a-z]+) level=1 passed=([01]) reached=\\d+ end=-?\\d+ end_kind=[a-z]+ "
        "next_kind=[a-z]+ hops=(\\d+) lost=\\d+ lost_in_buffer=\\d+ end_after_lost=[01] "
        "end_after_lost_in_buffer=[01]\n");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(output, match, record)) << output;
    EXPECT_EQ(match[1], skill);
    EXPECT_GT(std::stoi(match[3]), 3);
    EXPECT_EQ(e2e::RunCommand(command).output, output);
  }
}

TEST_F(AutoplayTest, PastTheLastLevelTheBotPlaysTheEndlessLaneWithAGrowingScore) {
  StoreInfinite("endless.db");
  std::filesystem::copy_file(folder / "endless.db", folder / "longer.db");
  const Summary minute = Play("endless.db", 3600);
  const Summary five = Play("longer.db", 5 * 3600);
  EXPECT_EQ(minute.infinite, 1);
  EXPECT_GT(minute.score, 60);  // two hops a second, less the first moments
  EXPECT_GT(five.score, 4 * minute.score);
  EXPECT_EQ(five.infinite, 1);
  EXPECT_NE(five.state, "GAME_OVER");
}

TEST_F(AutoplayTest, ThePreloadingWorldFeedsTheEndlessLaneFromBackgroundLoadsAndTheRunRepeatsExactly) {
  StoreInfinite("particles.db");
  std::filesystem::copy_file(folder / "particles.db", folder / "again.db");
  const Summary five = Play("particles.db", 5 * 3600, "GameParticles");
  EXPECT_EQ(five.infinite, 1);
  EXPECT_GT(five.score, 5 * 60);
  EXPECT_NE(five.state, "GAME_OVER");
  EXPECT_EQ(Play("again.db", 5 * 3600, "GameParticles").line, five.line);
}

TEST_F(AutoplayTest, OnTheStandaloneCopysLaneTheBotWalksOnPastTheEndOfTheFirstLevel) {
  // Level 1 is 30 platforms: a minute of hops goes far beyond it, onto the copies of level 2 laid ahead. The copy
  // counts nothing and saves nothing.
  const Summary minute = Play("copy.db", 3600, "GameCopy");
  EXPECT_NE(minute.state, "GAME_OVER");
  EXPECT_EQ(minute.level, 1);
  EXPECT_EQ(minute.score, 0);
}

}  // namespace
