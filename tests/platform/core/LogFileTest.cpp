/*
 * Checks the life of the game's log file: opening it, writing lines, and refusing a name it must
 * not touch. Opening turns an existing log over to a ".1" file and starts an empty one, and the
 * log holds its file until it is destroyed. The tests therefore depend on when each LogFile object
 * ends. A log that could not be opened still accepts Write, which then does nothing, and InUse,
 * NameTaken and Refusal tell why it stayed closed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/LogFile.h"
#include "platform/settings/TempDirectory.h"

namespace {

using platform::LogFile;

TEST(LogFileTest, EachRunStartsAFreshFileAndKeepsThePreviousOneBesideIt) {
  platform::testing::TempDirectory folder;
  const auto path = folder / "game.log";
  for (const char* run : {"first", "second", "third"}) {
    // Ends with each pass of the loop, which gives up the file; the next run could not open it
    // otherwise.
    LogFile log(path);
    ASSERT_TRUE(log.IsOpen());
    log.Write("info", std::string(run) + " run");
    log.Write("warning", "and its warning");
    // Written through at once: a crash now would lose nothing.
    EXPECT_EQ(platform::testing::ReadFile(path), "[info] " + std::string(run) + " run\n[warning] and its warning\n");
  }
  // Only one earlier run is kept: the third opening replaced the first run's text in ".1" with the
  // second's.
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

// Two games at once each keep their own log: the second leaves the first's file alone, neither emptied nor turned over.
TEST(LogFileTest, AFileAnotherProgramHoldsAsItsLogIsLeftAlone) {
  platform::testing::TempDirectory folder;
  const auto path = folder / "game.log";
  platform::testing::WriteFile(path, "[info] the run before\n");
  // Held in an optional so that reset() can end the first game midway through the test.
  std::optional<LogFile> first(std::in_place, path);
  ASSERT_TRUE(first->IsOpen());
  first->Write("info", "first game");

  // Both games live in one process here, so the hold has to count between two openings by the same
  // process. A POSIX fcntl record lock belongs to the process and would let this second one
  // through.
  LogFile second(path);
  EXPECT_FALSE(second.IsOpen());
  EXPECT_TRUE(second.InUse());
  second.Write("info", "second game");
  EXPECT_EQ(platform::testing::ReadFile(path), "[info] first game\n");
  // The second opening must be refused before anything is turned over; otherwise ".1" would now
  // hold the first game's lines.
  EXPECT_EQ(platform::testing::ReadFile(folder / "game.log.1"), "[info] the run before\n");

  first.reset();
  LogFile third(path);
  EXPECT_TRUE(third.IsOpen());
  EXPECT_EQ(platform::testing::ReadFile(folder / "game.log.1"), "[info] first game\n");
}

// Whatever stands under the log's name that is not a file is refused, left as it is, and never waited on.
TEST(LogFileTest, WhatIsNotAFileIsRefusedAndLeftAsItIs) {
  platform::testing::TempDirectory folder;
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* refusal;
  };
  const Case cases[] = {
      {"fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "is a FIFO"},
      {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, "is a folder"},
      {"link",
       [&](const std::filesystem::path& p) {
         platform::testing::WriteFile(folder / "target", "kept");
         std::filesystem::create_symlink(folder / "target", p);
       },
       "is a symbolic link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = folder / (std::string(c.name) + ".log");
    c.make(path);
    // symlink_status looks at the link itself; status would follow it and report the target's
    // type, hiding a link that had been replaced by a file.
    const auto before = std::filesystem::symlink_status(path).type();
    LogFile log(path);
    EXPECT_FALSE(log.IsOpen());
    EXPECT_TRUE(log.NameTaken());
    EXPECT_FALSE(log.InUse());
    EXPECT_NE(log.Refusal().find(c.refusal), std::string::npos) << log.Refusal();
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), before);
    EXPECT_FALSE(std::filesystem::exists(folder / (std::string(c.name) + ".log.1")));
  }
  // Nothing was written through the link, nor was its target emptied.
  EXPECT_EQ(platform::testing::ReadFile(folder / "target"), "kept");
}

}  // namespace
