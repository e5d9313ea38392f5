#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <optional>
#include <thread>

#include "platform/settings/DefaultSettingsPath.h"
#include "platform/settings/LogCapture.h"
#include "platform/settings/RawDatabase.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "platform/settings/SyncCountingVfs.h"
#include "platform/settings/TempDirectory.h"

namespace platform {
namespace {

class SqliteSettingsStoreTest : public ::testing::Test {
 protected:
  testing::TempDirectory folder;
  testing::LogCapture log;
  const std::filesystem::path file = folder / "settings.db";
};

TEST_F(SqliteSettingsStoreTest, ValuesAndDeletionsOutliveTheStore) {
  {
    SqliteSettingsStore store(file);
    EXPECT_TRUE(store.IsPersistent());
    store.SetInt("KEY_LEVEL", 7);
    store.SetInt("KEY_SOUND", 0);
  }
  {
    SqliteSettingsStore store(file);
    EXPECT_EQ(store.GetInt("KEY_LEVEL", 1), 7);
    // The stored value is 0 and the default 1, so a lost value cannot pass for a kept one.
    EXPECT_EQ(store.GetInt("KEY_SOUND", 1), 0);
    store.DeleteAll();
    // Written after the deletion in the same session; the third store must see both the deletion
    // and this value.
    store.SetInt("KEY_DAY", 0);
  }
  SqliteSettingsStore store(file);
  EXPECT_EQ(store.GetInt("KEY_LEVEL", 1), 1);
  EXPECT_EQ(store.GetInt("KEY_SOUND", 1), 1);
  EXPECT_EQ(store.GetInt("KEY_DAY", 1), 0);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SqliteSettingsStoreTest, CreatesAMissingFolder) {
  const auto nested = folder / "a" / "b" / "settings.db";
  // The temporary store is destroyed at the end of the statement, so the next line has to read the
  // value from disk.
  SqliteSettingsStore(nested).SetInt("KEY_LEVEL", 4);
  EXPECT_EQ(SqliteSettingsStore(nested).GetInt("KEY_LEVEL", 1), 4);
}

// Another connection sees each value as soon as SetInt returns: nothing waits in an open transaction.
TEST_F(SqliteSettingsStoreTest, EachWriteIsCommittedBeforeTheCallReturns) {
  SqliteSettingsStore store(file);
  testing::RawDatabase outside(file);
  EXPECT_EQ(outside.Query("PRAGMA journal_mode"), "wal");
  for (int level = 1; level <= 3; ++level) {
    store.SetInt("KEY_LEVEL", level);
    EXPECT_EQ(outside.Query("SELECT value FROM settings WHERE key = 'KEY_LEVEL'"), std::to_string(level));
  }
}

// A kill cannot tell a synced commit from one left in the system's cache; a power cut can. So count the syncs.
TEST_F(SqliteSettingsStoreTest, EachWriteWaitsForTheDiskBeforeTheCallReturns) {
  // Declared before the store so that it is in place when the file is opened and outlives the
  // connection.
  testing::SyncCountingVfs disk;
  SqliteSettingsStore store(file);
  for (int level = 1; level <= 3; ++level) {
    // Counted afresh for each write, which keeps syncs from opening the file or from earlier
    // writes out of the comparison.
    const int syncsBefore = disk.Syncs();
    store.SetInt("KEY_LEVEL", level);
    EXPECT_GE(disk.Syncs(), syncsBefore + 1) << "write " << level;
  }
  const int syncsBefore = disk.Syncs();
  store.DeleteAll();
  EXPECT_GE(disk.Syncs(), syncsBefore + 1) << "delete all";
}

// A write the file does not take is not lost: it reads as written, and is made once the file takes writes again.
TEST_F(SqliteSettingsStoreTest, AWriteTheFileRefusesWaitsAndIsMadeOnceTheFileTakesWritesAgain) {
  SqliteSettingsStore store(file);
  store.SetInt("KEY_LEVEL", 2);
  testing::RawDatabase other(file);
  other.Exec("BEGIN EXCLUSIVE");  // another program holds the write lock past the store's patience

  EXPECT_NO_THROW(store.SetInt("KEY_LEVEL", 3));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, "error");
  EXPECT_NE(log.Lines()[0].text.find("\"KEY_LEVEL\""), std::string::npos) << log.Lines()[0].text;
  EXPECT_EQ(store.GetInt("KEY_LEVEL", 1), 3);
  EXPECT_FALSE(store.KeepsWrites());

