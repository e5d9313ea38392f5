/*
 * Checks the log file's life on a real disk folder: opening moves the previous run's file aside,
 * each line is written with its level in brackets, and a size bound closes the log for good. A log
 * that could not be opened still accepts Write calls and drops them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/LogFile.h"
#include "platform/settings/TempDirectory.h"

namespace {

using platform::LogFile;

TEST(LogFileTest, EachRunStartsAFreshFileAndKeepsThePreviousOneBesideIt) {
  platform::testing::TempDirectory folder;
  const auto path = folder / "game.log";
  for (const char* run : {"first", "second", "third"}) {
    LogFile log(path);
    ASSERT_TRUE(log.IsOpen());
    log.Write("info", std::string(run) + " run");
    log.Write("warning", "and its warning");
    // Written through at once: a crash now would lose nothing.
    EXPECT_EQ(platform::testing::ReadFile(path), "[info] " + std::string(run) + " run\n[warning] and its warning\n");
  }
  // The third run pushed the second into the .1 file, so the first run's text is gone: one old log
  // is kept.
  EXPECT_EQ(platform::testing::ReadFile(folder / "game.log.1"), "[info] second run\n[warning] and its warning\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "game.log.2"));
}

TEST(LogFileTest, AFullLogSaysSoOnceAndTakesNoMoreLines) {
  platform::testing::TempDirectory folder;
  const auto path = folder / "game.log";
  constexpr std::uintmax_t kBound = 200;  // ten lines of 14 bytes, and the closing line of 53
  LogFile log(path, kBound);
  for (int line = 0; line < 100; ++line) log.Write("info", "line " + std::to_string(line));
  const std::string written = platform::testing::ReadFile(path);
  // Ten lines make 140 bytes. An eleventh, of 15, would leave too little of the 200 for the
  // closing line, whose room is therefore kept free.
  EXPECT_LE(written.size(), kBound);
  EXPECT_EQ(written.find("[info] line 0\n"), 0u);
  EXPECT_TRUE(written.ends_with("[info] line 9\n[warning] the log is full; later lines are left out\n")) << written;
}

TEST(LogFileTest, AFileThatCannotBeMadeLeavesTheLogClosedAndWritesNothing) {
  platform::testing::TempDirectory folder;
  LogFile log(folder / "no such folder" / "game.log");
  EXPECT_FALSE(log.IsOpen());
  log.Write("error", "lost");
  EXPECT_FALSE(std::filesystem::exists(folder / "no such folder"));
}

}  // namespace
