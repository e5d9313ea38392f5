#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/settings/SaveLock.h"
#include "platform/settings/TempDirectory.h"

// One game to a save: a second is kept off it for as long as the first runs, and no longer.
namespace platform {
namespace {

using Outcome = SaveLock::Outcome;

TEST(SaveLockTest, ASecondGameIsKeptOffTheSaveUntilTheFirstLetsGo) {
  testing::TempDirectory folder;
  const auto save = folder / "saves" / "settings.db";
  SaveLock first;
  ASSERT_EQ(first.Take(save), Outcome::kTaken);
  SaveLock second;
  EXPECT_EQ(second.Take(save), Outcome::kHeld);
  SaveLock elsewhere;
  EXPECT_EQ(elsewhere.Take(folder / "other.db"), Outcome::kTaken);

  first = SaveLock();
  EXPECT_EQ(second.Take(save), Outcome::kTaken);
  EXPECT_TRUE(std::filesystem::is_regular_file(SaveLock::LockFile(save)));
}

// However the first game ends (here, killed), the save is free again: a crash never locks the player out.
TEST(SaveLockTest, AKilledGameLeavesTheSaveFree) {
  testing::TempDirectory folder;
  const auto save = folder / "settings.db";
  int taken[2];
  ASSERT_EQ(pipe(taken), 0);
  const pid_t child = fork();
  if (child == 0) {
    SaveLock lock;
    const char outcome = lock.Take(save) == Outcome::kTaken ? 'y' : 'n';
    if (write(taken[1], &outcome, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char outcome = 0;
  ASSERT_EQ(read(taken[0], &outcome, 1), 1);
  ASSERT_EQ(outcome, 'y');
  SaveLock lock;
  EXPECT_EQ(lock.Take(save), Outcome::kHeld);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_EQ(lock.Take(save), Outcome::kTaken);
  close(taken[0]);
  close(taken[1]);
}

TEST(SaveLockTest, AFolderThatTakesNoFileLocksNothingAndStopsNothing) {
  testing::TempDirectory folder;
  testing::WriteFile(folder / "saves", "a file, not a folder");
  SaveLock lock;
  EXPECT_EQ(lock.Take(folder / "saves" / "settings.db"), Outcome::kUnlocked);
}

}  // namespace
}  // namespace platform