  other.Exec("COMMIT");
  store.RetryWrites();
  EXPECT_TRUE(store.KeepsWrites());
  EXPECT_EQ(other.Query("SELECT value FROM settings WHERE key = 'KEY_LEVEL'"), "3");
  EXPECT_EQ(SqliteSettingsStore(file).GetInt("KEY_LEVEL", 1), 3);
}

// Another program's transaction is waited for when the file is opened: a lock is no reason to play a session
// unsaved.
TEST_F(SqliteSettingsStoreTest, OpeningWaitsForAnotherProgramsWriteToEnd) {
  SqliteSettingsStore(file).SetInt("KEY_LEVEL", 4);
  testing::RawDatabase other(file);
  other.Exec("BEGIN IMMEDIATE; INSERT INTO settings VALUES ('KEY_DAY', 0)");
  std::thread commitLater([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // well inside the store's patience
    other.Exec("COMMIT");
  });
  SqliteSettingsStore store(file);
  commitLater.join();
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("KEY_LEVEL", 1), 4);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

// Two copies of the store on one file, one writing all the while (a write every millisecond, far more often than a
// game writes) and the other opened again and again: each opening gets the file, and every write of both is there.
TEST_F(SqliteSettingsStoreTest, StoresOpenedWhileAnotherWritesEachGetTheFile) {
  SqliteSettingsStore writer(file);
  std::atomic<bool> done = false;
  int written = 0;
  std::thread writing([&] {
    while (!done) {
      writer.SetInt("KEY_WRITER", ++written);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  int memorySessions = 0;
  constexpr int OPENINGS = 60;
  for (int opening = 1; opening <= OPENINGS; ++opening) {
    SqliteSettingsStore store(file);
    if (!store.IsPersistent()) ++memorySessions;
    store.SetInt("KEY_OPENINGS", opening);
  }
  done = true;
  writing.join();
  EXPECT_EQ(memorySessions, 0);
  SqliteSettingsStore reopened(file);
  EXPECT_EQ(reopened.GetInt("KEY_OPENINGS", 0), OPENINGS);
  EXPECT_EQ(reopened.GetInt("KEY_WRITER", 0), written);
}

// The file keeps 64 bits; the game counts in 32. What lies beyond reads as the nearest value the game can count, never
// wrapped into another: a best score of 4294967301 is not a best of 5 for the next game over to overwrite.
TEST_F(SqliteSettingsStoreTest, AValueBeyond32BitsReadsAsTheNearestAndIsReportedOncePerKey) {
  SqliteSettingsStore(file).SetInt("KEY_LEVEL", 1);
  testing::RawDatabase(file).Exec(
      "INSERT INTO settings VALUES ('KEY_BEST_SCORE', 4294967301), ('KEY_TIME_USE_LIFE', -4294967301)");
  SqliteSettingsStore store(file);
  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(store.GetInt("KEY_BEST_SCORE", 0), INT_MAX);
    EXPECT_EQ(store.GetInt("KEY_TIME_USE_LIFE", 0), INT_MIN);
  }
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].level, "warning");
  EXPECT_NE(log.Lines()[0].text.find("\"KEY_BEST_SCORE\" holds 4294967301"), std::string::npos) << log.Lines()[0].text;
}

TEST(DefaultSettingsPathTest, IsSettingsDbInTheGamesPreferenceFolder) {
  testing::TempDirectory dataHome;
  const char* previous = getenv("XDG_DATA_HOME");
  // Copied into a string because the pointer from getenv may no longer be valid once setenv
  // changes the variable.
  const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
  setenv("XDG_DATA_HOME", dataHome.Path().c_str(), 1);

  const auto path = DefaultSettingsPath();

  // Restored before the checks, and unset again if it was not set, so that later tests in the
  // process see the original environment.
  saved ? setenv("XDG_DATA_HOME", saved->c_str(), 1) : unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(path.lexically_normal(), (dataHome / "Hopway" / "Hopway" / "settings.db").lexically_normal());
  // The call must also have created the folder, since the test made only the data home itself.
  EXPECT_TRUE(std::filesystem::is_directory(path.parent_path()));
}

}  // namespace
}  // namespace platform
