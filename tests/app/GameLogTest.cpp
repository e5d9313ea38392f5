#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "app/GameLog.h"
#include "platform/Log.h"
#include "platform/settings/TempDirectory.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A game started while another runs keeps a log of its own beside the first's; neither loses a line.
TEST(GameLogTest, AGameStartedWhileAnotherRunsWritesALogOfItsOwn) {
  platform::testing::TempDirectory folder;
  std::optional<platform::LogFile> running(std::in_place, folder / GameLog::kFileName);
  running->Write("info", "the game that runs");
  {
    const GameLog second(folder.Path(), false);
    platform::Log::Info("the second game");
  }
  EXPECT_EQ(platform::testing::ReadFile(folder / "hopway.log"), "[info] the game that runs\n");
  EXPECT_EQ(platform::testing::ReadFile(folder / "hopway-2.log"), "[info] the second game\n");
  EXPECT_FALSE(fs::exists(folder / "hopway.log.1"));
}

// A FIFO (or any other thing that is not a file) under the log's name hangs nothing: it is named, left alone,
// and the lines go to the next name.
TEST(GameLogTest, AFifoUnderTheLogsNameIsReportedAndTheLogGoesBesideIt) {
  platform::testing::TempDirectory folder;
  ASSERT_EQ(::mkfifo((folder / "hopway.log").c_str(), 0644), 0);
  {
    const GameLog log(folder.Path(), false);
    platform::Log::Info("a line");
  }
  const std::string written = platform::testing::ReadFile(folder / "hopway-2.log");
  EXPECT_THAT(written, HasSubstr((folder / "hopway.log").string() + "\" is a FIFO, not a file"));
  EXPECT_THAT(written, HasSubstr("[info] a line\n"));
  EXPECT_TRUE(fs::is_fifo(folder / "hopway.log"));
}

TEST(GameLogTest, NoFolderKeepsNoFile) {
  platform::testing::TempDirectory folder;
  {
    const GameLog log(std::nullopt, false);
    platform::Log::Info("a line for nobody");
  }
  EXPECT_TRUE(fs::is_empty(folder.Path()));
}

}  // namespace
}  // namespace app
